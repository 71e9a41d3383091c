#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QChart;
class QPagedPaintDevice;

namespace quillet {

class SummaryTree;

// Which summary lines go on each page: the first page holds the chart above the
// table and so fewer lines; the total line is the last line of the last page.
struct SummaryPageLines
{
    std::size_t first = 0;
    std::size_t count = 0;
};
std::vector<SummaryPageLines> SummaryPages(std::size_t lineCount);

// Paints the summary on A4 landscape pages: on every page a title line with the
// page number, on the first the chart, then the table of the nodes in the given
// order with the total last. The chart is drawn at the size of its box, as vectors.
void PaintSummary(QPagedPaintDevice& device, const std::string& title, const SummaryTree& tree,
                  const std::vector<int>& order, QChart& chart);

} // namespace quillet
