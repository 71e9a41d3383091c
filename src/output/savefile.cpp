#include "output/savefile.h"

#include "output/descriptordevice.h"
#include "output/filelocation.h"
#include "output/protectedfiles.h"
#include "output/temporaryfile.h"

#include <climits>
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

std::string cannotCreate(const std::string& path)
{
    return "Cannot create file " + path;
}

// What a save may replace, and why not when it may not.
struct Target
{
    // Where the new file goes: the name is replaced.
    FileLocation place;
    // Why the save may not go on; empty when it may.
    std::string refusal;
};

std::string protectedRefusal(const std::string& name)
{
    return "The report was not saved: " + name +
           " belongs to the open database or holds the program's settings. Choose another file name.";
}

// Where a report goes: where the path leads, links followed.
Target exportTarget(const std::string& path)
{
    const std::optional<FileLocation> place = Locate(path);
    if (!place)
        throw EFileError(cannotCreate(path));
    const std::string notSaved = "The report was not saved: " + path;
    Target target{*place, {}};
    if (FileProtection::all().contain(*place))
        target.refusal = protectedRefusal(path);
    else if (place->entry && !S_ISREG(place->entry->st_mode))
        target.refusal = notSaved + " is " + KindOfEntry(place->entry->st_mode) +
                         ", not a file. Choose another file name.";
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

    DescriptorDevice file(temporary.descriptor());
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

void RefuseProtectedOutput(int descriptor, const std::string& name)
{
    struct stat entry
    {
    };
    // Only a file can be one of them; a terminal, a pipe or a device is written as it is.
    if (::fstat(descriptor, &entry) != 0 || !S_ISREG(entry.st_mode))
        return;
    FileLocation place{{}, {}, entry};
    // The name the system knows it by also finds a working file beside another name of the database.
    char link[PATH_MAX];
    const std::string fdPath = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(fdPath.c_str(), link, sizeof link);
    if (length > 0 && length < static_cast<ssize_t>(sizeof link) && link[0] == '/')
        if (const std::optional<FileLocation> named =
                Locate(std::string(link, static_cast<std::size_t>(length))))
            place = FileLocation{named->folder, named->name, entry};
    if (FileProtection::all().contain(place))
        throw ESaveRefused(protectedRefusal(name));
}

void SaveSettingsFile(const std::string& path, std::string_view bytes)
{
    const auto target = [&path] { return settingsTarget(path); };
    save(path, target, bytesWriter(bytes));
}

} // namespace quillet
