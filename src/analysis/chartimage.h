#pragma once

#include <QByteArray>

class QWidget;

namespace quillet {

// A widget's picture as the bytes of a PNG or SVG file, at its size on screen.
QByteArray WidgetPng(QWidget& widget);
QByteArray WidgetSvg(QWidget& widget, const QString& title);

} // namespace quillet
