/*
 * Converts between INI text and a map of values by letting QSettings work on a file in a temporary
 * folder, which is removed when each function returns. If the folder or file cannot be used, the
 * result is empty.
 */
#include "app/settingstext.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace quillet {

namespace {

QString iniFile(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("settings.ini"));
}

} // namespace

QVariantMap IniValues(const QByteArray& text)
{
    const QTemporaryDir folder;
    QFile file(iniFile(folder));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    // Closing flushes the written bytes, so that QSettings finds the complete text.
    file.close();
    const QSettings settings(file.fileName(), QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QByteArray IniText(const QVariantMap& values)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    {
        // The inner block destroys settings before the file is read back, since its destructor
        // writes out pending values.
        QSettings settings(iniFile(folder), QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value)
            settings.setValue(value.key(), value.value());
    }
    QFile file(iniFile(folder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace quillet
