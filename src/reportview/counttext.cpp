/*
 * Words the row count and the selection sum of a report, with numbers written as the given locale
 * does.
 */
#include "reportview/counttext.h"

namespace quillet {

namespace {

QString Count(std::size_t count, const QLocale& locale)
{
    return locale.toString(static_cast<qulonglong>(count));
}

} // namespace

QString RowCountText(std::size_t shown, std::size_t read, bool narrowed, const QLocale& locale)
{
    // The noun agrees with the number right before it: "1 of 7 transactions", but "1 of 1
    // transaction".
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

} // namespace quillet
