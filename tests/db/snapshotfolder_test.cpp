/*
 * Checks on real folders that MakeSnapshotFolder removes a folder named after an ended process,
 * keeps those of a running process or of other names, and returns a new empty one named after this
 * process. The leftovers must all be planted before the call, since the call both cleans up and
 * creates.
 */
#include "db/snapshotfolder.h"
#include "support/owntemporaryfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The temporary folder of this test alone, so that other programs' folders are never touched.
class SnapshotFolderTest : public ::testing::Test
{
protected:
    // A folder as a crashed copy would leave it, with a file in it.
    fs::path leftover(const std::string& name) const
    {
        const fs::path folder = m_temporary / name;
        fs::create_directories(folder);
        std::ofstream(folder / "snapshot.qvb") << "copy";
        return folder;
    }

    // Must stay above m_temporary, which is bound to its path when the members are initialised in
    // order.
    const test::OwnTemporaryFolder m_own{"snapshot-temporary"};
    const fs::path& m_temporary = m_own.path();
};

pid_t EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Without the wait the child would stay a zombie, whose process number still exists.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SnapshotFolderTest, RemovesWhatEndedProcessesLeftAndNothingElse)
{
    const std::string ended = "quillet-snapshot-" + std::to_string(EndedProcess()) + "-a1b2c3";
    // The parent is sure to be running, and its number differs from this test's own, which the
    // made folder bears.
    const std::string running = "quillet-snapshot-" + std::to_string(getppid()) + "-d4e5f6";
    const fs::path abandoned = leftover(ended);
    const fs::path kept[] = {leftover(running), leftover("quillet-snapshot-x1y2z3"),
                             leftover("other-12-abc")};

    const fs::path made = MakeSnapshotFolder();

    EXPECT_FALSE(fs::exists(abandoned));
    for (const fs::path& folder : kept)
        EXPECT_TRUE(fs::exists(folder / "snapshot.qvb")) << folder;
    EXPECT_EQ(made.parent_path(), m_temporary);
    EXPECT_TRUE(made.filename().string().starts_with("quillet-snapshot-" + std::to_string(getpid()) + "-"));
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(fs::is_empty(made));
}

} // namespace
} // namespace quillet
