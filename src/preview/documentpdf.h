#pragma once

class QIODevice;

namespace quillet {

class PreviewDocument;

// Writes every page of the document into the device as a PDF on the program's
// A4 landscape paper, titled as the document. Returns the pages written.
int WriteDocumentPdf(PreviewDocument& document, QIODevice& device);

} // namespace quillet
