/*
 * Lets the underlying style draw first, then adds a one-pixel outline over check boxes on a dark
 * palette.
 */
#include "app/checkoutlinestyle.h"

#include "reportview/viewcolors.h"

#include <QPainter>
#include <QStyleOption>

namespace quillet {

QColor CheckOutlineColour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Averages each channel in whole numbers: a base of 30 and a text of 230 give 130.
    return QColor((base.red() + text.red()) / 2, (base.green() + text.green()) / 2,
                  (base.blue() + text.blue()) / 2);
}

void CheckOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool checkBox = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
    if (!checkBox || !IsDarkPalette(option->palette))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(CheckOutlineColour(option->palette));
    painter->setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the given width and height, so the
    // trimmed rectangle stays inside the indicator.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace quillet
