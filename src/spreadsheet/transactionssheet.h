#pragma once

#include "report/reporttable.h"
#include "spreadsheet/sheetwriter.h"

namespace quillet {

// The report's table as the sheet "Transactions": its header row bold, frozen
// and with a filter; DATE as dates, AMOUNT and REAL AMOUNT as numbers in the
// money format of the table's fill; every other column as text. A last row
// "Total" holds the sum of REAL AMOUNT as a formula with the exact sum stored.
class TransactionsSheet : public SheetWriter
{
public:
    // The table is a copy, which the sheet may read on another thread.
    explicit TransactionsSheet(ReportTable table) : m_table(std::move(table)) {}

    std::string name() const override { return "Transactions"; }
    // Refuses (ESaveRefused) a table longer than a sheet.
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    ReportTable m_table;
};

} // namespace quillet
