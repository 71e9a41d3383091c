#include "output/textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {

namespace {

class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }

    // Closing can report a failed write that the kernel had deferred.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

} // namespace

void WriteBlock(const std::string& bytes, const std::string& path)
{
    // Truncation happens only once the file could be opened, so a refused path leaves the old file intact.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0)
        throw EFileError("Cannot create file " + path);
    // One write call normally takes the whole block; the kernel may still split a very large one.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw EFileError("Stream write error");
        written += static_cast<std::size_t>(n);
    }
    if (!file.close())
        throw EFileError("Stream write error");
}

void WriteLines(const std::vector<std::string>& lines, const std::string& path)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string block;
    block.reserve(size);
    for (const std::string& line : lines) {
        block.append(line);
        block.append("\r\n");
    }
    WriteBlock(block, path);
}

} // namespace quillet
