/*
 * Reads one path of each kind through ReadSmallFile with a limit of 16 bytes, and compares either
 * the content or the reason for refusing it. Both kinds of result share one table column, and the
 * exception carries the reason apart from its general message.
 */
#include "output/fileerror.h"
#include "output/smallfile.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Settings files are read with this; a pipe or a device in their place must
// neither keep the program waiting nor fill its memory.
TEST(SmallFile, ReadsOnlyASmallEnoughFile)
{
    const std::string dir = test::TempDir() + "/small files";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The length keeps the zero byte inside the text, so the read must not stop there.
    std::ofstream(dir + "/settings.ini", std::ios::binary) << std::string("last_db=x\0y\r\n", 13);
    // Sixteen bytes are exactly the limit and are accepted; the next file, with 17, is one too
    // many.
    std::ofstream(dir + "/limit.ini", std::ios::binary) << std::string(16, 'a');
    std::ofstream(dir + "/large.ini", std::ios::binary) << std::string(17, 'a');
    fs::create_symlink("settings.ini", dir + "/link.ini");
    // Nothing ever writes to this pipe, so a reader that opened it in the usual way would wait
    // forever.
    ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
    fs::create_directory(dir + "/folder");

    const struct
    {
        std::string path;
        std::string bytes; // why, when it is not read
    } cases[] = {
        {dir + "/settings.ini", std::string("last_db=x\0y\r\n", 13)},
        {dir + "/link.ini", std::string("last_db=x\0y\r\n", 13)},
        {dir + "/limit.ini", std::string(16, 'a')},
        {dir + "/large.ini", "it is larger than 16 bytes"},
        {dir + "/pipe", "it is a pipe"},
        {dir + "/folder", "it is a folder"},
        {dir + "/missing.ini", "it does not exist"},
        {"/dev/zero", "it is a device"},
        {"/dev/null", "it is a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            // A file read by mistake fails here too, since its content would not equal the reason
            // expected.
            EXPECT_EQ(ReadSmallFile(c.path, 16), c.bytes);
        } catch (const ESmallFileError& failure) {
            EXPECT_EQ(failure.reason(), c.bytes);
            EXPECT_EQ(failure.what(), "Cannot open file " + c.path);
        }
    }
}

} // namespace
} // namespace quillet
