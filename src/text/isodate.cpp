#include "text/isodate.h"

namespace quillet {

QDate IsoDateOf(QStringView text)
{
    // Qt's own ISO reading also takes other separators and text after the date.
    if (text.size() != 10)
        return {};
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool hyphen = at == 4 || at == 7;
        if (hyphen ? text[at] != u'-' : !(text[at] >= u'0' && text[at] <= u'9'))
            return {};
    }
    return QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
}

} // namespace quillet
