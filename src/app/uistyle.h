#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace quillet {

// The window's face: an installed sans font in Tahoma's place.
QFont UiFont(int pointSize, bool bold = false);

// Text colour of a widget in every state but disabled.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace quillet
