#pragma once

#include <stdexcept>

namespace quillet {

// A file that cannot be created, written or read.
class EFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A save refused before anything was written: its target belongs to the open
// database or holds the program's settings, or is something other than a file.
class ESaveRefused : public EFileError
{
public:
    using EFileError::EFileError;
};

} // namespace quillet
