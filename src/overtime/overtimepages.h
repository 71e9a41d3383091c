#pragma once

#include "output/gridpages.h"
#include "overtime/overtimegrid.h"

#include <string>
#include <vector>

namespace quillet {

// What the grid's pages say besides the figures: the header's line, such as
// "Over time: net by category and month, …", and the footnote.
using OverTimePageTexts = GridPageTexts;

// A year of months that starts and ends mid-month, with Total and Average, fits one page.
inline constexpr int OverTimeColumnsPerPage = GridColumnsPerPage;
inline constexpr int OverTimeLinesPerPage = GridLinesPerPage;
using OverTimeColumnPage = GridColumnPage;

// The value columns (periods, then Total and Average) spread evenly over as few
// column pages as hold them, so that Total and Average never stand alone on a page.
std::vector<OverTimeColumnPage> OverTimeColumnPages(int valueColumns);

// The grid on A4 landscape pages (see GridPrintout): the lines given (in their
// order; a sub-category indented under its category) and, on the last page of
// every column page, the Total line (with a block per currency, each block's
// Total line after its lines).
class OverTimePrintout
{
public:
    OverTimePrintout(OverTimeGrid grid, OverTimeFigure figure, std::vector<int> lines,
                     OverTimePageTexts texts);

    int pageCount() const { return m_printout.pageCount(); }
    // Page 'number', from 1.
    Page page(int number) const { return m_printout.page(number); }

private:
    GridPrintout m_printout;
};

// Every page of the printout.
std::vector<Page> OverTimePages(const OverTimeGrid& grid, OverTimeFigure figure,
                                const std::vector<int>& lines, const OverTimePageTexts& texts);

} // namespace quillet
