#pragma once

#include "output/printlayout.h"
#include "preview/previewdocument.h"

#include <vector>

namespace quillet {

// Pages laid out in full beforehand, as a grid's are: shown, printed and saved as they are.
class LaidOutDocument : public PreviewDocument
{
public:
    LaidOutDocument(QString title, std::vector<Page> pages);

    const std::vector<Page>& pages() const { return m_pages; }

    QString title() const override { return m_title; }
    int pageCount() const override;
    void paintSheet(QPainter& painter, int number) override;
    int render(QPagedPaintDevice& device, int firstPage, int lastPage) override;

private:
    QString m_title;
    std::vector<Page> m_pages;
};

} // namespace quillet
