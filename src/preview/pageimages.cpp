/*
 * Paints pages to images on demand and keeps them in a cost-limited cache keyed by page number and
 * dpi, so the same page at two zooms is two entries. The paper size is not part of the key, so a
 * change of it empties the cache.
 */
#include "preview/pageimages.h"

#include <QPainter>

namespace quillet {

namespace {

constexpr double MmPerInch = 25.4;

} // namespace

PageImages::PageImages(int pageCount, SheetPainter paintSheet, QSizeF paperSizeMm, qsizetype budgetBytes)
    : m_pageCount(pageCount), m_paintSheet(std::move(paintSheet)), m_paperSizeMm(paperSizeMm),
      m_images(budgetBytes)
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
    // A 297 mm side at 96 dpi is about 1122.5 pixels and rounds to 1123.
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
        // The painter has to end before the image is copied and returned.
        QPainter painter(&image);
        m_paintSheet(painter, number);
    }
    // A page larger than the whole budget is shown but not kept.
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void PageImages::clear()
{
    m_images.clear();
}

} // namespace quillet
