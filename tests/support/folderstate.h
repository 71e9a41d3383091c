#pragma once

#include <string>
#include <vector>

namespace quillet::test {

// One line per entry of the folder, sorted: "name inode size md5 mtime-in-ns" for
// a file, "name inode -> target" for a link, "name inode kind" for anything
// else (read without opening it), so that comparing two states shows any entry
// created, deleted, replaced, rewritten or touched.
std::vector<std::string> FolderState(const std::string& folder);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);

} // namespace quillet::test
