#pragma once

#include "output/printlayout.h"
#include "overtime/overtimegrid.h"

#include <string>
#include <vector>

namespace quillet {

// What the grid's pages say besides the figures.
struct OverTimePageTexts
{
    // The page header's line, such as "Over time: net by category and month, …".
    std::string title;
    // The footer's line on the accounts, filter and search; empty for none.
    std::string footnote;
};

// Value columns (periods, then Total and Average) beside the labels on one page,
// and grid lines (the Total line among them) under the header of one page.
// A year of months that starts and ends mid-month, with Total and Average, fits one page.
inline constexpr int OverTimeColumnsPerPage = 15;
inline constexpr int OverTimeLinesPerPage = 31;

// A run of value columns printed together: grid columns from 0 (the periods,
// then Total and Average).
struct OverTimeColumnPage
{
    int first = 0;
    int count = 0;
};

// The value columns spread evenly over as few column pages as hold them, so
// that Total and Average never stand alone on a page.
std::vector<OverTimeColumnPage> OverTimeColumnPages(int valueColumns);

// The grid on A4 landscape pages, laid out as the report's pages are: on every
// page the title, the column header and the line labels, then the lines given
// (in their order; a sub-category indented under its category) and, on the last
// page of every column page, the Total line (with a block per currency, each
// block's Total line after its lines); the footer at the foot. A grid too
// wide for a page goes on in column pages, the rows of each column page first.
// Each page is laid out when asked for, so a grid of any size prints at once.
class OverTimePrintout
{
public:
    OverTimePrintout(OverTimeGrid grid, OverTimeFigure figure, std::vector<int> lines,
                     OverTimePageTexts texts);

    int pageCount() const;
    // Page 'number', from 1.
    Page page(int number) const;

private:
    int rowPageCount() const;

    OverTimeGrid m_grid;
    OverTimeFigure m_figure;
    // The lines printed, the Total lines among them.
    std::vector<int> m_lines;
    OverTimePageTexts m_texts;
    std::vector<OverTimeColumnPage> m_columnPages;
};

// Every page of the printout.
std::vector<Page> OverTimePages(const OverTimeGrid& grid, OverTimeFigure figure,
                                const std::vector<int>& lines, const OverTimePageTexts& texts);

} // namespace quillet
