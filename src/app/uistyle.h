#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace quillet {

// The window's face: an installed sans font in Tahoma's place, and the two text colours.
QFont UiFont(int pointSize, bool bold = false);
inline const QColor Navy{0, 0, 128};
inline const QColor Maroon{128, 0, 0};

// Text colour of a widget in every state but disabled.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace quillet
