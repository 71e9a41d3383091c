#pragma once

#include <string>
#include <string_view>

namespace quillet {

// qvreports.ini: one line "last_db=" followed by the path of the database last opened.

// The folder of the program's executable.
std::string ExecutableFolder();

// Where the settings file lives: the executable's folder when the program may
// write there, else the user's configuration folder for the program (an
// installed program's folder is not writable).
std::string SettingsFolder();
// The rule of SettingsFolder, with the two candidate folders given.
std::string ChooseSettingsFolder(const std::string& executableFolder, const std::string& configFolder);

// The settings file's path in the given folder.
std::string SettingsPath(const std::string& folder);
// The path of the settings file the program reads and writes.
std::string SettingsFilePath();

// The value of last_db in the file's text: the first line whose part before its
// first "=" is "last_db" in any letter case; the line after its first 8 characters.
// Lines end at CR LF, a lone CR or a lone LF; a NUL ends the text. Empty when absent.
std::string ReadLastDb(std::string_view text);

// Reads the file at path; throws std::runtime_error "Cannot open file <path>" when it cannot be read.
std::string ReadSettingsFile(const std::string& path);

// Creates the file anew, and its folder when missing: one line with the database
// path, or no line at all for an empty path. Throws when the file cannot be created.
void WriteSettingsFile(const std::string& path, const std::string& databasePath);

} // namespace quillet
