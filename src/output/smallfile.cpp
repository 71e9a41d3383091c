/*
 * Reads a whole regular file into memory under a size limit, checking type and size once by name
 * and again on the opened descriptor. The outcome is noted in two flags, so that the descriptor is
 * closed before anything is thrown.
 */
#include "output/smallfile.h"

#include "output/filelocation.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// 262144 gives "256 KiB", 1000 gives "1000 bytes".
std::string sizeText(std::size_t bytes)
{
    return bytes % 1024 == 0 ? std::to_string(bytes / 1024) + " KiB" : std::to_string(bytes) + " bytes";
}

} // namespace

std::string ReadSmallFile(const std::string& path, std::size_t limit)
{
    const ESmallFileError unreadable(path, "it cannot be read");
    const ESmallFileError tooLarge(path, "it is larger than " + sizeText(limit));
    // Opening some devices does something by itself, so a path is looked at before it is opened.
    struct stat state
    {
    };
    if (::stat(path.c_str(), &state) != 0)
        throw errno == ENOENT ? ESmallFileError(path, "it does not exist") : unreadable;
    if (!S_ISREG(state.st_mode))
        throw ESmallFileError(path, std::string("it is ") + KindOfEntry(state.st_mode));
    if (static_cast<std::size_t>(state.st_size) > limit)
        throw tooLarge;
    // Should the name have become a pipe by now, O_NONBLOCK keeps the open from waiting for a
    // writer; O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw unreadable;
    std::string bytes;
    bool complete = false;
    bool large = false;
    // What was opened is what counts: the name may have been given to something else meanwhile.
    if (::fstat(fd, &state) == 0 && S_ISREG(state.st_mode) &&
        static_cast<std::size_t>(state.st_size) <= limit) {
        // One byte more than allowed shows a file that grew after the size check: with a limit of
        // 1024, reading a 1025th byte makes it too large.
        bytes.resize(limit + 1);
        std::size_t size = 0;
        for (;;) {
            const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // Zero is the end of the file, a negative count an error.
                complete = n == 0;
                break;
            }
            size += static_cast<std::size_t>(n);
            if (size > limit) {
                large = true;
                break;
            }
        }
        bytes.resize(size);
    }
    ::close(fd);
    // Tested first, because a file that is too large is also left incomplete.
    if (large)
        throw tooLarge;
    if (!complete)
        throw unreadable;
    return bytes;
}

} // namespace quillet
