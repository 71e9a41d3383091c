#include "report/textfold.h"

#include "text/utf8.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace quillet {

namespace {

// Whether the locale (QLocale()) folds the dotted and the dotless i its own way:
// I lowers to ı and İ to i.
bool DottedAndDotlessI()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::Turkish || language == QLocale::Azerbaijani;
}

// Lowers the ASCII letters of target from 'from' on; false when a byte outside
// ASCII is met, or an I where the locale lowers it to ı, which leaves the rest as it was.
bool LowerAsciiTail(std::string& target, std::size_t from)
{
    std::optional<bool> dotless;
    char* const end = target.data() + target.size();
    for (char* c = target.data() + from; c != end; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return false;
        if (*c == 'I' && (dotless ? *dotless : *(dotless = DottedAndDotlessI())))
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
    QString cased = ToQString(text);
    // Before the dot of İ goes with the accents, and before folding takes I to i.
    if (DottedAndDotlessI()) {
        cased.replace(QChar(u'\u0130'), QChar(u'i'));
        cased.replace(QChar(u'I'), QChar(u'\u0131'));
    }
    const QString decomposed = cased.normalized(QString::NormalizationForm_KD);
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
