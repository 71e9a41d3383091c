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

} // namespace quillet
