#pragma once

#include <cstddef>
#include <string>

namespace quillet {

// The bytes of a small file such as a settings file. Only a file is read, never
// a pipe or a device (which could keep the program waiting or never end), and
// only up to 'limit' bytes. Throws EFileError "Cannot open file <path>" when
// the path names anything else, or a larger file, or it cannot be read.
std::string ReadSmallFile(const std::string& path, std::size_t limit);

} // namespace quillet
