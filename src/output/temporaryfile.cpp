#include "output/temporaryfile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// A hidden name stays below the longest name a folder takes, however long the file's own.
constexpr std::size_t MaxNamePart = 200;
constexpr int NameTries = 100;

// ".<name>.~<pid>-": what the hidden names of this process for the name start with,
// up to the pid when pid is 0.
std::string hiddenPrefix(const std::string& name, pid_t pid)
{
    std::string prefix = "." + name.substr(0, MaxNamePart) + ".~";
    if (pid > 0)
        prefix += std::to_string(pid) + "-";
    return prefix;
}

std::string hiddenName(const std::string& name)
{
    static thread_local std::mt19937 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    std::string hidden = hiddenPrefix(name, ::getpid());
    for (int i = 0; i < 6; ++i)
        hidden.push_back(letters[pick(random)]);
    return hidden;
}

bool isRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Hidden files of this name that a program killed while writing them left behind.
void removeAbandoned(int folder, const std::string& name)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    const std::string prefix = hiddenPrefix(name, 0);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view entryName(entry->d_name);
        if (!entryName.starts_with(prefix))
            continue;
        const std::string_view rest = entryName.substr(prefix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        struct stat state
        {
        };
        if (error == std::errc() && end != rest.data() && *end == '-' && pid > 0 && !isRunning(pid) &&
            ::fstatat(folder, entry->d_name, &state, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(state.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// An unnamed file is named through its entry in /proc, which needs no privilege.
bool canNameUnnamed()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

} // namespace

TemporaryFile::TemporaryFile(int folder, const std::string& name, Kind kind) : m_folder(folder), m_name(name)
{
    if (kind == Kind::Unnamed && canNameUnnamed()) {
        m_fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            return;
    }
    removeAbandoned(folder, name);
    for (int attempt = 0; attempt < NameTries && m_fd < 0; ++attempt) {
        m_hiddenName = hiddenName(name);
        m_fd = ::openat(folder, m_hiddenName.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW,
                        0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        m_hiddenName.clear();
}

TemporaryFile::~TemporaryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_hiddenName.empty())
        ::unlinkat(m_folder, m_hiddenName.c_str(), 0);
}

bool TemporaryFile::commit()
{
    if (m_fd < 0)
        return false;
    if (m_hiddenName.empty()) {
        // An unnamed file cannot take a name that is in use: it is given a hidden
        // one first, for the instant before the replacing rename.
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        for (int attempt = 0; attempt < NameTries && m_hiddenName.empty(); ++attempt) {
            const std::string hidden = hiddenName(m_name);
            if (::linkat(AT_FDCWD, self.c_str(), m_folder, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
                m_hiddenName = hidden;
            else if (errno != EEXIST)
                return false;
        }
        if (m_hiddenName.empty())
            return false;
    }
    ::close(m_fd);
    m_fd = -1;
    if (::renameat(m_folder, m_hiddenName.c_str(), m_folder, m_name.c_str()) != 0)
        return false;
    m_hiddenName.clear();
    return true;
}

} // namespace quillet
