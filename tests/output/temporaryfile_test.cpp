/*
 * Exercises a temporary file that is written beside a target and either replaces it on commit or
 * disappears when destroyed. The fixture gives each test a fresh folder with an earlier report.pdf
 * and an open descriptor of that folder, through which the temporary files are created. Tests then
 * let the object go out of scope or commit it, and judge the outcome by the folder's listing and
 * the target's bytes. Both the unnamed and the named kind are covered, as is the clearing of
 * leftovers from ended processes.
 */
#include "output/temporaryfile.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;

// A directory iterator gives entries in no fixed order, so the names are sorted to make the lists
// comparable. Hidden names are included.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Write(const TemporaryFile& file, const std::string& bytes)
{
    // A short write fails here too, because the returned count must equal the full size.
    ASSERT_EQ(::write(file.descriptor(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// A process id no process has any more.
pid_t EndedProcess()
{
    // The child leaves through _exit so that it runs none of the test program's exit handlers.
    // Waiting for it matters as well: until it is reaped it stays a zombie and its id still counts
    // as existing.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class TemporaryFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir =
            test::TempDir() + "/temporary " + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // An interrupted earlier run may have left the folder behind, and its files would upset
        // the exact listings.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // O_PATH gives a descriptor that only locates the folder, which is enough for calls that
        // take a folder descriptor and a relative name.
        folder = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        std::ofstream(dir + "/report.pdf") << "earlier";
    }
    void TearDown() override
    {
        ::close(folder);
        fs::remove_all(dir);
    }

    std::string dir;
    int folder = -1;
};

TEST_F(TemporaryFileTest, UnnamedFileHasNoNameUntilItReplacesTheTarget)
{
    {
        TemporaryFile file(folder, "report.pdf");
        ASSERT_TRUE(file.isOpen());
        // Unnamed files depend on the file system, so the test skips where the class has chosen a
        // named file instead.
        if (!file.isUnnamed())
            GTEST_SKIP() << "the test folder's file system has no unnamed files";
        Write(file, "discarded");
        EXPECT_EQ(Names(dir), std::vector<std::string>{"report.pdf"});
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(FileBytes(dir + "/report.pdf"), "earlier");

    TemporaryFile file(folder, "report.pdf");
    Write(file, "complete");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(Names(dir), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(FileBytes(dir + "/report.pdf"), "complete");
}

TEST_F(TemporaryFileTest, NamedFileIsHiddenAndGoesUnlessItReplacesTheTarget)
{
    {
        TemporaryFile file(folder, "report.pdf", TemporaryFile::Kind::Named);
        ASSERT_TRUE(file.isOpen());
        EXPECT_FALSE(file.isUnnamed());
        // The listing is sorted and '.' comes before 'r', so the hidden temporary file is names[0]
        // and report.pdf is names[1].
        const std::vector<std::string> names = Names(dir);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(names[0].starts_with(".report.pdf.~" + std::to_string(::getpid()) + "-")) << names[0];
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"report.pdf"});

    TemporaryFile file(folder, "report.pdf", TemporaryFile::Kind::Named);
    Write(file, "complete");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(Names(dir), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(FileBytes(dir + "/report.pdf"), "complete");
}

// Where a file must have a name while it is written, a kill leaves it behind;
// the next save of the same name clears what a program that has ended left.
TEST_F(TemporaryFileTest, NextNamedSaveRemovesWhatAnEndedProgramLeft)
{
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    // These must survive: another target's leftover, one whose process still runs, one with no
    // number where the process id belongs, and the target. They are written in sorted order
    // because the list is compared directly with Names.
    const std::vector<std::string> kept = {".other.pdf.~" + ended + "-abcdef",
                                           ".report.pdf.~" + running + "-abcdef", ".report.pdf.~x-abcdef",
                                           "report.pdf"};
    for (const std::string& name : kept)
        std::ofstream(dir + "/" + name) << "x";
    std::ofstream(dir + "/.report.pdf.~" + ended + "-abcdef") << "partial";
    {
        TemporaryFile file(folder, "report.pdf", TemporaryFile::Kind::Named);
        ASSERT_TRUE(file.isOpen());
    }
    // The new file was never committed, so its own name must be gone along with the ended
    // process's leftover.
    EXPECT_EQ(Names(dir), kept);
}

} // namespace
} // namespace quillet
