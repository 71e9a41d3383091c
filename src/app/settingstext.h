#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace quillet {

// The values of an INI text as QSettings reads them, and the text QSettings
// writes for values: the window's settings file keeps the shape it always had,
// while the program reads and writes the file's bytes itself. The text passes
// through a file in a private temporary folder, the only file QSettings sees.
QVariantMap IniValues(const QByteArray& text);
QByteArray IniText(const QVariantMap& values);

} // namespace quillet
