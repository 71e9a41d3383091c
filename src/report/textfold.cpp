#include "report/textfold.h"

#include "text/utf8.h"

#include <QString>

namespace quillet {

namespace {

// Lowers the ASCII letters of target from 'from' on; false when a byte outside
// ASCII is met, which leaves the rest as it was.
bool LowerAsciiTail(std::string& target, std::size_t from)
{
    char* const end = target.data() + target.size();
    for (char* c = target.data() + from; c != end; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return false;
        if (*c >= 'A' && *c <= 'Z')
            *c = static_cast<char>(*c - 'A' + 'a');
    }
    return true;
}

} // namespace

void AppendFoldedText(std::string& target, std::string_view text)
{
    // Most report texts are plain ASCII; only the others pay for Unicode decomposition.
    const std::size_t at = target.size();
    target.append(text);
    if (LowerAsciiTail(target, at))
        return;
    target.resize(at);
    const QString decomposed = ToQString(text).normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            folded.append(c);
    }
    target += folded.toCaseFolded().toStdString();
}

std::string FoldText(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    AppendFoldedText(folded, text);
    return folded;
}

} // namespace quillet
