/*
 * Decides which folder holds qvreports.ini, and reads and writes its last_db line. The folder
 * taken from the environment, or else the executable's own, is weighed against the user's
 * configuration folder by ChooseSettingsFolder, and SettingsPath makes the file path from the
 * winner. The folder from the environment is kept in one static string, so
 * TakeStartedProgramFolder has to run before ExecutableFolder or SettingsFolder is asked. Writing
 * ends in WriteSettingsBytes, which the window's memory uses as well.
 */
#include "app/settingsfile.h"

#include "app/windowmemory.h"
#include "output/savefile.h"
#include "output/smallfile.h"
#include "output/textfile.h"
#include "ui/apptitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>

#include <vector>

namespace quillet {

namespace {

constexpr std::string_view Key = "last_db";

// Folds only the ASCII letters A to Z, so the match does not depend on the locale. "LAST_DB"
// matches; "last_db " with a blank at its end does not, as its length differs.
bool isKey(std::string_view name)
{
    if (name.size() != Key.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != Key[i])
            return false;
    }
    return true;
}

} // namespace

namespace {

std::string& StartedProgramFolder()
{
    static std::string folder;
    return folder;
}

} // namespace

std::string ExecutableFolder()
{
    const std::string& started = StartedProgramFolder();
    return started.empty() ? QCoreApplication::applicationDirPath().toStdString() : started;
}

void TakeStartedProgramFolder()
{
    // The value is copied into the string before unsetenv, after which the pointer from getenv may
    // no longer be used.
    if (const char* folder = std::getenv(StartedProgramFolderVariable))
        StartedProgramFolder() = folder;
    // Not for whatever this program might start.
    ::unsetenv(StartedProgramFolderVariable);
}

std::string ChooseSettingsFolder(const std::string& executableFolder, const std::string& configFolder)
{
    const QFileInfo folder(QString::fromStdString(executableFolder));
    if (!folder.isDir())
        return configFolder;
    // A portable copy keeps its settings beside it; so does a build, whose folder a
    // CMakeCache.txt marks. An installed program's folder, writable or not, is neither.
    if (QFileInfo::exists(QString::fromStdString(SettingsPath(executableFolder))))
        return executableFolder;
    QDir dir(folder.absoluteFilePath());
    // Climbs towards the root: an executable in /src/build/bin counts as part of a build when
    // /src/build holds the CMakeCache.txt. cdUp fails at the root, which ends the search.
    while (!dir.exists(QStringLiteral("CMakeCache.txt")))
        if (!dir.cdUp())
            return configFolder;
    return folder.isWritable() ? executableFolder : configFolder;
}

std::string SettingsFolder()
{
    return ChooseSettingsFolder(
        ExecutableFolder(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
}

std::string SettingsFilePath()
{
    return SettingsPath(SettingsFolder());
}

std::vector<std::string> ProtectedSettingsFiles()
{
    // The settings live where the window keeps them, under the program's name.
    QCoreApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    // Both paths are worked out after the name is set, because Qt puts the application's name into
    // the configuration folder's path.
    return {SettingsFilePath(), WindowMemory::defaultFile().toStdString()};
}

std::string SettingsPath(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + "qvreports.ini";
    return folder + "/qvreports.ini";
}

std::string ReadLastDb(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        const std::size_t equals = line.find('=');
        // Only the first "=" of a line separates, so a path may hold more of them:
        // "last_db=/home/a=b.db" gives "/home/a=b.db".
        if (equals != std::string_view::npos && isKey(line.substr(0, equals)))
            return std::string(line.substr(Key.size() + 1));
        if (end == std::string_view::npos)
            break;
        // CR LF is skipped as one line end. A CR that is the last character has no LF to look at,
        // hence the check of the size first.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return {};
}

std::string ReadSettingsFile(const std::string& path)
{
    return ReadLastDb(ReadSmallFile(path, SettingsFileLimit));
}

void WriteSettingsFile(const std::string& path, const std::string& databasePath)
{
    std::vector<std::string> lines;
    if (!databasePath.empty())
        lines.push_back(std::string(Key) + "=" + databasePath);
    WriteSettingsBytes(path, LinesBlock(lines));
}

void WriteSettingsBytes(const std::string& path, std::string_view bytes)
{
    // The user's configuration folder may not exist yet; a failure here shows as the file's.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    SaveSettingsFile(path, bytes);
}

} // namespace quillet
