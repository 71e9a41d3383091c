#include "app/settingsfile.h"

#include <QDir>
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
    const auto contents = [&] {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    };

    WriteSettingsFile(path, "/data/my files/home.qvb");
    EXPECT_EQ(contents(), "last_db=/data/my files/home.qvb\r\n");
    EXPECT_EQ(ReadSettingsFile(path), "/data/my files/home.qvb");

    WriteSettingsFile(path, "");
    EXPECT_EQ(contents(), "");
}

TEST(SettingsFile, LivesNextToTheExecutableOnlyWhenThatFolderIsWritable)
{
    QTemporaryDir dir;
    const std::string writable = dir.path().toStdString();
    const std::string config = "/home/someone/.config/Quillet Reports";
    const std::string aFile = SettingsPath(writable);
    WriteSettingsFile(aFile, "");
    struct Case
    {
        std::string executableFolder;
        std::string chosen;
    };
    const Case cases[] = {
        {writable, writable},
        {writable + "/missing", config},
        {aFile, config},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executableFolder);
        EXPECT_EQ(ChooseSettingsFolder(c.executableFolder, config), c.chosen);
    }
    // The test program's own folder is writable, so the program's file is the one beside it.
    EXPECT_EQ(SettingsFilePath(), SettingsPath(ExecutableFolder()));
}

TEST(SettingsFile, WritingMakesTheMissingConfigurationFolder)
{
    QTemporaryDir dir;
    const std::string path = SettingsPath(dir.path().toStdString() + "/config/Quillet Reports");
    WriteSettingsFile(path, "/data/home.qvb");
    EXPECT_EQ(ReadSettingsFile(path), "/data/home.qvb");
}

TEST(SettingsFile, UnreadableFileFailsWithItsPath)
{
    QTemporaryDir dir;
    const std::string path = SettingsPath(dir.path().toStdString());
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
