#include "output/csv.h"
#include "output/textfile.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void PutBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets a folder of its own inside the test program's temporary folder.
class TextFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir =
            quillet::test::TempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir);
    }

    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    std::string dir;
};

TEST_F(TextFileTest, WritesEveryLineWithCrLf)
{
    const struct
    {
        const char* name;
        std::vector<std::string> lines;
        std::string expected;
    } cases[] = {
        {"no lines", {}, ""},
        {"settings line",
         {"last_db=/home/me/Finanzen – Bücher.qvb"},
         "last_db=/home/me/Finanzen – Bücher.qvb\r\n"},
        {"empty line", {""}, "\r\n"},
        {"export",
         {JoinCommaText({"DATE", "AMOUNT", "REAL AMOUNT", "FROM ACCOUNT", "TO ACCOUNT", "PAYEE", "CODE",
                         "CATEGORY", "SUBCATEGORY", "NOTES"}),
          JoinCommaText(std::vector<std::string>(10)),
          JoinCommaText(
              {"2008-08-14", "12,50€", "-12,50€", "Épargne", "", "", "Deposit", "", "", "a\r\nb\nc"})},
         "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
         "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n"
         ",,,,,,,,,\r\n"
         "2008-08-14,\"12,50€\",\"-12,50€\",Épargne,,,Deposit,,,\"a\r\nb\nc\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name + ".csv";
        WriteLines(c.lines, path);
        EXPECT_EQ(ReadBytes(path), c.expected);
    }
}

TEST_F(TextFileTest, ReplacesExistingFileEntirely)
{
    const std::string path = dir + "/report.csv";
    PutBytes(path, "an older and much longer file\r\nwith two lines\r\n");
    WriteLines({"DATE", "x"}, path);
    EXPECT_EQ(ReadBytes(path), "DATE\r\nx\r\n");
    WriteLines({}, path);
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(TextFileTest, WriteBlockWritesBytesUnchanged)
{
    const std::string path = dir + "/block.bin";
    const std::string bytes("a\0b\r\n\xff\n", 7);
    WriteBlock(bytes, path);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// Writing to path fails with "Cannot create file <path>".
void ExpectCannotCreate(const std::string& path)
{
    SCOPED_TRACE(path);
    try {
        WriteLines({"DATE"}, path);
        ADD_FAILURE() << "no exception";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
    }
}

TEST_F(TextFileTest, RefusesPathItCannotCreate)
{
    const std::string missing = dir + "/missing folder/report.csv";
    const std::string folder = dir + "/a folder";
    fs::create_directory(folder);
    for (const std::string& path : {missing, folder, std::string()}) {
        ExpectCannotCreate(path);
    }
    EXPECT_FALSE(fs::exists(dir + "/missing folder"));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(TextFileTest, UnwritableFolderKeepsExistingFileAndAddsNone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    const std::string existing = dir + "/old.csv";
    PutBytes(existing, "old\r\n");
    fs::permissions(existing, fs::perms::owner_read);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    for (const std::string& path : {existing, dir + "/new.csv"}) {
        ExpectCannotCreate(path);
    }
    EXPECT_EQ(ReadBytes(existing), "old\r\n");
    EXPECT_FALSE(fs::exists(dir + "/new.csv"));
}

TEST_F(TextFileTest, FullDeviceGivesStreamWriteError)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    try {
        WriteLines({"DATE,AMOUNT", ",,"}, "/dev/full");
        ADD_FAILURE() << "no exception";
    } catch (const EFileError& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
}

} // namespace
} // namespace quillet
