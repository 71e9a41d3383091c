#pragma once

#include <string>
#include <sys/types.h>

namespace quillet {

// A new file in a folder that takes its name there only once it is complete.
// Where the file system allows, it has no name at all while it is written, so
// that a program killed meanwhile leaves nothing behind; elsewhere it has a
// hidden name of its own, which the next save of the same name removes once the
// program that made it has ended.
class TemporaryFile
{
public:
    enum class Kind { Unnamed, Named };

    // In the folder open as 'folder', for the file 'name' in it, with the mode
    // bits of a new file (the process's umask applies). Unnamed unless the
    // file system cannot or Kind::Named is asked for. isOpen() tells whether it worked.
    TemporaryFile(int folder, const std::string& name, Kind kind = Kind::Unnamed);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool isUnnamed() const { return m_hiddenName.empty(); }
    int descriptor() const { return m_fd; }

    // Gives the file its name, replacing the file that had it; false, with the
    // folder as it was, when that cannot be done.
    bool commit();

private:
    int m_folder;
    std::string m_name;
    std::string m_hiddenName;
    int m_fd = -1;
};

} // namespace quillet
