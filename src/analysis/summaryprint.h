#pragma once

#include "preview/previewdocument.h"
#include "summary/summarytree.h"

#include <QPointF>

#include <cstddef>
#include <memory>
#include <vector>

class QChart;

namespace quillet {

// Which summary lines go on each page: the first page holds the chart above the
// table and so fewer lines; the total line is the last line of the last page.
struct SummaryPageLines
{
    std::size_t first = 0;
    std::size_t count = 0;
};
std::vector<SummaryPageLines> SummaryPages(std::size_t lineCount);

// The summary on A4 landscape pages: on every page a title line with the page
// number, on the first the chart, then the table of the nodes in the given order
// with the total last. The chart is drawn at the size of its box, as vectors.
class SummaryPrintout : public PreviewDocument
{
public:
    SummaryPrintout(QString title, SummaryTree tree, std::vector<int> order, std::unique_ptr<QChart> chart);
    ~SummaryPrintout() override;

    QString title() const override { return m_title; }
    int pageCount() const override;
    void paintSheet(QPainter& painter, int number) override;
    int render(QPagedPaintDevice& device, int firstPage, int lastPage) override;

private:
    // 'originMm' is the point of the paper where the painter's origin lies.
    void paintPage(QPainter& painter, int number, QPointF originMm);

    QString m_title;
    SummaryTree m_tree;
    // The nodes in the order printed, the total last.
    std::vector<int> m_lines;
    std::vector<SummaryPageLines> m_pages;
    std::unique_ptr<QChart> m_chart;
};

} // namespace quillet
