#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// qvreports.ini: one line "last_db=" followed by the path of the database last opened.

// The folder of the program's executable: of the program as started when it
// handed the window over (TakeStartedProgramFolder), so that a copy of it keeps
// its settings beside it.
std::string ExecutableFolder();
// Takes the folder the program as started named for the window program, once
// at start, before any thread; without one the folder is the executable's own.
void TakeStartedProgramFolder();
// The name of the variable of the environment that carries that folder.
inline constexpr const char* StartedProgramFolderVariable = "QUILLET_STARTED_FROM";

// Where the settings file lives: the executable's folder for a portable copy
// (a settings file already stands there) and for a build folder (a CMakeCache.txt
// in it or a folder above) that may be written; else the user's configuration
// folder for the program, as for an installed program.
std::string SettingsFolder();
// The rule of SettingsFolder, with the two candidate folders given.
std::string ChooseSettingsFolder(const std::string& executableFolder, const std::string& configFolder);

// The settings file's path in the given folder.
std::string SettingsPath(const std::string& folder);
// The path of the settings file the program reads and writes.
std::string SettingsFilePath();
// The files of the program's settings, the window's memory too, which no
// export may replace; named once an application object exists.
std::vector<std::string> ProtectedSettingsFiles();

// The value of last_db in the file's text: the first line whose part before its
// first "=" is "last_db" in any letter case; the line after its first 8 characters.
// Lines end at CR LF, a lone CR or a lone LF; a NUL ends the text. Empty when absent.
std::string ReadLastDb(std::string_view text);

// The largest settings file read; they hold a few hundred bytes. A larger file
// is not a settings file the program wrote, and is not read.
inline constexpr std::size_t SettingsFileLimit = 64 * 1024;

// Reads the file at path; throws EFileError "Cannot open file <path>" when it
// cannot be read, or is not a file (ReadSmallFile), or is larger than SettingsFileLimit.
std::string ReadSettingsFile(const std::string& path);

// Creates the file anew, and its folder when missing: one line with the database
// path, or no line at all for an empty path. The name is replaced, a link there
// included, and never when it is or leads to a protected file (SaveSettingsFile).
// Throws EFileError "Cannot create file <path>" when the file is not written.
void WriteSettingsFile(const std::string& path, const std::string& databasePath);
// Writes any of the program's settings files so, its folder made when missing.
void WriteSettingsBytes(const std::string& path, std::string_view bytes);

} // namespace quillet
