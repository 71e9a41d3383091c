#pragma once

#include "output/printlayout.h"
#include "preview/previewdocument.h"

#include <functional>

namespace quillet {

// Pages of the program's layout, each laid out when it is shown, printed or
// saved, as a grid's are.
class LaidOutDocument : public PreviewDocument
{
public:
    using PageLayouter = std::function<Page(int number)>;

    LaidOutDocument(QString title, int pageCount, PageLayouter layoutPage);

    QString title() const override { return m_title; }
    int pageCount() const override { return m_pageCount; }
    void paintSheet(QPainter& painter, int number) override;
    int render(QPagedPaintDevice& device, int firstPage, int lastPage) override;

private:
    QString m_title;
    int m_pageCount;
    PageLayouter m_layoutPage;
};

} // namespace quillet
