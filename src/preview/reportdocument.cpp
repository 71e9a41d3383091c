/*
 * Offers a form's report as preview pages: layouts are computed per page and cached by number,
 * independent of zoom, while printing goes straight to the form. The form is held by reference and
 * must outlive the document.
 */
#include "preview/reportdocument.h"

#include "output/print.h"
#include "output/printpainter.h"

namespace quillet {

namespace {

// Laid-out pages are small; these cover a screenful at the smallest zoom.
constexpr qsizetype KeptLayouts = 64;

} // namespace

ReportDocument::ReportDocument(TfrmPrint& form)
    : ReportDocument(form, [&form](int number) { return form.page(number); })
{
}

ReportDocument::ReportDocument(TfrmPrint& form, PageLayouter layoutPage)
    : m_form(form), m_layoutPage(std::move(layoutPage)), m_layouts(KeptLayouts)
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
    PagePainter(painter, QPointF(0, 0)).paint(layout(number));
}

int ReportDocument::render(QPagedPaintDevice& device, int firstPage, int lastPage)
{
    return m_form.Render(device, firstPage, lastPage);
}

const Page& ReportDocument::layout(int number)
{
    if (const Page* kept = m_layouts.object(number))
        return *kept;
    m_layouts.insert(number, new Page(m_layoutPage(number)));
    // Each layout costs 1 against a limit of 64, so the one just inserted is present. The
    // reference lasts until a later insert evicts that page.
    return *m_layouts.object(number);
}

} // namespace quillet
