/*
 * Points a PDF writer at the device, sets it up and lets the document paint itself.
 */
#include "preview/documentpdf.h"

#include "output/pdfwriter.h"
#include "preview/previewdocument.h"

#include <QPdfWriter>

namespace quillet {

int WriteDocumentPdf(PreviewDocument& document, QIODevice& device)
{
    QPdfWriter pdf(&device);
    SetUpPdfWriter(pdf, document.title());
    return document.render(pdf, 1, 0);
}

} // namespace quillet
