#pragma once

#include "output/printtemplate.h"
#include "text/money.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

class PrintRows;

// An item with its text, placed on the paper (positions from the paper's top-left corner).
struct PlacedItem
{
    const TemplateItem* design = nullptr;
    // A growing item has no width here: left is its anchored edge (see TemplateItem).
    Mm100 left = 0;
    Mm100 top = 0;
    Mm100 width = 0;
    Mm100 height = 0;
    std::string text;
    Rgb colour = Black;
};

struct PlacedBand
{
    const TemplateBand* design = nullptr;
    Mm100 top = 0; // from the top of the paper; the band starts at the left margin
    std::vector<PlacedItem> items;
};

struct Page
{
    int number = 0;
    // Report rows placed on this page and the pages before it.
    std::size_t rowsPlaced = 0;
    std::vector<PlacedBand> bands;
};

// Gets each page as soon as it is complete; returning false stops the production.
using PageSink = std::function<bool(const Page&)>;

// One pass over the rows: page header on every page, the title on the first, the
// column header under it and under the page header of every later page, a detail
// band per row, the summary, and the footer at the foot of every page. A report
// without rows gets one empty detail band and no column header. 'now' gives the
// moment each page is begun. The pass starts at page 'firstPage' (kept within the
// pages there are) exactly as a pass from the first page reaches it. Returns the
// number of the last page handed to the sink.
int ProducePages(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                 const PageSink& sink, int firstPage = 1);

// All pages of one pass.
std::vector<Page> LayoutPages(const PrintRows& rows, const PrintTexts& texts,
                              const std::function<DateValue()>& now);

// Every detail band and the summary have a fixed height, so where the pages
// break follows from the number of rows alone.
int PageCount(std::size_t rowCount);
// The report row that page 'number' (from 1) starts with; the row count on a
// page that carries only the summary.
std::size_t FirstRowOfPage(std::size_t rowCount, int number);
// Page 'number' (from 1) of a pass, laid out without the pages before it.
Page LayoutPage(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                int number);

} // namespace quillet
