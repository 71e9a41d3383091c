#pragma once

#include "overtime/overtimegrid.h"
#include "spreadsheet/sheetwriter.h"
#include "text/money.h"

namespace quillet {

// The grid as the sheet "Over time", with the columns and lines of its CSV: the
// line columns, one column per period (yyyy-mm, yyyy-Qn or yyyy), Total and
// Average; a line per category and per sub-category (folding under its
// category), payee, account or type, and the Total line last, in bold; with a
// block per currency, each block's heading, lines and Total line. Amounts are
// numbers in their currency's money format, the file's for a grid that adds
// every amount as one; a cell that no row counts in stays empty. A grid wider
// than a sheet is refused (ESaveRefused) before a cell is written.
class OverTimeSheet : public SheetWriter
{
public:
    OverTimeSheet(OverTimeGrid grid, OverTimeFigure figure, const TMoneyFormat& format)
        : m_grid(std::move(grid)), m_figure(figure), m_format(format)
    {
    }

    std::string name() const override { return "Over time"; }
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    OverTimeGrid m_grid;
    OverTimeFigure m_figure;
    TMoneyFormat m_format;
};

} // namespace quillet
