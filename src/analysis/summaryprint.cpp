/*
 * Lays a summary out on landscape pages of fixed measures and paints them. The constructor settles
 * the lines and their split into pages once; paintSheet and render then both go through paintPage
 * and differ in where they say the painter's origin lies. Positions are millimetres from the
 * corner of the printable area until box turns them into device units. The split and the painting
 * rely on the same heights, so these must change together.
 */
#include "analysis/summaryprint.h"

#include "analysis/summarymodel.h"
#include "output/printpainter.h"
#include "summary/summarytree.h"
#include "text/utf8.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace quillet {

namespace {

// Millimetres inside the printable area of 277 x 190 mm, which lies within the paper's margins.
constexpr double PageWidth = 277.0;
constexpr double PageHeight = 190.0;
constexpr double TitleHeight = 10.0;
constexpr double ChartHeight = 88.0;
constexpr double LineHeight = 5.0;
constexpr double IndentPerLevel = 5.0;
constexpr double TextInset = 1.0;
// The group column, then count, money in, money out and net.
constexpr double ColumnWidths[] = {117.0, 25.0, 45.0, 45.0, 45.0};
// The chart is laid out at this size in its own pixels and scaled into its box.
constexpr double ChartPixelsPerMm = 4.0;

// Rounds down to whole lines: below 98 mm there are 92 mm, which hold 18 lines, or 17 without the
// titles. There must be room for at least one line, since the unsigned result would wrap below
// zero.
std::size_t LinesBelow(double top)
{
    // One line goes to the column titles.
    return static_cast<std::size_t>((PageHeight - top) / LineHeight) - 1;
}

std::size_t FirstPageLines()
{
    return LinesBelow(TitleHeight + ChartHeight);
}

std::size_t LaterPageLines()
{
    return LinesBelow(TitleHeight);
}

class SummaryPainter
{
public:
    // The horizontal resolution gives the scale for both axes: at 254 dpi a millimetre is 10
    // units. A painter whose origin already lies at the printable area's corner gets an offset of
    // zero.
    SummaryPainter(QPainter& painter, QPointF originMm)
        : m_painter(painter), m_scale(painter.device()->logicalDpiX() / 25.4),
          m_corner(ReportPageLayout().paintRect(QPageLayout::Millimeter).topLeft() - originMm)
    {
        m_font = QFont(QStringLiteral("DejaVu Sans"));
        m_font.setPointSizeF(8);
        m_painter.setFont(m_font);
    }

    QRectF box(double left, double top, double width, double height) const
    {
        return {(m_corner.x() + left) * m_scale, (m_corner.y() + top) * m_scale, width * m_scale,
                height * m_scale};
    }

