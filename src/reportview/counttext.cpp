/*
 * Builds the wording of the counts, the selection sum and the reading progress from plain numbers;
 * the functions keep no state, and their figures go through Count, so one locale groups the digits
 * throughout.
 */
#include "reportview/counttext.h"

#include <algorithm>

namespace quillet {

namespace {

QString Count(std::size_t count, const QLocale& locale)
{
    return locale.toString(static_cast<qulonglong>(count));
}

} // namespace

QString RowCountText(std::size_t shown, std::size_t read, bool narrowed, const QLocale& locale)
{
    // The noun follows the number directly before it: 1 of 7 gives "transactions", 0 of 1 gives
    // "transaction".
    const std::size_t noun = narrowed ? read : shown;
    const QString rows = noun == 1 ? QStringLiteral("transaction") : QStringLiteral("transactions");
    if (narrowed)
        return QStringLiteral("%1 of %2 %3").arg(Count(shown, locale), Count(read, locale), rows);
    return QStringLiteral("%1 %2").arg(Count(shown, locale), rows);
}

QString SelectionText(std::size_t count, const QString& sum, const QLocale& locale)
{
    if (count < 2)
        return {};
    return QStringLiteral("%1 selected, sum %2").arg(Count(count, locale), sum);
}

QString ReadingText(std::size_t rowsRead, std::size_t expectedRows, const QLocale& locale)
{
    // Each figure brings its own leading space, so an empty one leaves no gap before "(Esc
    // stops)".
    QString figure;
    // Passing this test means expectedRows is at least 1, so the division below cannot be by zero;
    // 412,000 of 818,000 gives 50.
    if (rowsRead > 0 && rowsRead <= expectedRows) {
        // Never 100% while the rows still come.
        const std::size_t percent = std::min<std::size_t>(rowsRead * 100 / expectedRows, 99);
        figure = QStringLiteral(" %1 of about %2 (%3%)")
                     .arg(Count(rowsRead, locale), Count(expectedRows, locale), Count(percent, locale));
    } else if (rowsRead > 0) {
        figure = QStringLiteral(" %1 read").arg(Count(rowsRead, locale));
    }
    return QStringLiteral("Reading transactions\u2026%1 (Esc stops)").arg(figure);
}

QString FillingText(std::size_t rowsRead, const QLocale& locale)
{
    if (rowsRead == 0)
        return QStringLiteral("Filling the table\u2026");
    return QStringLiteral("Filling the table with %1\u2026")
        .arg(RowCountText(rowsRead, rowsRead, false, locale));
}

} // namespace quillet
