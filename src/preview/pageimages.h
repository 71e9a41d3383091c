#pragma once

#include <QCache>
#include <QImage>
#include <QSizeF>

#include <functional>
#include <utility>

class QPainter;

namespace quillet {

// Pages as images, made only when asked for: a page is painted when it is first
// shown, and a few recent ones are kept, so that a document of any length costs
// the memory of the pages on screen.
class PageImages
{
public:
    // Paints page 'number' (from 1) on a sheet whose corner is the painter's origin.
    using SheetPainter = std::function<void(QPainter& painter, int number)>;

    // Images kept for pages that scrolled away or were shown at another zoom.
    static constexpr qsizetype DefaultBudgetBytes = 48 * 1024 * 1024;

    PageImages(int pageCount, SheetPainter paintSheet, QSizeF paperSizeMm,
               qsizetype budgetBytes = DefaultBudgetBytes);

    int pageCount() const { return m_pageCount; }
    QSizeF paperSizeMm() const { return m_paperSizeMm; }
    // Another paper: the images kept so far no longer fit it.
    void setPaperSizeMm(QSizeF paperSizeMm);

    // Page 'number' (from 1) on its white paper at 'dpi' dots per inch.
    QImage image(int number, int dpi);
    // The pixel size of a page's image at 'dpi'.
    QSize imageSize(int dpi) const;

    qsizetype cachedBytes() const { return m_images.totalCost(); }
    // Lets go of every page kept.
    void clear();

private:
    int m_pageCount;
    SheetPainter m_paintSheet;
    QSizeF m_paperSizeMm;
    QCache<std::pair<int, int>, QImage> m_images;
};

} // namespace quillet
