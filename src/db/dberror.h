#pragma once

#include <stdexcept>
#include <string>

namespace quillet {

// An error of the database engine: the SQLite result code and the text
// "SQL Error: " followed by the engine's message or the standard text of the
// code's primary part.
class EDatabaseError : public std::runtime_error
{
public:
    // code: a primary or an extended result code.
    EDatabaseError(int code, const std::string& engineMessage);
    // The primary result code (the extended code's low byte).
    int code() const { return m_code & 0xFF; }
    // The code as the engine gave it, such as SQLITE_READONLY_RECOVERY for a log
    // index that another connection must rebuild first.
    int extendedCode() const { return m_code; }

private:
    int m_code;
};

// The standard text of an SQLite result code ("unknown error" for codes outside the table).
std::string ResultCodeText(int code);

} // namespace quillet
