#pragma once

#include "output/printlayout.h"

#include <QCache>
#include <QImage>
#include <QSizeF>

#include <functional>
#include <utility>

namespace quillet {

// Pages of a report as images, made only when asked for: a page is laid out and
// painted when it is first shown, and a few recent ones are kept, so that a
// report of any length costs the memory of the pages on screen.
class PageImages
{
public:
    using PageLayouter = std::function<Page(int number)>;

    // Images kept for pages that scrolled away or were shown at another zoom.
    static constexpr qsizetype DefaultBudgetBytes = 48 * 1024 * 1024;

    PageImages(int pageCount, PageLayouter layoutPage, QSizeF paperSizeMm,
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
    const Page& layout(int number);

    int m_pageCount;
    PageLayouter m_layoutPage;
    QSizeF m_paperSizeMm;
    // A laid-out page keeps the moment it was produced while it is shown at several zooms.
    QCache<int, Page> m_layouts;
    QCache<std::pair<int, int>, QImage> m_images;
};

} // namespace quillet
