/*
 * Builds the text of a database exception: the engine's message when something is left of it after
 * trimming, otherwise a fixed text chosen by the primary result code.
 */
#include "db/dberror.h"

#include <array>

namespace quillet {

std::string ResultCodeText(int code)
{
    static const std::array<const char*, 27> texts = {
        "not an error",
        "SQL logic error or missing database",
        "internal SQLite implementation flaw",
        "access permission denied",
        "callback requested query abort",
        "database is locked",
        "database table is locked",
        "out of memory",
        "attempt to write a readonly database",
        "interrupted",
        "disk I/O error",
        "database disk image is malformed",
        "table or record not found",
        "database is full",
        "unable to open database file",
        "database locking protocol failure",
        "table contains no data",
        "database schema has changed",
        "too much data for one table row",
        "constraint failed",
        "datatype mismatch",
        "library routine called out of sequence",
        "kernel lacks large file support",
        "authorization denied",
        "auxiliary database format error",
        "bind index out of range",
        "file is encrypted or is not a database",
    };
    // The code is the index, so the order of the table must not change: 5 gives "database is
    // locked", while -1 and 27 fall outside its 27 entries.
    return code >= 0 && code < static_cast<int>(texts.size()) ? texts[code] : "unknown error";
}

namespace {

// Blanks and control characters at either end do not belong to the message.
std::string trimmed(const std::string& text)
{
    // Taking the byte as unsigned keeps UTF-8 bytes from 128 up out of the first test; as negative
    // chars they would be trimmed.
    auto isTrimmed = [](unsigned char c) { return c <= ' ' || c == 127; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    // A text of blanks alone ends with begin equal to end and gives an empty string, which sends
    // the constructor to the standard text.
    return text.substr(begin, end - begin);
}

// A lock held past the busy wait is another program at work, which the user can wait out.
std::string standardText(int code)
{
    if (code == 5)
        return ResultCodeText(code) + ". The file is in use by another program; try again in a moment";
    return ResultCodeText(code);
}

} // namespace

// Only the text lookup cuts the code to its low byte: 261 is worded as 5, but m_code keeps 261 for
// extendedCode().
EDatabaseError::EDatabaseError(int code, const std::string& engineMessage)
    : std::runtime_error("SQL Error: " + (trimmed(engineMessage).empty() ? standardText(code & 0xFF)
                                                                         : trimmed(engineMessage))),
      m_code(code)
{
}

} // namespace quillet
