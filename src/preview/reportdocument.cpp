/*
 * Adapts a report form to the preview: single sheets are painted from pages kept after their
 * layout, while printing and saving go to the form's own Render.
 */
#include "preview/reportdocument.h"

#include "output/print.h"
#include "output/printpainter.h"

namespace quillet {

// The callback and m_form both refer to the caller's form.
ReportDocument::ReportDocument(TfrmPrint& form)
    : ReportDocument(form, [&form](int number) { return form.page(number); })
{
}

ReportDocument::ReportDocument(TfrmPrint& form, PageLayouter layoutPage)
    : m_form(form), m_pages(std::move(layoutPage))
{
}

QString ReportDocument::title() const
{
    return QString::fromLatin1(ReportTitle);
}

int ReportDocument::pageCount() const
{
    return m_form.pageCount();
}

void ReportDocument::paintSheet(QPainter& painter, int number)
{
    PagePainter(painter, QPointF(0, 0)).paint(m_pages.page(number));
}

int ReportDocument::render(QPagedPaintDevice& device, int firstPage, int lastPage)
{
    return m_form.Render(device, firstPage, lastPage);
}

} // namespace quillet
