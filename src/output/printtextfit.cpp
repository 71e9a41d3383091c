/*
 * Breaks text greedily: characters join the current line while the caller's measure says they fit,
 * and an overflowing line is cut at its last blank or hyphen, or right where it overflows if it
 * has none. Filling maxLines ends the work at once, dropping the remaining text.
 */
#include "output/printtextfit.h"

namespace quillet {

namespace {

bool endsBreakable(QChar c)
{
    return c == u' ' || c == u'-';
}

QString withoutTrailingBlanks(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

} // namespace

QStringList WrapText(const QString& text, double width, int maxLines, const TextWidth& measure)
{
    QStringList lines;
    if (maxLines <= 0)
        return lines;
    // Most cells fit whole.
    if (!text.contains(u'\r') && !text.contains(u'\n') && measure(text) <= width)
        return {text};

    QString line;
    qsizetype breakAt = -1; // just after the line's last blank or hyphen
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character and is never split.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (character == u"\n")
            continue;
        if (character == u"\r") {
            lines.append(line);
            if (lines.size() == maxLines)
                return lines;
            line.clear();
            breakAt = -1;
            continue;
        }
        // A blank never forces a break, and an empty line takes a character of any width, so this
        // loop ends even in a very narrow box.
        while (character != u" " && !line.isEmpty() && measure(line + character) > width) {
            const qsizetype cut = breakAt > 0 ? breakAt : line.size();
            lines.append(withoutTrailingBlanks(line.left(cut)));
            if (lines.size() == maxLines)
                return lines;
            // The rest starts the next line: at one unit per character and width 5, "ab cdefg"
            // overflows at 'e', gives "ab" and carries "cd" on.
            line.remove(0, cut);
            breakAt = -1;
        }
        line += character;
        if (endsBreakable(character[0]))
            breakAt = line.size();
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace quillet
