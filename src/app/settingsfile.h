#pragma once

#include <string>
#include <string_view>

namespace quillet {

// qvreports.ini: one line "last_db=" followed by the path of the database last opened.

// The folder of the program's executable, where the settings file lives.
std::string ExecutableFolder();

// The settings file's path in the given folder (the executable's folder for the program).
std::string SettingsPath(const std::string& folder);

// The value of last_db in the file's text: the first line whose part before its
// first "=" is "last_db" in any letter case; the line after its first 8 characters.
// Lines end at CR LF, a lone CR or a lone LF; a NUL ends the text. Empty when absent.
std::string ReadLastDb(std::string_view text);

// Reads the file at path; throws std::runtime_error "Cannot open file <path>" when it cannot be read.
std::string ReadSettingsFile(const std::string& path);

// Creates the file anew: one line with the database path, or no line at all for
// an empty path. Throws when the file cannot be created.
void WriteSettingsFile(const std::string& path, const std::string& databasePath);

} // namespace quillet
