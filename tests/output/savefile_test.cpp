/*
 * Saves files into a fresh folder per test and checks both the outcome and what is left on disk.
 * Report saves go through SaveFile or SaveBytes, settings through SaveSettingsFile, and an already
 * open output through RefuseProtectedOutput. A FileProtection object names the database and
 * settings files, and counts for the saves made while it lives. Many tests take a FolderState
 * before the save and compare it afterwards, so a changed file or a forgotten working file shows
 * up. Refusals and failures arrive as exceptions, whose exact texts are part of what is checked.
 */
#include "output/protectedfiles.h"
#include "output/savefile.h"
#include "support/filesizelimit.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"

#include <QIODevice>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderState;

// The stream is a temporary that closes at the end of the statement, so the bytes can be read back
// on the next line. An existing file is emptied first.
void PutBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

mode_t NewFileMode()
{
    // The mask can only be read by setting it, so it is put to 0 for a moment and then restored. A
    // mask of 022 gives a mode of 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Follows links, so a link reports the mode of the file it names. The 07777 drops the file type
// bits and keeps the permissions.
mode_t ModeOf(const std::string& path)
{
    struct stat state
    {
    };
    ::stat(path.c_str(), &state);
    return state.st_mode & 07777;
}

// Each test gets a folder of its own inside the test program's temporary folder.
class SaveFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = test::TempDir() + "/save " + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was cut short may have left the folder behind, and its files would upset the
        // folder comparisons.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    void TearDown() override
    {
        // One test takes away the right to write in the folder; without giving it back, remove_all
        // could not delete the entries.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // Saves the text, and tells whether the writer was ever asked for it.
    std::string saveAndSay(const std::string& path, bool& written)
    {
        // Reset here because callers pass in true: a false afterwards then proves that this call
        // never reached the writer.
        written = false;
        try {
            SaveFile(path, [&](QIODevice& file) {
                written = true;
                file.write("new\r\n");
                // True tells SaveFile that the content is complete; a writer that returns false
                // has its output dropped, as a later test shows.
                return true;
            });
            return "saved";
        } catch (const ESaveRefused& refusal) {
            return std::string("refused: ") + refusal.what();
        } catch (const EFileError& failure) {
            return std::string("failed: ") + failure.what();
        }
    }

    std::string dir;
};

TEST_F(SaveFileTest, WritesTheBytesAndReplacesAWholeFileKeepingItsPermissionsAndLinks)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The seven bytes also include a lone line feed and one that is not valid UTF-8.
    const std::string bytes("a\0b\r\n\xff\n", 7);
    SaveBytes(dir + "/new.bin", bytes);
    EXPECT_EQ(FileBytes(dir + "/new.bin"), bytes);
    EXPECT_EQ(ModeOf(dir + "/new.bin"), NewFileMode());

    const std::string target = dir + "/target.csv";
    // Longer than its replacement, so a tail left over from the old text would be noticed.
    PutBytes(target, "a much longer earlier text\r\nwith two lines\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveBytes(target, "DATE\r\n");
    EXPECT_EQ(FileBytes(target), "DATE\r\n");
    EXPECT_EQ(ModeOf(target), 0640u);

    // A link chosen as the file is followed: the file it names is replaced, the link stays.
    fs::create_symlink("target.csv", dir + "/link.csv");
    // Empty content is a valid save: it leaves a file of no bytes, not a missing one.
    SaveBytes(dir + "/link.csv", "");
    EXPECT_TRUE(fs::is_symlink(dir + "/link.csv"));
    EXPECT_EQ(FileBytes(target), "");
    EXPECT_EQ(ModeOf(target), 0640u);
    // The three entries are new.bin, target.csv and link.csv; a fourth would be a working file
    // left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

// The database reached through a link or a hard link, as a user may open it,
// with its log beside the real file; the settings files; every spelling that
// leads to one; and the working files beside each of the database's names.
TEST_F(SaveFileTest, RefusesTheProtectedFilesHoweverTheyAreSpelt)
{
    for (const char* sub : {"/real", "/links", "/settings"})
        fs::create_directory(dir + sub);
    PutBytes(dir + "/real/ledger.qvb", "the finance file");
    PutBytes(dir + "/real/ledger.qvb-wal", "its log");
    PutBytes(dir + "/settings/qvreports.ini", "last_db=x\r\n");
    PutBytes(dir + "/settings/window.ini", "[window]\n");
    fs::create_symlink("../real/ledger.qvb", dir + "/links/ledger.qvb");
    fs::create_symlink(dir + "/real/ledger.qvb-wal", dir + "/links/log");
    fs::create_hard_link(dir + "/real/ledger.qvb", dir + "/links/hard.qvb");

    // Several of these do not exist, such as ledger.qvb-shm and hard.qvb-journal, so they must be
    // refused by name alone. The hard link is the opposite case: its name says nothing, but it is
    // the same file as the database.
    const std::vector<std::string> targets = {
        dir + "/links/ledger.qvb",
        dir + "/real/ledger.qvb",
        dir + "/real/../links/../real/./ledger.qvb",
        dir + "/links/hard.qvb",
        dir + "/real/ledger.qvb-wal",
        dir + "/links/log",
        dir + "/real/ledger.qvb-shm",
        dir + "/real/ledger.qvb-journal",
        dir + "/links/ledger.qvb-wal",
        dir + "/links/hard.qvb-wal",
        dir + "/links/hard.qvb-shm",
        dir + "/links/hard.qvb-journal",
        dir + "/real/ledger.qvb-mj1A2B3C94F",
        dir + "/settings/qvreports.ini",
        dir + "/settings/../settings/window.ini",
    };
    const auto states = [&] {
        return std::vector{FolderState(dir + "/real"), FolderState(dir + "/links"),
                           FolderState(dir + "/settings")};
    };
    const auto before = states();
    // Opening the database through the symbolic link or through the hard link must protect the
    // same list of targets.
    for (const char* opened : {"/links/ledger.qvb", "/links/hard.qvb"}) {
        FileProtection protection;
        protection.setDatabase(dir + opened);
        protection.setSettingsFiles({dir + "/settings/qvreports.ini", dir + "/settings/window.ini"});
        for (const std::string& target : targets) {
            SCOPED_TRACE(std::string(opened) + " protects " + target);
            bool written = true;
            EXPECT_EQ(
                saveAndSay(target, written),
                "refused: The report was not saved: " + target +
                    " belongs to the open database or holds the program's settings. Choose another file "
                    "name.");
            EXPECT_FALSE(written);
        }
        // Compared after all targets, so a single refused save that created, changed or removed
        // something fails here.
        EXPECT_EQ(states(), before);
        // The working files' names of another file are ordinary names.
        bool written = false;
        // There is no ledger.qvb in the settings folder, so the same ending protects nothing
        // there. The file is removed again because the next round compares the folders with the
        // first snapshot.
        EXPECT_EQ(saveAndSay(dir + "/settings/ledger.qvb-wal", written), "saved");
        fs::remove(dir + "/settings/ledger.qvb-wal");
    }
    // Protected only while the protection lives.
    bool written = false;
    // Both FileProtection objects ended with their loop rounds, so a path refused above can now be
    // created.
    EXPECT_EQ(saveAndSay(dir + "/real/ledger.qvb-shm", written), "saved");
}

// A standard output the shell opened onto a protected file, under any of its names.
TEST_F(SaveFileTest, AnOutputDescriptorOntoAProtectedFileIsRefused)
{
    fs::create_directory(dir + "/other");
    PutBytes(dir + "/ledger.qvb", "the finance file");
    PutBytes(dir + "/qvreports.ini", "last_db=x\r\n");
    PutBytes(dir + "/other/hard.qvb-wal", "");
    PutBytes(dir + "/report.csv", "");
    fs::create_hard_link(dir + "/ledger.qvb", dir + "/other/hard.qvb");
    FileProtection protection;
    protection.setDatabase(dir + "/ledger.qvb");
    protection.setSettingsFiles({dir + "/qvreports.ini"});
    // The null device passes here, although SaveFile refuses it as a device: this check is only
    // about protected files.
    const struct
    {
        std::string path;
        bool refused;
    } cases[] = {
        {dir + "/ledger.qvb", true},    {dir + "/other/hard.qvb", true}, {dir + "/other/hard.qvb-wal", true},
        {dir + "/qvreports.ini", true}, {dir + "/report.csv", false},    {"/dev/null", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Opening read-only leaves the files untouched. The check receives just the descriptor, so
        // it has to recognise the file without its path; the second argument only supplies the
        // wording of the message.
        const int descriptor = ::open(c.path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        try {
            RefuseProtectedOutput(descriptor, "the standard output");
            // Reached only when nothing was thrown, so the case must be one that is allowed.
            EXPECT_FALSE(c.refused);
        } catch (const ESaveRefused& refusal) {
            EXPECT_TRUE(c.refused);
            EXPECT_STREQ(refusal.what(),
                         "The report was not saved: the standard output belongs to the open "
                         "database or holds the program's settings. Choose another file name.");
        }
        ::close(descriptor);
    }
}

TEST_F(SaveFileTest, RefusesWhatIsNotAFileWithoutOpeningIt)
{
    // Opening a pipe for writing waits until somebody reads from it, so a save that opened this
    // one would hang the test.
    ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
    fs::create_directory(dir + "/folder");
    fs::create_symlink("/dev/null", dir + "/device");
    fs::create_symlink("pipe", dir + "/pipe link");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir + "/socket";
    // The path must fit the short fixed array of the address. Being strictly shorter leaves room
    // for the closing zero, which the zeroed structure already holds.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's entry in the folder; nothing needs to listen on it.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // The message keeps the path as the caller spelt it, while the kind is that of what the path
    // leads to: the link to the pipe is reported as a pipe, and "/folder/.." as a folder.
    const struct
    {
        std::string path;
        const char* kind;
    } cases[] = {
        {"/dev/null", "a device"},        {dir + "/device", "a device"}, {dir + "/pipe", "a pipe"},
        {dir + "/pipe link", "a pipe"},   {dir + "/folder", "a folder"}, {dir + "/folder/", "a folder"},
        {dir + "/folder/..", "a folder"}, {socketPath, "a socket"},
    };
    struct stat nullBefore
    {
    };
    ::stat("/dev/null", &nullBefore);
    const std::vector<std::string> before = FolderState(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        bool written = true;
        EXPECT_EQ(saveAndSay(c.path, written), "refused: The report was not saved: " + c.path + " is " +
                                                   c.kind + ", not a file. Choose another file name.");
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(FolderState(dir), before);
    struct stat nullAfter
    {
    };
    ::stat("/dev/null", &nullAfter);
    // A save that renamed a new file over the device would change its inode and leave an ordinary
    // file there, which root would be allowed to do.
    EXPECT_EQ(nullAfter.st_ino, nullBefore.st_ino);
    EXPECT_TRUE(S_ISCHR(nullAfter.st_mode));
    ::close(listening);
}

TEST_F(SaveFileTest, APathThatLeadsNowhereCannotBeCreated)
{
    // The two links name each other, so following either one never ends at a file.
    fs::create_symlink("loop b", dir + "/loop a");
    fs::create_symlink("loop a", dir + "/loop b");
    const std::vector<std::string> before = FolderState(dir);
    // The empty path is included too; its message simply ends after "Cannot create file ".
    for (const std::string& path : {dir + "/missing folder/report.csv", dir + "/loop a", std::string()}) {
        SCOPED_TRACE(path);
        bool written = true;
        EXPECT_EQ(saveAndSay(path, written), "failed: Cannot create file " + path);
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(FolderState(dir), before);
    EXPECT_FALSE(fs::exists(dir + "/missing folder"));
}

TEST_F(SaveFileTest, AnUnwritableFolderKeepsItsFileAndGetsNoOther)
{
    // Root is not held back by folder permissions, so the saves would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    PutBytes(dir + "/old.csv", "old\r\n");
    // Files in the folder can still be reached, but no entry can be added or replaced. The save of
    // old.csv must fail as well and not fall back to overwriting the file in place.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    for (const std::string& path : {dir + "/old.csv", dir + "/new.csv"}) {
        SCOPED_TRACE(path);
        bool written = true;
        EXPECT_EQ(saveAndSay(path, written), "failed: Cannot create file " + path);
    }
    EXPECT_EQ(FileBytes(dir + "/old.csv"), "old\r\n");
    EXPECT_FALSE(fs::exists(dir + "/new.csv"));
}

// A full disk, as a file size limit gives it, and a writer the user stopped:
// the earlier file stays, and nothing is left beside it.
TEST_F(SaveFileTest, AnUnfinishedSaveLeavesTheEarlierFileAndNothingBeside)
{
    PutBytes(dir + "/report.csv", "earlier\r\n");
    const std::vector<std::string> before = FolderState(dir);
    for (const std::string& path : {dir + "/report.csv", dir + "/new.csv"}) {
        SCOPED_TRACE(path);
        try {
            // The 100000 bytes cannot fit under a limit of 4096, so the write fails partway. The
            // limit object belongs to the try block and is gone before the folder is compared.
            const test::FileSizeLimit nearlyFull(4096);
            SaveBytes(path, std::string(100000, 'x'));
            ADD_FAILURE() << "no failure";
        } catch (const EFileError& error) {
            EXPECT_STREQ(error.what(), "Stream write error");
        }
        // For report.csv this proves that the earlier text is intact, and for new.csv that no file
        // appeared at all.
        EXPECT_EQ(FolderState(dir), before);

        // A stopped writer is not an error: SaveFile returns false instead of throwing, even
        // though all the bytes were written before the writer gave up.
        const bool saved = SaveFile(path, [](QIODevice& file) {
            file.write(std::string(100000, 'y').c_str());
            return false;
        });
        EXPECT_FALSE(saved);
        EXPECT_EQ(FolderState(dir), before);
    }
}

// A settings file is the program's own: a link in its place is replaced, never
// written through, and a name that is or leads to a protected file is left alone.
TEST_F(SaveFileTest, SettingsFileReplacesItsOwnNameOnly)
{
    PutBytes(dir + "/ledger.qvb", "the finance file");
    PutBytes(dir + "/elsewhere.ini", "kept\r\n");
    PutBytes(dir + "/window.ini", "[window]\n");
    FileProtection protection;
    protection.setDatabase(dir + "/ledger.qvb");
    const std::string settings = dir + "/qvreports.ini";
    // The file about to be saved is itself on the protected list. Its own name may still be
    // written, but a link from it to window.ini may not.
    protection.setSettingsFiles({settings, dir + "/window.ini"});

    const struct
    {
        const char* name;
        // Puts the case's starting state at the settings path, which has just been cleared.
        std::function<void()> make;
        bool written;
    } cases[] = {
        {"a file", [&] { PutBytes(settings, "last_db=old\r\n"); }, true},
        {"nothing yet", [] {}, true},
        {"a link to another file", [&] { fs::create_symlink("elsewhere.ini", settings); }, true},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", settings); }, true},
        {"a link that leads nowhere", [&] { fs::create_symlink("missing/qvreports.ini", settings); }, true},
        {"a link to the database", [&] { fs::create_symlink("ledger.qvb", settings); }, false},
        {"a link to its log", [&] { fs::create_symlink("ledger.qvb-wal", settings); }, false},
        {"a hard link to the database", [&] { fs::create_hard_link(dir + "/ledger.qvb", settings); }, false},
        {"a link to the other settings file", [&] { fs::create_symlink("window.ini", settings); }, false},
        {"a pipe", [&] { ::mkfifo(settings.c_str(), 0600); }, false},
        {"a folder", [&] { fs::create_directory(settings); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not what it names, also removes an empty folder, and does
        // nothing when the name is free, as in the first round.
        fs::remove(settings);
        c.make();
        const std::vector<std::string> before = FolderState(dir);
        try {
            SaveSettingsFile(settings, "last_db=new\r\n");
            EXPECT_TRUE(c.written);
            EXPECT_FALSE(fs::is_symlink(settings));
            EXPECT_EQ(FileBytes(settings), "last_db=new\r\n");
        } catch (const EFileError& failure) {
            // A protected target gives the same "Cannot create file" text here as a pipe or a
            // folder, unlike the longer refusal of a report save.
            EXPECT_FALSE(c.written);
            EXPECT_EQ(failure.what(), "Cannot create file " + settings);
            EXPECT_EQ(FolderState(dir), before);
        }
        // Checked after successes as well: writing through one of the links would change the file
        // behind it, even if the settings path then read back correctly.
        EXPECT_EQ(FileBytes(dir + "/ledger.qvb"), "the finance file");
        EXPECT_EQ(FileBytes(dir + "/elsewhere.ini"), "kept\r\n");
        EXPECT_EQ(FileBytes(dir + "/window.ini"), "[window]\n");
    }
}

} // namespace
} // namespace quillet
