/*
 * Draws laid-out pages through a QPainter, turning paper positions in hundredths of a millimetre
 * into device coordinates. paint goes through a page's bands and each band through its items; an
 * item finds its font, gets its lines, then has its box filled and its text and frame drawn.
 * Widths and line heights stay in millimetres until device() converts them, so fitting and placing
 * work in one unit. Fonts and measured widths are kept in the painter object between items. The
 * origin given to the constructor must match the device's page layout, or everything is shifted.
 */
#include "output/printpainter.h"

#include "output/printtextfit.h"
#include "text/onelinetext.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillet {

namespace {

// Bounds the memory of a report whose texts hardly repeat, such as a notes column.
constexpr qsizetype MaxCachedWidths = 4096;

// A money text too long for its box is drawn no smaller than this.
constexpr double SmallestPoints = 2.0;

// Mm100 counts hundredths of a millimetre, so a band height of 529 becomes 5.29 mm.
constexpr double mm(Mm100 length)
{
    return length / 100.0;
}

QColor colour(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Text inside a top or left frame line starts a little further in.
double indentLeft(const TemplateItem& design)
{
    return (design.frames & FrameLeft) ? mm(FramedTextIndent) : 0.0;
}

// This both lowers the first line and shortens the room for lines, so lines() and paintItem must
// use the same value or the last line could run past the box.
double indentTop(const TemplateItem& design)
{
    return (design.frames & FrameTop) ? mm(FramedTextIndent) : 0.0;
}

} // namespace

QPageLayout ReportPageLayout()
{
    const double margin = mm(PageMargin);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

void SetReportPageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(ReportPageLayout());
}

QPointF PaintOriginMm(const QPagedPaintDevice& device)
{
    return device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
}

QFont ReportFont(const PrintFont& font)
{
    // The template names the fonts of another system; these are their installed stand-ins.
    const char* family =
        std::strcmp(font.family, "Lucida Console") == 0 ? "DejaVu Sans Mono" : "Liberation Mono";
    QFont result(QString::fromLatin1(family));
    result.setStyleHint(QFont::TypeWriter);
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    return result;
}

PagePainter::PagePainter(QPainter& painter, QPointF originMm)
    : m_painter(painter), m_origin(originMm), m_xPerMm(painter.device()->logicalDpiX() / 25.4),
      m_yPerMm(painter.device()->logicalDpiY() / 25.4)
{
}

// Matches on family, size and weight, so items of equal design share one entry and its cached
// widths. A new entry is measured against the painter's device, since the metrics depend on its
// resolution.
PagePainter::Font& PagePainter::font(const PrintFont& design)
{
    for (Font& known : m_fonts)
        if (std::strcmp(known.design.family, design.family) == 0 && known.design.points == design.points &&
            known.design.bold == design.bold)
            return known;
    const QFont font = ReportFont(design);
    const QFontMetricsF metrics(font, m_painter.device());
    return m_fonts.emplace_back(Font{design, font, metrics, metrics.height() / m_yPerMm, {}});
}

double PagePainter::widthMm(Font& font, const QString& text)
{
    const auto known = font.widthsMm.constFind(text);
    if (known != font.widthsMm.constEnd())
        return *known;
    // A full cache is emptied whole; widths still in use are simply measured again.
    if (font.widthsMm.size() >= MaxCachedWidths)
        font.widthsMm.clear();
    const double width = font.metrics.horizontalAdvance(text) / m_xPerMm;
    font.widthsMm.insert(text, width);
    return width;
}

// Shifts to the painter's origin before scaling: with the origin at 10 mm, a box at 10.53 mm
// starts 0.53 mm into the paint area.
QRectF PagePainter::device(double left, double top, double width, double height) const
{
    return QRectF((left - m_origin.x()) * m_xPerMm, (top - m_origin.y()) * m_yPerMm, width * m_xPerMm,
                  height * m_yPerMm);
}

// Frame lines lie inside the box's edges and are never thinner than a device pixel.
void PagePainter::frame(const QRectF& box, unsigned sides, Rgb rgb)
{
    const double x = std::max(1.0, FrameLineMm * m_xPerMm);
    const double y = std::max(1.0, FrameLineMm * m_yPerMm);
    const QColor c = colour(rgb);
    if (sides & FrameLeft)
        m_painter.fillRect(QRectF(box.left(), box.top(), x, box.height()), c);
    if (sides & FrameTop)
        m_painter.fillRect(QRectF(box.left(), box.top(), box.width(), y), c);
    if (sides & FrameRight)
        m_painter.fillRect(QRectF(box.right() - x, box.top(), x, box.height()), c);
    if (sides & FrameBottom)
        m_painter.fillRect(QRectF(box.left(), box.bottom() - y, box.width(), y), c);
}

void PagePainter::paint(const Page& page)
{
    for (const PlacedBand& band : page.bands)
        paintBand(band);
    // The page frame comes after the bands, because their fills start at the same left margin and
    // would cover its line.
    const Mm100 printableWidth = PaperWidth - 2 * PageMargin;
    const Mm100 printableHeight = PaperHeight - 2 * PageMargin;
    frame(device(mm(PageMargin), mm(PageMargin), mm(printableWidth), mm(printableHeight)),
          FrameLeft | FrameTop | FrameRight | FrameBottom, Silver);
}

void PagePainter::paintBand(const PlacedBand& band)
{
    const QRectF box = device(mm(PageMargin), mm(band.top), mm(BandWidth), mm(band.design->height));
    m_painter.fillRect(box, colour(band.design->fill));
    for (const PlacedItem& item : band.items)
        paintItem(item);
    // Drawn last, since opaque items fill their boxes white and could cover the band's line.
    frame(box, band.design->frame, Silver);
}

QStringList PagePainter::lines(const PlacedItem& item)
{
    const TemplateItem& design = *item.design;
    if (design.growing || ShowsMoney(design))
        return {QString::fromUtf8(item.text)};
    // A text of several lines, such as a note, is printed as one, so that no
    // line is lost and every row keeps its height.
    const QString text = OneLineText(QString::fromUtf8(item.text));
    Font& f = font(design.font);
    // Only whole lines count: a 4.50 mm cell with 3.2 mm lines gives 1.4, so one line. The tiny
    // addition keeps a quotient that rounding left just under a whole number from losing a line.
    const int maxLines =
        static_cast<int>(std::floor((mm(item.height) - indentTop(design)) / f.heightMm + 1e-9));
    return WrapText(text, mm(item.width) - indentLeft(design), maxLines,
                    [&](const QString& s) { return widthMm(f, s); });
}

// Scales the size by the ratio of room to width, then measures again, as widths need not shrink in
// exact proportion. A text of 25 mm at 8 points with 20 mm of room is tried at 6.4 points. Each
// round takes off at least 0.1 point until the lower limit, so the loop ends; at that limit the
// text may still be too wide.
QFont PagePainter::fittingFont(const Font& f, const QString& text, double availableMm, double& widthMm) const
{
    QFont smaller = f.font;
    double points = f.font.pointSizeF();
    while (widthMm > availableMm && points > SmallestPoints) {
        points = std::max(SmallestPoints, std::min(points - 0.1, points * availableMm / widthMm));
        smaller.setPointSizeF(points);
        widthMm = QFontMetricsF(smaller, m_painter.device()).horizontalAdvance(text) / m_xPerMm;
    }
    return smaller;
}

void PagePainter::paintItem(const PlacedItem& item)
{
    const TemplateItem& design = *item.design;
    Font& f = font(design.font);
    const QStringList shown = lines(item);

    double left = mm(item.left);
    double width = mm(item.width);
    if (design.growing) {
        // The layout leaves a growing item's width open, so it is measured here. With right
        // alignment the anchored edge is the right one: an edge at 200 mm and a 12 mm text give a
        // box from 188 to 200 mm.
        width = widthMm(f, shown.value(0));
        if (design.align == Align::Right)
            left -= width;
    }
    const double top = mm(item.top);
    const QRectF box = device(left, top, width, mm(item.height));
    if (design.opaque)
        m_painter.fillRect(box, Qt::white);

    const double textLeft = left + indentLeft(design);
    const double textWidth = width - indentLeft(design);
    if (m_painterFont != &f) {
        m_painter.setFont(f.font);
        m_painterFont = &f;
    }
    m_painter.setPen(colour(item.colour));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        double lineWidth = widthMm(f, shown[i]);
        // Money is never broken: a text wider than its box is drawn smaller, on the same baseline.
        if (lineWidth > textWidth && ShowsMoney(design)) {
            m_painter.setFont(fittingFont(f, shown[i], textWidth, lineWidth));
            // The painter now holds a font that m_fonts does not, so forgetting it makes the next
            // item set its own font again.
            m_painterFont = nullptr;
        }
        // Right alignment ends at the box's edge, while centring uses the room after the indent: a
        // 10 mm text in 18 mm of room starts 4 mm past textLeft.
        double x = textLeft;
        if (design.align == Align::Right)
            x = left + width - lineWidth;
        else if (design.align == Align::Centre)
            x = textLeft + (textWidth - lineWidth) / 2;
        // drawText takes a point on the baseline, hence the added ascent. It comes from the
        // full-size font even for shrunken money, which keeps the baseline level.
        const QRectF line = device(x, top + indentTop(design) + i * f.heightMm, lineWidth, f.heightMm);
        m_painter.drawText(QPointF(line.left(), line.top() + f.metrics.ascent()), shown[i]);
    }
    frame(box, design.frames, design.frameColour);
}

} // namespace quillet
