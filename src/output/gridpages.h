#pragma once

#include "output/printlayout.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// What the pages of a grid of figures read of it: names down the left, value
// columns across, and a line's figure in a column as it is shown.
class PrintableGrid
{
public:
    struct Value
    {
        std::string text;
        bool negative = false;
    };

    virtual ~PrintableGrid() = default;
    // The title over the names, such as "Category / Sub-category".
    virtual std::string labelTitle() const = 0;
    virtual int valueColumnCount() const = 0;
    virtual std::string valueColumnName(int column) const = 0;
    // The value columns before the totals (periods, months); the header of a
    // page of columns names the last of them it holds and adds "and totals".
    virtual int periodColumnCount() const = 0;
    virtual std::string lineText(int line) const = 0;
    // A total or a heading: bold on the total's band, not indented.
    virtual bool strongLine(int line) const = 0;
    // How far a line is indented: 0 for a top line.
    virtual int lineDepth(int line) const = 0;
    // Empty where nothing counts.
    virtual std::optional<Value> value(int line, int column) const = 0;
};

// What the pages say besides the figures.
struct GridPageTexts
{
    // The page header's line.
    std::string title;
    // The footer's line on the accounts, filter and search; empty for none.
    std::string footnote;
};

// Value columns beside the labels on one page, and grid lines under the header of one page.
inline constexpr int GridColumnsPerPage = 15;
inline constexpr int GridLinesPerPage = 31;

// A run of value columns printed together, from 0.
struct GridColumnPage
{
    int first = 0;
    int count = 0;
};

// The value columns spread evenly over as few column pages as hold them, so
// that the totals never stand alone on a page.
std::vector<GridColumnPage> GridColumnPages(int valueColumns);

// The grid on A4 landscape pages, laid out as the report's pages are: on every
// page the title, the column header and the line labels, then the lines given
// in their order (a line indented by its depth); the footer at the foot. A
// grid too wide for a page goes on in column pages, the rows of each column
// page first. Each page is laid out when asked for, so a grid of any size
// prints at once.
class GridPrintout
{
public:
    GridPrintout(std::shared_ptr<const PrintableGrid> grid, std::vector<int> lines, GridPageTexts texts);

    int pageCount() const;
    // Page 'number', from 1.
    Page page(int number) const;
    // Every page.
    std::vector<Page> pages() const;

private:
    int rowPageCount() const;

    std::shared_ptr<const PrintableGrid> m_grid;
    std::vector<int> m_lines;
    GridPageTexts m_texts;
    std::vector<GridColumnPage> m_columnPages;
};

} // namespace quillet
