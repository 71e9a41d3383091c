#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quillet {

// The width of a text in the font it is drawn in, in any unit that matches 'width' below.
using TextWidth = std::function<double(const QString&)>;

// The first 'maxLines' lines of 'text' broken to 'width': a line may end after a
// blank or a hyphen, a word wider than the box is broken between characters, a
// carriage return always ends a line and line feeds are dropped. Blanks at a
// break hang past the edge and are left off the line.
QStringList WrapText(const QString& text, double width, int maxLines, const TextWidth& measure);

} // namespace quillet
