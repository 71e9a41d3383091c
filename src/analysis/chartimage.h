#pragma once

class QIODevice;
class QString;
class QWidget;

namespace quillet {

// Writes a widget's picture as a PNG or SVG file, at its size on screen.
void WriteWidgetPng(QWidget& widget, QIODevice& device);
void WriteWidgetSvg(QWidget& widget, const QString& title, QIODevice& device);

} // namespace quillet
