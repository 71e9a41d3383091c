#pragma once

#include <QProxyStyle>

namespace quillet {

// The desktop's style, with an outline round every check box that can be seen
// on a dark palette: many styles frame an unticked box in a shade of the
// window colour, which all but vanishes on a dark base.
class CheckOutlineStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The outline of a check box on the palette: halfway from its base to its text on a dark one.
QColor CheckOutlineColour(const QPalette& palette);

} // namespace quillet
