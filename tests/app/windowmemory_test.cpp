/*
 * Checks that the window's remembered geometry, period, folders and recent files survive a round
 * trip through an INI file shared with QSettings, and that odd things in the file's place do no
 * harm to other files. Separate WindowMemory and QSettings objects do the reading back, so the
 * values come from the disk and not from the object that set them.
 */
#include "app/windowmemory.h"
#include "support/folderstate.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The file keeps the shape QSettings gave it: a file written before reads, and
// what the window writes reads the same way with QSettings.
TEST(WindowMemory, ReadsAndWritesTheFileQSettingsWrites)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("window.ini"));
    // The explicit length keeps the zero bytes, at the first of which the array would otherwise
    // end. The bytes also include signs that have a meaning in an INI file, such as "=", "," and
    // the quote.
    const QByteArray geometry("\x01\xd9\xd0\xcb\0\x03\0\0=,\"\\\n", 14);
    {
        // QSettings writes at the latest when it is destroyed, so the block has to end before
        // WindowMemory reads the file.
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue(QStringLiteral("window/geometry"), geometry);
        earlier.setValue(QStringLiteral("window/period"), QStringLiteral("This month"));
        earlier.setValue(QStringLiteral("files/recent"),
                         QStringList{QStringLiteral("/data/a, b.qvb"), QStringLiteral("/données/ü.qvb")});
    }
    WindowMemory memory(file);
    EXPECT_EQ(memory.geometry(), geometry);
    EXPECT_EQ(memory.period(), QStringLiteral("This month"));
    EXPECT_EQ(memory.recentFiles(),
              (QStringList{QStringLiteral("/data/a, b.qvb"), QStringLiteral("/données/ü.qvb")}));

    memory.setExportFolder(QStringLiteral("/exports; \"2024\""));
    memory.addRecentFile(QStringLiteral("/data/new.qvb"));
    const QSettings later(file, QSettings::IniFormat);
    // The geometry was not set again, so writing other values must carry it over unchanged.
    EXPECT_EQ(later.value(QStringLiteral("window/geometry")).toByteArray(), geometry);
    EXPECT_EQ(later.value(QStringLiteral("files/exportFolder")).toString(),
              QStringLiteral("/exports; \"2024\""));
    // The added file comes first, and the others keep their order.
    EXPECT_EQ(later.value(QStringLiteral("files/recent")).toStringList(),
              (QStringList{QStringLiteral("/data/new.qvb"), QStringLiteral("/data/a, b.qvb"),
                           QStringLiteral("/données/ü.qvb")}));
    EXPECT_EQ(WindowMemory(file).exportFolder(), QStringLiteral("/exports; \"2024\""));
}

// Whatever stands in the file's place is neither waited on nor written through.
TEST(WindowMemory, AFileThatCannotBeReadStartsEmptyAndALinkIsReplaced)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string file = folder + "/window.ini";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is read.
    std::ofstream(folder + "/other.ini") << "[window]\nperiod=Kept\n";
    fs::create_symlink("other.ini", file);
    WindowMemory linked(QString::fromStdString(file));
    EXPECT_EQ(linked.period(), QStringLiteral("Kept"));
    // Reading follows the link, but writing puts a regular file in its place and leaves the link's
    // target as it was.
    linked.setPeriod(QStringLiteral("Today"));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(test::FileBytes(folder + "/other.ini"), "[window]\nperiod=Kept\n");
    EXPECT_EQ(WindowMemory(QString::fromStdString(file)).period(), QStringLiteral("Today"));

    fs::remove(file);
    // This device never reaches an end, so reading until the end would not return; the memory has
    // to start empty instead.
    fs::create_symlink("/dev/zero", file);
    EXPECT_EQ(WindowMemory(QString::fromStdString(file)).period(), QString());
}

} // namespace
} // namespace quillet
