#pragma once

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

// Creates the file at path anew, replacing any file of that name, and writes the bytes unchanged.
// Throws EFileError "Cannot create file <path>" (an existing file stays as it was) or
// "Stream write error" when not every byte could be written.
void WriteBlock(const std::string& bytes, const std::string& path);

// Writes every line followed by CR LF, the last one included, as one block; see WriteBlock.
void WriteLines(const std::vector<std::string>& lines, const std::string& path);

} // namespace quillet
