#pragma once

#include <stdexcept>

namespace quillet {

// A write that did not store every byte (a full disk).
inline constexpr const char* StreamWriteError = "Stream write error";

// A file that cannot be created, written or read.
class EFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A save refused before anything was written: its target belongs to the open
// database or holds the program's settings, or is something other than a file,
// or what is to be saved does not fit the file type chosen.
class ESaveRefused : public EFileError
{
public:
    using EFileError::EFileError;
};

} // namespace quillet
