#include "app/windowmemory.h"

#include <QStandardPaths>

namespace quillet {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString PeriodKey = QStringLiteral("window/period");
const QString RecentFilesKey = QStringLiteral("files/recent");
const QString ExportFolderKey = QStringLiteral("files/exportFolder");

} // namespace

QString WindowMemory::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/window.ini");
}

WindowMemory::WindowMemory(const QString& file) : m_settings(file, QSettings::IniFormat) {}

QByteArray WindowMemory::geometry() const
{
    return m_settings.value(GeometryKey).toByteArray();
}

void WindowMemory::setGeometry(const QByteArray& geometry)
{
    m_settings.setValue(GeometryKey, geometry);
}

QString WindowMemory::period() const
{
    return m_settings.value(PeriodKey).toString();
}

void WindowMemory::setPeriod(const QString& period)
{
    m_settings.setValue(PeriodKey, period);
}

QStringList WindowMemory::recentFiles() const
{
    return m_settings.value(RecentFilesKey).toStringList().mid(0, MaxRecentFiles);
}

void WindowMemory::addRecentFile(const QString& path)
{
    m_settings.setValue(RecentFilesKey, WithRecentFile(recentFiles(), path, MaxRecentFiles));
}

QString WindowMemory::exportFolder() const
{
    return m_settings.value(ExportFolderKey).toString();
}

void WindowMemory::setExportFolder(const QString& folder)
{
    m_settings.setValue(ExportFolderKey, folder);
}

QStringList WithRecentFile(QStringList files, const QString& path, int limit)
{
    files.removeAll(path);
    files.prepend(path);
    return files.mid(0, limit);
}

} // namespace quillet
