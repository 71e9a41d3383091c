#pragma once

class QPdfWriter;
class QString;

namespace quillet {

// Sets up a PDF writer for pages of this program: the document's title, the
// program as its creator, and the report's page layout.
void SetUpPdfWriter(QPdfWriter& writer, const QString& title);

} // namespace quillet
