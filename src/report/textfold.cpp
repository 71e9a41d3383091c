#include "report/textfold.h"

#include "text/utf8.h"

#include <QString>

#include <algorithm>

namespace quillet {

namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

void AppendFoldedText(std::string& target, std::string_view text)
{
    // Most report texts are plain ASCII; only the others pay for Unicode decomposition.
    if (IsAscii(text)) {
        const std::size_t at = target.size();
        target.resize(at + text.size());
        std::transform(text.begin(), text.end(), target.begin() + static_cast<std::ptrdiff_t>(at),
                       AsciiLower);
        return;
    }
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
