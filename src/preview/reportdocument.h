#pragma once

#include "output/printlayout.h"
#include "preview/previewdocument.h"

#include <QCache>

#include <functional>

namespace quillet {

class TfrmPrint;

// A report's printed pages in the preview. Each page is laid out once and kept
// while it is shown at several zooms, so it keeps the moment it was produced.
class ReportDocument : public PreviewDocument
{
public:
    using PageLayouter = std::function<Page(int number)>;

    explicit ReportDocument(TfrmPrint& form);
    // 'layoutPage' in place of the form's own, for watching when pages are laid out.
    ReportDocument(TfrmPrint& form, PageLayouter layoutPage);

    QString title() const override;
    int pageCount() const override;
    void paintSheet(QPainter& painter, int number) override;
    int render(QPagedPaintDevice& device, int firstPage, int lastPage) override;

private:
    const Page& layout(int number);

    TfrmPrint& m_form;
    PageLayouter m_layoutPage;
    QCache<int, Page> m_layouts;
};

} // namespace quillet
