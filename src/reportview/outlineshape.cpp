/*
 * A widget that paints just its own outline and lets mouse events through to what lies beneath.
 */
#include "reportview/outlineshape.h"

#include "reportview/viewcolors.h"

#include <QPainter>

namespace quillet {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(ViewColorsFor(palette()).headerLine);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the given size, hence the minus 1.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace quillet
