#pragma once

#include "preview/keptpages.h"
#include "preview/previewdocument.h"

namespace quillet {

class TfrmPrint;

// A report's printed pages in the preview. Each page is laid out once and kept
// while it is shown at several zooms, so it keeps the moment it was produced.
class ReportDocument : public PreviewDocument
{
public:
    using PageLayouter = KeptPages::PageLayouter;

    explicit ReportDocument(TfrmPrint& form);
    // 'layoutPage' in place of the form's own, for watching when pages are laid out.
    ReportDocument(TfrmPrint& form, PageLayouter layoutPage);

    QString title() const override;
    int pageCount() const override;
    void paintSheet(QPainter& painter, int number) override;
    int render(QPagedPaintDevice& device, int firstPage, int lastPage) override;

private:
    TfrmPrint& m_form;
    KeptPages m_pages;
};

} // namespace quillet
