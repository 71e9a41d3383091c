#include "spreadsheet/workbook.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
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
    WorkbookFolderTest()
    {
        if (const char* old = std::getenv("TMPDIR"))
            m_oldTemporary = old;
        fs::remove_all(m_temporary);
        fs::create_directories(m_temporary);
        setenv("TMPDIR", m_temporary.c_str(), 1);
    }
    ~WorkbookFolderTest() override
    {
        if (m_oldTemporary.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTemporary.c_str(), 1);
    }

    std::size_t folders() const
    {
        std::size_t count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_temporary))
            count += entry.path().filename().string().starts_with("quillet-workbook-") ? 1 : 0;
        return count;
    }

    const fs::path m_temporary = fs::path(test::TempDir()) / "workbook-temporary";

private:
    std::string m_oldTemporary;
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
