#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quillet {

// What the main window remembers across runs in the user's configuration
// folder: its place and size, the last period chosen, the files opened lately
// and the folder of the last export. The database to reopen stays in qvreports.ini.
// The file is read once and written at every change, like qvreports.ini
// (ReadSmallFile, SaveSettingsFile); one that cannot be read starts empty, and
// one that cannot be written is left as it is, since nothing here is worth a message.
class WindowMemory
{
public:
    static constexpr int MaxRecentFiles = 8;

    // The file in the user's configuration folder.
    static QString defaultFile();
    explicit WindowMemory(const QString& file);

    const QString& file() const { return m_file; }

    QByteArray geometry() const;
    void setGeometry(const QByteArray& geometry);
    QString period() const;
    void setPeriod(const QString& period);
    QStringList recentFiles() const;
    // Puts the file first; it appears once, and the oldest beyond the limit drop off.
    void addRecentFile(const QString& path);
    // Whether each amount is shown in its own account's currency; off until chosen.
    bool ownCurrencies() const;
    void setOwnCurrencies(bool on);
    // Whether every amount is also converted to the file's base currency; off until chosen.
    bool convertToBase() const;
    void setConvertToBase(bool on);
    // Whether reports of the finance file count every transaction that is not
    // void; off for a file until chosen for it.
    bool includesUnreconciled(const QString& databasePath) const;
    void setIncludesUnreconciled(const QString& databasePath, bool on);
    // The saved reports opened or saved lately, kept as the files are.
    QStringList recentReports() const;
    void addRecentReport(const QString& path);
    QString exportFolder() const;
    void setExportFolder(const QString& folder);

private:
    void set(const QString& key, const QVariant& value);

    QString m_file;
    QVariantMap m_values;
};

// The list with 'path' first, without other copies of it, at most 'limit' long.
QStringList WithRecentFile(QStringList files, const QString& path, int limit);

} // namespace quillet
