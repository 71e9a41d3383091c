#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>

namespace quillet {

// How many rows a report shows: "818,941 transactions", "1 transaction", and
// "3 of 7 transactions" while a filter or search narrows the rows read; the
// counts grouped as the locale groups digits.
QString RowCountText(std::size_t shown, std::size_t read, bool narrowed, const QLocale& locale);

// "2 selected, sum -$17.00" for the selected rows and their money text; empty
// for fewer than two rows, which the table shows plainly enough.
QString SelectionText(std::size_t count, const QString& sum, const QLocale& locale);

// The status line while a report's rows are read: "Reading transactions…
// 412,000 of about 818,000 (50%) (Esc stops)", only the rows read when there is
// no estimate or the estimate fell short, and no figure before the first rows.
QString ReadingText(std::size_t rowsRead, std::size_t expectedRows, const QLocale& locale);

// The status line once the rows are in and the table is filled from them, which
// Escape no longer stops: "Filling the table with 818,941 transactions…".
QString FillingText(std::size_t rowsRead, const QLocale& locale);

} // namespace quillet
