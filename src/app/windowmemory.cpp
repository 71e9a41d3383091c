/*
 * Keeps what the main window remembers in one map, filled from the file by the constructor.
 * Getters read the map alone; setters go through set(), which changes the map and then writes the
 * whole of it out again. IniValues and IniText translate between the map and the file's text, and
 * the bytes pass through ReadSmallFile and WriteSettingsBytes.
 */
#include "app/windowmemory.h"

#include "app/settingsfile.h"
#include "app/settingstext.h"
#include "output/fileerror.h"
#include "output/smallfile.h"

#include <QStandardPaths>

namespace quillet {

namespace {

// QSettings takes the part before the slash as the section of the INI file. A key that is renamed
// no longer finds the value stored under its old name.
const QString GeometryKey = QStringLiteral("window/geometry");
const QString PeriodKey = QStringLiteral("window/period");
const QString OwnCurrenciesKey = QStringLiteral("view/own_currencies");
const QString ConvertToBaseKey = QStringLiteral("view/convert_to_base");
const QString UnreconciledFilesKey = QStringLiteral("files/includeUnreconciled");
const QString RecentFilesKey = QStringLiteral("files/recent");
const QString RecentReportsKey = QStringLiteral("files/recentReports");
const QString ExportFolderKey = QStringLiteral("files/exportFolder");

} // namespace

QString WindowMemory::defaultFile()
{
    // Qt builds this folder from the application's name, so the name must be set before the call
    // for the path to be the same in each run.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/window.ini");
}

WindowMemory::WindowMemory(const QString& file) : m_file(file)
{
    try {
        // When the read throws EFileError the map stays empty, and the getters answer with an
        // empty text, an empty list or false.
        m_values = IniValues(QByteArray::fromStdString(ReadSmallFile(file.toStdString(), SettingsFileLimit)));
    } catch (const EFileError&) {
        // Nothing remembered yet, or nothing that can be.
    }
}

void WindowMemory::set(const QString& key, const QVariant& value)
{
    // The map changes before the write is tried, so a new value holds for the rest of the run even
    // when the file cannot be written.
    m_values.insert(key, value);
    try {
        WriteSettingsBytes(m_file.toStdString(), IniText(m_values).toStdString());
    } catch (const EFileError&) {
        // The window works as well without its memory.
    }
}

QByteArray WindowMemory::geometry() const
{
    return m_values.value(GeometryKey).toByteArray();
}

void WindowMemory::setGeometry(const QByteArray& geometry)
{
    set(GeometryKey, geometry);
}

QString WindowMemory::period() const
{
    return m_values.value(PeriodKey).toString();
}

void WindowMemory::setPeriod(const QString& period)
{
    set(PeriodKey, period);
}

bool WindowMemory::ownCurrencies() const
{
    return m_values.value(OwnCurrenciesKey).toBool();
}

void WindowMemory::setOwnCurrencies(bool on)
{
    set(OwnCurrenciesKey, on);
}

bool WindowMemory::convertToBase() const
{
    return m_values.value(ConvertToBaseKey).toBool();
}

void WindowMemory::setConvertToBase(bool on)
{
    set(ConvertToBaseKey, on);
}

bool WindowMemory::includesUnreconciled(const QString& databasePath) const
{
    // Paths are compared as exact text, so two spellings of one file's path count as two files.
    return m_values.value(UnreconciledFilesKey).toStringList().contains(databasePath);
}

void WindowMemory::setIncludesUnreconciled(const QString& databasePath, bool on)
{
    // Leaving early when nothing changes saves a write and keeps a path from being appended twice.
    if (databasePath.isEmpty() || includesUnreconciled(databasePath) == on)
        return;
    QStringList files = m_values.value(UnreconciledFilesKey).toStringList();
    if (on)
        files.append(databasePath);
    else
        files.removeAll(databasePath);
    set(UnreconciledFilesKey, files);
}

QStringList WindowMemory::recentFiles() const
{
    // Cut on reading too, since the list in the file may be longer than the limit.
    return m_values.value(RecentFilesKey).toStringList().mid(0, MaxRecentFiles);
}

void WindowMemory::addRecentFile(const QString& path)
{
    set(RecentFilesKey, WithRecentFile(recentFiles(), path, MaxRecentFiles));
}

QStringList WindowMemory::recentReports() const
{
    return m_values.value(RecentReportsKey).toStringList().mid(0, MaxRecentFiles);
}

void WindowMemory::addRecentReport(const QString& path)
{
    set(RecentReportsKey, WithRecentFile(recentReports(), path, MaxRecentFiles));
}

QString WindowMemory::exportFolder() const
{
    return m_values.value(ExportFolderKey).toString();
}

void WindowMemory::setExportFolder(const QString& folder)
{
    set(ExportFolderKey, folder);
}

QStringList WithRecentFile(QStringList files, const QString& path, int limit)
{
    // Removing before prepending moves a known path to the front instead of doubling it. With a
    // limit of 3, adding b to a, b, c gives b, a, c, and adding d gives d, a, b.
    files.removeAll(path);
    files.prepend(path);
    return files.mid(0, limit);
}

} // namespace quillet
