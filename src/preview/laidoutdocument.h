#pragma once

#include "preview/keptpages.h"
#include "preview/previewdocument.h"

namespace quillet {

// Pages of the program's layout, as a grid's are, each laid out once while kept.
class LaidOutDocument : public PreviewDocument
{
public:
    using PageLayouter = KeptPages::PageLayouter;

    LaidOutDocument(QString title, int pageCount, PageLayouter layoutPage);

    QString title() const override { return m_title; }
    int pageCount() const override { return m_pageCount; }
    void paintSheet(QPainter& painter, int number) override;
    int render(QPagedPaintDevice& device, int firstPage, int lastPage) override;

private:
    QString m_title;
    int m_pageCount;
    KeptPages m_pages;
};

} // namespace quillet
