#pragma once

#include "output/filelocation.h"

#include <string>
#include <vector>

namespace quillet {

// The files that no save may replace: the open database with the working files
// SQLite keeps beside it, and the program's settings files.
struct ProtectedFiles
{
    std::vector<std::string> databases;
    std::vector<std::string> settings;

    // The database files and the settings files as they are now (each database
    // with its -wal, -shm and -journal, beside the path as spelt and beside the
    // file it resolves to), found wherever one of them stands, however spelt;
    // and the working files beside any other name of a database (a hard link).
    // A settings file that is a link protects the file it leads to as well,
    // unless settingsLinks is Keep: the program's own writes replace such a link.
    bool contain(const FileLocation& target, LastLink settingsLinks = LastLink::Follow) const;
    // Without the settings file at the given place itself (not where a link there leads).
    ProtectedFiles withoutSettingsFile(const FileLocation& place) const;
};

// Protects its files from every save for as long as it lives: a main window
// holds one for its database and settings.
class FileProtection
{
public:
    FileProtection();
    ~FileProtection();
    FileProtection(const FileProtection&) = delete;
    FileProtection& operator=(const FileProtection&) = delete;

    // An empty path protects no database.
    void setDatabase(const std::string& path);
    void setSettingsFiles(std::vector<std::string> paths);

    // What every protection alive protects.
    static ProtectedFiles all();

private:
    ProtectedFiles m_files;
};

} // namespace quillet
