/*
 * Builds the font afresh on each call, bold or normal in weight.
 */
#include "reportview/viewfont.h"

namespace quillet {

QFont ViewFont(bool bold)
{
    QFont font(QStringLiteral("Tahoma"), 8, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace quillet
