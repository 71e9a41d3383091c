#pragma once

#include <string>
#include <vector>

namespace quillet::test {

// One line per entry of the folder, sorted: "name size md5 mtime-in-ns", so that
// comparing two states shows any file created, deleted, rewritten or touched.
std::vector<std::string> FolderState(const std::string& folder);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);

} // namespace quillet::test