    void text(const QRectF& box, const QString& text, Qt::Alignment alignment, bool bold = false)
    {
        QFont font = m_font;
        font.setBold(bold);
        m_painter.setFont(font);
        m_painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    void title(const QString& title, int page, int pages)
    {
        const QRectF line = box(0, 0, PageWidth, TitleHeight - 2);
        QFont font = m_font;
        font.setPointSizeF(11);
        font.setBold(true);
        m_painter.setFont(font);
        m_painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
        text(line, QStringLiteral("%1 of %2").arg(page).arg(pages), Qt::AlignRight);
    }

    void chart(QChart& chart)
    {
        QGraphicsScene scene;
        scene.addItem(&chart);
        // At 4 pixels per millimetre the chart becomes 1108 by 344 pixels, the proportions of its
        // 277 by 86 mm box, so it is scaled evenly.
        chart.resize(PageWidth * ChartPixelsPerMm, (ChartHeight - 2) * ChartPixelsPerMm);
        scene.render(&m_painter, box(0, TitleHeight, PageWidth, ChartHeight - 2), chart.rect());
        // A scene deletes the items it still holds when it is destroyed; the chart belongs to the
        // printout, which may paint the first page again.
        scene.removeItem(&chart);
    }

    void row(double top, const std::array<QString, SummaryModel::ColumnCount>& cells, double indent,
             bool bold, bool shaded)
    {
        if (shaded)
            m_painter.fillRect(box(0, top, PageWidth, LineHeight), QColor(238, 238, 238));
        double left = 0;
        for (int column = 0; column < SummaryModel::ColumnCount; ++column) {
            const double width = ColumnWidths[column];
            const double inset = TextInset + (column == 0 ? indent : 0);
            text(box(left + inset, top, width - 2 * TextInset - (column == 0 ? indent : 0), LineHeight),
                 cells[static_cast<std::size_t>(column)], column == 0 ? Qt::AlignLeft : Qt::AlignRight, bold);
            left += width;
        }
        m_painter.setPen(QColor(192, 192, 192));
        m_painter.drawLine(box(0, top + LineHeight, PageWidth, 0).topLeft(),
                           box(0, top + LineHeight, PageWidth, 0).topRight());
        // Text is drawn with the current pen, so the grey of the rule must not stay for the next
        // row.
        m_painter.setPen(Qt::black);
    }

private:
    QPainter& m_painter;
    double m_scale;
    // The printable area's corner from the painter's origin.
    QPointF m_corner;
    QFont m_font;
};

// Counts the ancestors below the root: a top group has depth 0 and its child 1, which paintPage
// indents by 0 and 5 mm.
int Depth(const SummaryTree& tree, int node)
{
    int depth = 0;
    for (int id = tree.node(node).parent; id > SummaryTree::Root; id = tree.node(id).parent)
        ++depth;
    return depth;
}

} // namespace

std::vector<SummaryPageLines> SummaryPages(std::size_t lineCount)
{
    std::vector<SummaryPageLines> pages{{0, std::min(lineCount, FirstPageLines())}};
    while (pages.back().first + pages.back().count < lineCount) {
        const std::size_t first = pages.back().first + pages.back().count;
        pages.push_back({first, std::min(lineCount - first, LaterPageLines())});
    }
    return pages;
}

SummaryPrintout::SummaryPrintout(QString title, SummaryTree tree, std::vector<int> order,
                                 std::unique_ptr<QChart> chart)
    : m_title(std::move(title)), m_tree(std::move(tree)), m_lines(std::move(order)), m_chart(std::move(chart))
{
    // The total has to join the list before the split, or no page would hold it.
    if (m_tree.hasTotal())
        m_lines.push_back(SummaryTree::Root);
    m_pages = SummaryPages(m_lines.size());
}

// Defined here because deleting the chart needs the complete QChart, which the header only
// declares.
SummaryPrintout::~SummaryPrintout() = default;

int SummaryPrintout::pageCount() const
{
    return static_cast<int>(m_pages.size());
}

void SummaryPrintout::paintSheet(QPainter& painter, int number)
{
    paintPage(painter, number, QPointF(0, 0));
}

int SummaryPrintout::render(QPagedPaintDevice& device, int firstPage, int lastPage)
{
    // Pages count from 1; a last page of 0 means up to the end, and one beyond the end is cut back
    // to it.
    const int last = lastPage == 0 ? pageCount() : std::min(lastPage, pageCount());
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    int painted = 0;
    for (int number = firstPage; number <= last; ++number, ++painted) {
        if (number > firstPage)
            device.newPage();
        paintPage(painter, number, PaintOriginMm(device));
    }
    return painted;
}

void SummaryPrintout::paintPage(QPainter& painter, int number, QPointF originMm)
{
    const SummaryPageLines& page = m_pages[static_cast<std::size_t>(number - 1)];
    SummaryPainter paint(painter, originMm);
    paint.title(m_title, number, pageCount());
    // On the first page the titles stand at 98 mm and 17 full lines end at 188; on later pages
    // they stand at 10 mm and 35 lines end at exactly 190.
    double top = TitleHeight;
    if (number == 1) {
        paint.chart(*m_chart);
        top += ChartHeight;
    }
    std::array<QString, SummaryModel::ColumnCount> cells;
    for (int column = 0; column < SummaryModel::ColumnCount; ++column)
        cells[static_cast<std::size_t>(column)] = SummaryModel::columnTitle(m_tree, column);
    paint.row(top, cells, 0, true, true);
    top += LineHeight;
    for (std::size_t line = page.first; line < page.first + page.count; ++line) {
        const int node = m_lines[line];
        cells[0] = ToQString(SummaryGroupText(m_tree, node));
        for (int column = SummaryModel::CountColumn; column < SummaryModel::ColumnCount; ++column)
            cells[static_cast<std::size_t>(column)] = ToQString(SummaryValueText(m_tree.node(node), column));
        const bool total = node == SummaryTree::Root;
        paint.row(top, cells, total ? 0 : Depth(m_tree, node) * IndentPerLevel, total, total);
        top += LineHeight;
    }
}

} // namespace quillet
