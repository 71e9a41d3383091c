/*
 * Translates date formats in Qt's letters into pictures for DateText and finds the marks between
 * their fields. SplitQtFormat resolves the quoting and yields a list of fields and literal texts,
 * which FindQtField and SeparatorMark search. DatePictureFromQtFormat walks the same list and
 * quotes the literals anew by the picture's rules. Nothing is kept between calls.
 */
#include "text/qtdateformat.h"

#include <QList>

#include <algorithm>

namespace quillet {

namespace {

bool IsQtFieldLetter(QChar c)
{
    return QStringView(u"dMyhHmsztaA").contains(c);
}

// The first punctuation or symbol character of a separator such as ". " or a direction mark and "/".
std::string MarkIn(const QString& separator)
{
    // Blanks and invisible direction marks are neither punctuation nor symbols, so the search
    // passes over them.
    const auto mark =
        std::find_if(separator.begin(), separator.end(), [](QChar c) { return c.isPunct() || c.isSymbol(); });
    return mark == separator.end() ? std::string() : QString(*mark).toStdString();
}

std::string Utf8(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1).toStdString();
}

// Literal text in a picture: letters, colons and double quotes are put between apostrophes, an apostrophe
// between double quotes, and a slash only when it is not the date mark.
void AppendLiteral(std::string& picture, const QString& text, const std::string& dateMark)
{
    // An apostrophe is written only when the state changes, so neighbouring letters share one
    // pair: " de " becomes " 'de' ".
    bool quoted = false;
    const auto setQuoted = [&](bool on) {
        if (on != quoted)
            picture += '\'';
        quoted = on;
    };
    // Going by code points keeps a character outside the basic plane whole, where QChar would give
    // two surrogates.
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\'') {
            setQuoted(false);
            picture += "\"'\"";
            continue;
        }
        const bool asciiLetter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        setQuoted(asciiLetter || c == U':' || c == U'"' || (c == U'/' && dateMark != "/"));
        picture += Utf8(c);
    }
    setQuoted(false);
}

} // namespace

// Adjacent literal pieces are joined, so two literal parts never follow each other; SeparatorMark
// relies on this. "d 'de' MMMM" gives the field "d", the literal " de " and the field "MMMM". A
// field part has at least one letter, which lets callers take its front().
std::vector<QtFormatPart> SplitQtFormat(const QString& format)
{
    std::vector<QtFormatPart> parts;
    const auto appendLiteral = [&parts](const QString& text) {
        if (!parts.empty() && !parts.back().field)
            parts.back().text += text;
        else
            parts.push_back({false, text});
    };
    const qsizetype size = format.size();
    qsizetype at = 0;
    while (at < size) {
        const QChar c = format[at];
        if (c == u'\'') {
            // Quoted text; a doubled apostrophe, inside quotes or not, is one apostrophe.
            QString quoted;
            bool open = true;
            ++at;
            if (at < size && format[at] == u'\'') {
                quoted += u'\'';
                open = false;
                ++at;
            }
            // A quote that is never closed runs to the end of the format.
            while (open && at < size) {
                if (format[at] != u'\'') {
                    quoted += format[at++];
                } else if (at + 1 < size && format[at + 1] == u'\'') {
                    quoted += u'\'';
                    at += 2;
                } else {
                    open = false;
                    ++at;
                }
            }
            appendLiteral(quoted);
            continue;
        }
        if (!IsQtFieldLetter(c)) {
            appendLiteral(QString(c));
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        // An am/pm mark is "a" with an optional "p" in either case, not a run of one letter, so
        // "aa" gives two fields.
        if (c.toLower() == u'a') {
            if (end < size && format[end].toLower() == u'p')
                ++end;
        } else {
            while (end < size && format[end] == c)
                ++end;
        }
        parts.push_back({true, format.mid(at, end - at)});
        at = end;
    }
    return parts;
}

// The iterator points into 'parts', so the list must outlive it unchanged.
std::vector<QtFormatPart>::const_iterator FindQtField(const std::vector<QtFormatPart>& parts,
                                                      QStringView letters)
{
    return std::find_if(parts.begin(), parts.end(), [letters](const QtFormatPart& part) {
        return part.field && letters.contains(part.text.front());
    });
}

std::string SeparatorMark(const std::vector<QtFormatPart>& parts, QStringView letters,
                          const std::string& fallback)
{
    const auto first = FindQtField(parts, letters);
    // This also covers a field that was not found, since the distance to the end is then 0. For
    // "dd.MM.yyyy" and the letter d, the parts are "dd", "." and "MM", and the mark is ".".
    if (parts.end() - first < 3 || first[1].field || !first[2].field)
        return fallback;
    const std::string mark = MarkIn(first[1].text);
    return mark.empty() ? fallback : mark;
}

std::string DatePictureFromQtFormat(const QString& format, const std::string& dateMark)
{
    std::string picture;
    // Time fields such as "h" take the literal branch and come out quoted, so the picture shows
    // their letters as text.
    for (const QtFormatPart& part : SplitQtFormat(format)) {
        // Qt's day, month and year letters mean what the picture's do.
        if (part.field && QStringView(u"dMy").contains(part.text.front()))
            picture += part.text.toStdString();
        else
            AppendLiteral(picture, part.text, dateMark);
    }
    return picture;
}

} // namespace quillet
