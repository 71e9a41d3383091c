#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

namespace quillet {

// Where a path leads: the folder it resolves to and the name in that folder.
struct FileLocation
{
    std::string folder; // without links, "." or ".."
    std::string name;
    // What is there, not following a link; absent when nothing has the name yet.
    std::optional<struct stat> entry;

    std::string path() const;
    bool isLink() const { return entry && S_ISLNK(entry->st_mode); }
    // One file, however it is spelt: the same place, or the same device and inode.
    bool isSameFileAs(const FileLocation& other) const;
};

// What an entry that is not a file is, for a message: "a folder", "a device", "a pipe", "a socket".
const char* KindOfEntry(mode_t mode);

enum class LastLink { Follow, Keep };

// Where path leads, with every link followed, or every link but the last name's
// own. None when its folder does not exist or cannot be searched, or the links
// go round in a loop.
std::optional<FileLocation> Locate(const std::string& path, LastLink last = LastLink::Follow);

} // namespace quillet
