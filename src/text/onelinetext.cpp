/*
 * Replaces each line break with " / "; the pattern tries two-character breaks first, so "\r\n"
 * gives one separator, not two.
 */
#include "text/onelinetext.h"

#include <QRegularExpression>

namespace quillet {

QString OneLineText(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|\\n\\r|\\r|\\n"));
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    return QString(text).replace(lineBreaks, QStringLiteral(" / "));
}

} // namespace quillet
