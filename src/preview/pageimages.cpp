#include "preview/pageimages.h"

#include "output/printpainter.h"

#include <QPainter>

namespace quillet {

namespace {

constexpr double MmPerInch = 25.4;
// Laid-out pages are small; these cover a screenful at the smallest zoom.
constexpr qsizetype KeptLayouts = 64;

} // namespace

PageImages::PageImages(int pageCount, PageLayouter layoutPage, QSizeF paperSizeMm, qsizetype budgetBytes)
    : m_pageCount(pageCount), m_layoutPage(std::move(layoutPage)), m_paperSizeMm(paperSizeMm),
      m_layouts(KeptLayouts), m_images(budgetBytes)
{
}

void PageImages::setPaperSizeMm(QSizeF paperSizeMm)
{
    if (paperSizeMm == m_paperSizeMm)
        return;
    m_paperSizeMm = paperSizeMm;
    m_images.clear();
}

QSize PageImages::imageSize(int dpi) const
{
    return QSize(qRound(m_paperSizeMm.width() * dpi / MmPerInch),
                 qRound(m_paperSizeMm.height() * dpi / MmPerInch));
}

QImage PageImages::image(int number, int dpi)
{
    const std::pair key(number, dpi);
    if (const QImage* kept = m_images.object(key))
        return *kept;
    QImage image(imageSize(dpi), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi * 1000 / MmPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The image is the whole sheet, so its corner is the paper's.
        PagePainter(painter, QPointF(0, 0)).paint(layout(number));
    }
    // A page larger than the whole budget is shown but not kept.
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void PageImages::clear()
{
    m_images.clear();
    m_layouts.clear();
}

const Page& PageImages::layout(int number)
{
    if (const Page* kept = m_layouts.object(number))
        return *kept;
    m_layouts.insert(number, new Page(m_layoutPage(number)));
    return *m_layouts.object(number);
}

} // namespace quillet
