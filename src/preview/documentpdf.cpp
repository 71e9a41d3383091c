#include "preview/documentpdf.h"

#include "output/printpainter.h"
#include "preview/previewdocument.h"
#include "ui/apptitle.h"

#include <QPdfWriter>

namespace quillet {

int WriteDocumentPdf(PreviewDocument& document, QIODevice& device)
{
    QPdfWriter pdf(&device);
    pdf.setTitle(document.title());
    pdf.setCreator(QString::fromLatin1(ApplicationTitle));
    SetReportPageLayout(pdf);
    return document.render(pdf, 1, 0);
}

} // namespace quillet
