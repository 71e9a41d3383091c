/*
 * Checks how the path of the last database is parsed from the settings text, written back, and
 * where the settings file lives. Parsing is tested on strings alone; the other tests work in
 * temporary folders that vanish with the test. An empty result stands for no remembered database,
 * whether the key is absent or its value is empty.
 */
#include "app/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quillet {
namespace {

using namespace std::string_literals;

TEST(SettingsFile, ReadsLastDbByTheFirstKeyLine)
{
    struct Case
    {
        std::string text;
        std::string value;
    };
    // The first line whose part before the first "=" is last_db in any letter case decides, even
    // with an empty value: "last_db=\r\nlast_db=second" gives "". CR and LF each end a line.
    // Blanks count, both around the key and in the value, and a zero byte ends the text. The s
    // suffix keeps the bytes after that zero in the string; a plain literal would be cut there.
    const Case cases[] = {
        {"last_db=/data/home.qvb\r\n", "/data/home.qvb"},
        {"last_db=/data/home.qvb", "/data/home.qvb"},
        {"LAST_DB=upper", "upper"},
        {"Last_Db=mixed\r\n", "mixed"},
        {" last_db=blank before the key", ""},
        {"last_db =blank after the key", ""},
        {"last_db", ""},
        {"last_dbx=1\nlast_db=longer key skipped", "longer key skipped"},
        {"a=last_db\nlast_db=part before the first equals sign", "part before the first equals sign"},
        {"last_db=first\r\nlast_db=second\r\n", "first"},
        {"last_db=\r\nlast_db=second", ""},
        {"other=1\rlast_db=after a lone CR", "after a lone CR"},
        {"other=1\nlast_db=after a lone LF", "after a lone LF"},
        {"\r\n\n\rlast_db=after empty lines\n\r", "after empty lines"},
        {"last_db=a=b", "a=b"},
        {"last_db= kept blanks ", " kept blanks "},
        {"last_db=cut\0here"s, "cut"},
        {"\0last_db=after the end"s, ""},
        {"", ""},
        {"[section]\r\nname=value\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadLastDb(c.text), c.value);
    }
}

TEST(SettingsFile, WritesOneLineOrNothing)
{
    QTemporaryDir dir;
    const std::string path = SettingsPath(dir.path().toStdString());
    // Reads the raw bytes, so the CR LF ending is compared too. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    const auto contents = [&] {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    };

    WriteSettingsFile(path, "/data/my files/home.qvb");
    EXPECT_EQ(contents(), "last_db=/data/my files/home.qvb\r\n");
    EXPECT_EQ(ReadSettingsFile(path), "/data/my files/home.qvb");

    // An empty path leaves an empty file, not a line with an empty value, and the earlier line is
    // gone.
    WriteSettingsFile(path, "");
    EXPECT_EQ(contents(), "");
}

// Beside the executable only in a build folder or a portable copy; an installed
// program's folder (/usr/local/bin, ~/.local/bin) gives the configuration folder
// even when it can be written.
TEST(SettingsFile, LivesNextToTheExecutableOnlyForABuildOrAPortableCopy)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string config = "/home/someone/.config/Quillet Reports";
    // Creates the folders above the file as well, then the file itself, empty.
    const auto makeFile = [](const std::string& path) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // The cache file marks a build folder, and the folders below it count as well: build/tests/app
    // is chosen although the mark lies two levels up.
    makeFile(root + "/build/CMakeCache.txt");
    makeFile(root + "/build/tests/app/x");
    makeFile(root + "/portable/qvreports.ini");
    // This folder can be written but has neither mark, so the configuration folder is chosen.
    makeFile(root + "/local/bin/x");
    struct Case
    {
        std::string executableFolder;
        std::string chosen;
    };
    // The last two cases name a folder that does not exist and a path that is a file.
    const Case cases[] = {
        {root + "/build", root + "/build"},
        {root + "/build/tests/app", root + "/build/tests/app"},
        {root + "/portable", root + "/portable"},
        {root + "/local/bin", config},
        {root + "/missing", config},
        {root + "/portable/qvreports.ini", config},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executableFolder);
        EXPECT_EQ(ChooseSettingsFolder(c.executableFolder, config), c.chosen);
    }
    // The test program runs from its build folder, so the program's file is the one beside it.
    EXPECT_EQ(SettingsFilePath(), SettingsPath(ExecutableFolder()));
}

TEST(SettingsFile, WritingMakesTheMissingConfigurationFolder)
{
    QTemporaryDir dir;
    // Both folders of this path are missing, so one level of creation would not be enough.
    const std::string path = SettingsPath(dir.path().toStdString() + "/config/Quillet Reports");
    WriteSettingsFile(path, "/data/home.qvb");
    EXPECT_EQ(ReadSettingsFile(path), "/data/home.qvb");
}

TEST(SettingsFile, UnreadableFileFailsWithItsPath)
{
    QTemporaryDir dir;
    const std::string path = SettingsPath(dir.path().toStdString());
    // A folder in the file's place makes opening fail whatever rights the user has, which removed
    // read permission would not do for root.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path)));
    try {
        ReadSettingsFile(path);
        FAIL() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file " + path);
    }
}

} // namespace
} // namespace quillet
