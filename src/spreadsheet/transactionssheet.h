#pragma once

#include "report/reporttable.h"
#include "spreadsheet/sheetwriter.h"

namespace quillet {

// A report's result as its table shows it, as the sheet "Transactions": the
// header row bold, frozen and with a filter; DATE as dates, AMOUNT and REAL
// AMOUNT as numbers in the money format of the fill; every other column as text.
// A last row "Total" holds the sum of REAL AMOUNT as a formula with the result's
// total stored. With each amount in its own currency, every amount cell is in its
// row's currency's format; when the rows hold several currencies a last column
// CURRENCY names each row's, and one row "Total" per currency, in the order of
// the result's totals, sums that currency's rows alone. With the amounts
// converted, the table's last column holds each row's amount in the base
// currency, with its total, and RATE and RATE DATE after it the rate each row
// was converted at and the day of the history it is of.
class TransactionsSheet : public SheetWriter
{
public:
    // A result never changes, so the sheet may read it on another thread.
    explicit TransactionsSheet(std::shared_ptr<const ReportResult> result) : m_table(std::move(result)) {}

    std::string name() const override { return "Transactions"; }
    // Refuses (ESaveRefused) a table longer than a sheet.
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    ReportTable m_table;
};

} // namespace quillet
