/*
 * Tests WriteBlock on a real folder: a write that fails halfway must leave the folder as it was,
 * and a write through a link must change the file it names. The failure is produced by lowering
 * the process's file size limit for the length of one scope.
 */
#include "output/safewrite.h"
#include "output/textfile.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;

class SafeWriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = test::TempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string dir;
};

// Files may grow to limit bytes while it lives, as on a nearly full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error instead.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit reduced = m_saved;
        // Just the soft limit is lowered; the hard one stays, so the destructor may raise it again
        // without privileges.
        reduced.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(SafeWriteTest, FailedWriteLeavesTheEarlierFileAndNothingBeside)
{
    const std::string path = dir + "/report.csv";
    std::ofstream(path, std::ios::binary) << "earlier\r\n";
    const std::vector<std::string> before = test::FolderState(dir);
    try {
        // Lives inside the try block, so unwinding lifts the limit before the handler and the
        // folder comparison run.
        const FileSizeLimit nearlyFull(4096);
        WriteBlock(std::string(100000, 'x'), path);
        ADD_FAILURE() << "no exception";
    } catch (const EFileError& error) {
        EXPECT_STREQ(error.what(), "Stream write error");
    }
    EXPECT_EQ(test::FolderState(dir), before);
}

TEST_F(SafeWriteTest, ReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
    const std::string target = dir + "/target.csv";
    const std::string link = dir + "/link.csv";
    std::ofstream(target, std::ios::binary) << "a much longer earlier text\r\n";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(target, link);

    WriteBlock("new\r\n", link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FileBytes(target), "new\r\n");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Two entries, the target and the link, mean that no temporary file was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

} // namespace
} // namespace quillet
