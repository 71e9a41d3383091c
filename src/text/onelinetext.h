#pragma once

#include <QString>

namespace quillet {

// A text of several lines, such as a note, as one line: its lines joined with
// " / ", so that the table and the printed pages show every line the same way.
QString OneLineText(const QString& text);

} // namespace quillet
