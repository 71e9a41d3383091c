/*
 * Draws an unfilled frame along the widget's edge and lets mouse events pass to what lies beneath.
 */
#include "report/outlineshape.h"

#include "report/celllook.h"

#include <QPainter>

namespace quillet {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(ReportColors::Text);
    painter.setBrush(Qt::NoBrush);
    // An outline reaches one pixel beyond the given size, hence the - 1.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace quillet
