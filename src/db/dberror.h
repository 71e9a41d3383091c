#pragma once

#include <stdexcept>
#include <string>

namespace quillet {

// An error of the database engine: the SQLite result code and the text
// "SQL Error: " followed by the engine's message or the code's standard text.
class EDatabaseError : public std::runtime_error
{
public:
    EDatabaseError(int code, const std::string& engineMessage);
    int code() const { return m_code; }

private:
    int m_code;
};

// The standard text of an SQLite result code ("unknown error" for codes outside the table).
std::string ResultCodeText(int code);

} // namespace quillet
