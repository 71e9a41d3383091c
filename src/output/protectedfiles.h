#pragma once

#include <string>
#include <vector>

namespace quillet {

// The files that no export may replace: the database with the working files
// SQLite keeps beside it (-wal, -shm, -journal), and the settings file.
// An empty database path adds none of its own.
std::vector<std::string> ProtectedFiles(const std::string& databasePath, const std::string& settingsPath);

// True when both paths name one file, however they are spelt: through links,
// "." and "..", or another hard link to it. Paths that name no file yet compare
// by their folder as it resolves and their name.
bool SameFile(const std::string& a, const std::string& b);

} // namespace quillet
