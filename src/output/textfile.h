#pragma once

#include "output/safewrite.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quillet {

// A file that cannot be created or written.
class EFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes every line followed by CR LF, the last one included, as one block; see WriteBlock.
void WriteLines(const std::vector<std::string>& lines, const std::string& path);

} // namespace quillet
