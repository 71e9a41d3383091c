/*
 * Draws a widget into a device, as pixels for PNG and as vector drawing commands for SVG.
 */
#include "analysis/chartimage.h"

#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace quillet {

void WriteWidgetPng(QWidget& widget, QIODevice& device)
{
    widget.grab().save(&device, "PNG");
}

void WriteWidgetSvg(QWidget& widget, const QString& title, QIODevice& device)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(widget.size());
    svg.setViewBox(widget.rect());
    svg.setTitle(title);
    QPainter painter(&svg);
    widget.render(&painter);
    // The generator writes the document out when painting ends, so this must happen while the
    // device is still there.
    painter.end();
}

} // namespace quillet
