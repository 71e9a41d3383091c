#pragma once

#include "output/fileerror.h"

#include <cstddef>
#include <string>
#include <utility>

namespace quillet {

// The bytes of a small file such as a settings file. Only a file is read, never
// a pipe or a device (which could keep the program waiting or never end), and
// only up to 'limit' bytes. Throws EFileError "Cannot open file <path>" when
// the path names anything else, or a larger file, or it cannot be read; its
// reason() says which.
std::string ReadSmallFile(const std::string& path, std::size_t limit);

class ESmallFileError : public EFileError
{
public:
    ESmallFileError(const std::string& path, std::string reason)
        : EFileError("Cannot open file " + path), m_reason(std::move(reason))
    {
    }
    // "it is a pipe", "it is larger than 256 KiB", "it does not exist", "it cannot be read".
    const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

} // namespace quillet
