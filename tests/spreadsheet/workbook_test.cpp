#include "spreadsheet/workbook.h"
#include "support/owntemporaryfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The workbooks' folders in a temporary folder of this test alone.
class WorkbookFolderTest : public ::testing::Test
{
protected:
    std::size_t folders() const
    {
        std::size_t count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_temporary.path()))
            count += entry.path().filename().string().starts_with("quillet-workbook-") ? 1 : 0;
        return count;
    }

    const test::OwnTemporaryFolder m_temporary{"workbook-temporary"};
};

TEST_F(WorkbookFolderTest, TheFolderOfAKilledExportGoesWithTheNextWorkbook)
{
    const pid_t child = fork();
    if (child == 0) {
        // Killed half way: the workbook is never closed or destroyed.
        Workbook* book = new Workbook({});
        book->addSheet("Sheet");
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(folders(), 1u);
    {
        Workbook book({});
        EXPECT_EQ(folders(), 1u);
    }
    EXPECT_EQ(folders(), 0u);
}

} // namespace
} // namespace quillet
