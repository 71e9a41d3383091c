#include "output/savefile.h"

#include "output/filelocation.h"
#include "output/protectedfiles.h"
#include "output/temporaryfile.h"

#include <QIODevice>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Writes into the new file through a buffer of its own. Unlike a QFile, it
// counts a short write (a full disk) as a failure, and refuses every write
// after the first that failed: the writers do not look at what a write returns.
class NewFileDevice : public QIODevice
{
public:
    explicit NewFileDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // Writes what the buffer holds; true when every byte ever written reached the file.
    bool writeOut()
    {
        if (!m_failed)
            m_failed = !writeAll(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
        return !m_failed;
    }

    void close() override
    {
        writeOut();
        QIODevice::close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        const auto bytes = static_cast<std::size_t>(size);
        if (m_buffer.size() + bytes > BufferBytes && !writeOut())
            return -1;
        if (bytes >= BufferBytes) {
            m_failed = !writeAll(data, bytes);
            return m_failed ? -1 : size;
        }
        m_buffer.append(data, bytes);
        return m_failed ? -1 : size;
    }

private:
    static constexpr std::size_t BufferBytes = 64 * 1024;

    bool writeAll(const char* data, std::size_t size) const
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    int m_fd;
    std::string m_buffer;
    bool m_failed = false;
};

std::string cannotCreate(const std::string& path)
{
    return "Cannot create file " + path;
}

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a file";
}

// What a save may replace, and why not when it may not.
struct Target
{
    // Where the new file goes: the name is replaced.
    FileLocation place;
    // Why the save may not go on; empty when it may.
    std::string refusal;
};

// Where a report goes: where the path leads, links followed.
Target exportTarget(const std::string& path)
{
    const std::optional<FileLocation> place = Locate(path);
    if (!place)
        throw EFileError(cannotCreate(path));
    const std::string notSaved = "The report was not saved: " + path;
    Target target{*place, {}};
    if (FileProtection::all().contain(*place))
        target.refusal = notSaved + " belongs to the open database or holds the program's settings. Choose "
                                    "another file name.";
    else if (place->entry && !S_ISREG(place->entry->st_mode))
        target.refusal =
            notSaved + " is " + kindOf(place->entry->st_mode) + ", not a file. Choose another file name.";
    return target;
}

// Where a settings file goes: the name itself, a link there included.
Target settingsTarget(const std::string& path)
{
    const std::optional<FileLocation> place = Locate(path, LastLink::Keep);
    if (!place)
        throw EFileError(cannotCreate(path));
    const ProtectedFiles others = FileProtection::all().withoutSettingsFile(*place);
    const std::optional<FileLocation> leadsTo = place->isLink() ? Locate(path) : place;
    const bool replaceable = !place->entry || S_ISREG(place->entry->st_mode) || place->isLink();
    Target target{*place, {}};
    // A link that leads nowhere cannot lead to a protected file, which exists or has a folder that does.
    if (!replaceable || (leadsTo && others.contain(*leadsTo, LastLink::Keep)))
        target.refusal = cannotCreate(path);
    return target;
}

bool save(const std::string& path, const std::function<Target()>& find, const FileWriter& write)
{
    const Target target = find();
    if (!target.refusal.empty())
        throw ESaveRefused(target.refusal);
    const FileLocation& place = target.place;
    const Descriptor folder(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        throw EFileError(cannotCreate(path));
    TemporaryFile temporary(folder.get(), place.name);
    if (!temporary.isOpen())
        throw EFileError(cannotCreate(path));
    if (place.entry && S_ISREG(place.entry->st_mode) &&
        ::fchmod(temporary.descriptor(), place.entry->st_mode & 07777) != 0)
        throw EFileError(cannotCreate(path));

    NewFileDevice file(temporary.descriptor());
    if (!write(file))
        return false;
    if (!file.writeOut() || ::fsync(temporary.descriptor()) != 0)
        throw EFileError(StreamWriteError);

    // The target as it is now: another program may have put something else there meanwhile.
    const Target now = find();
    if (!now.refusal.empty())
        throw ESaveRefused(now.refusal);
    if (now.place.path() != place.path() || !temporary.commit())
        throw EFileError(cannotCreate(path));
    return true;
}

FileWriter bytesWriter(std::string_view bytes)
{
    return [bytes](QIODevice& device) {
        device.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return true;
    };
}

} // namespace

bool SaveFile(const std::string& path, const FileWriter& write)
{
    const auto target = [&path] { return exportTarget(path); };
    return save(path, target, write);
}

void SaveBytes(const std::string& path, std::string_view bytes)
{
    SaveFile(path, bytesWriter(bytes));
}

void SaveSettingsFile(const std::string& path, std::string_view bytes)
{
    const auto target = [&path] { return settingsTarget(path); };
    save(path, target, bytesWriter(bytes));
}

} // namespace quillet
