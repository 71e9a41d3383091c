#pragma once

#include "output/printlayout.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <deque>

class QPagedPaintDevice;
class QPainter;

namespace quillet {

// A4 landscape with 10 mm margins on every side.
QPageLayout ReportPageLayout();
void SetReportPageLayout(QPagedPaintDevice& device);
// Where a painter's origin lies on the paper of a paged device, in millimetres.
QPointF PaintOriginMm(const QPagedPaintDevice& device);

// The installed font that stands for a template font; Cyrillic letters included.
QFont ReportFont(const PrintFont& font);

// Draws laid-out pages with an active painter, at the resolution of its device.
class PagePainter
{
public:
    // 'originMm' is the point of the paper where the painter's origin lies.
    PagePainter(QPainter& painter, QPointF originMm);
    // Draws on the current sheet; the caller starts new sheets.
    void paint(const Page& page);
    // The lines of an item's text that are drawn: the whole text of a growing item
    // and of a money item, or as many wrapped lines as fit whole into a fixed item's box.
    QStringList lines(const PlacedItem& item);

private:
    struct Font
    {
        PrintFont design;
        QFont font;
        QFontMetricsF metrics;
        double heightMm;
        // Shaping a text is most of the painting: dates, codes, accounts and
        // categories repeat row after row, and each text is both fitted and drawn.
        QHash<QString, double> widthsMm;
    };

    Font& font(const PrintFont& design);
    double widthMm(Font& font, const QString& text);
    // The font, made smaller, in which 'text' of 'widthMm' fits 'availableMm'; updates 'widthMm'.
    QFont fittingFont(const Font& font, const QString& text, double availableMm, double& widthMm) const;
    QRectF device(double left, double top, double width, double height) const;
    void frame(const QRectF& box, unsigned sides, Rgb colour);
    void paintBand(const PlacedBand& band);
    void paintItem(const PlacedItem& item);

    QPainter& m_painter;
    QPointF m_origin;
    double m_xPerMm;
    double m_yPerMm;
    // Few fonts, and a reference to one stays valid as others are added.
    std::deque<Font> m_fonts;
    // The painter's font, so that an unchanged one is not set again for every item.
    const Font* m_painterFont = nullptr;
};

} // namespace quillet
