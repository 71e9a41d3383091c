/*
 * Writes the report's printed pages to a PDF file and makes up the line at their foot. WritePdf
 * sets up a PDF writer, lets the form render into it, and tells SaveFile whether all the pages
 * came out. The form must have been prepared before, since the rows and texts it renders are bound
 * there.
 */
#include "output/pdfexport.h"

#include "output/print.h"
#include "output/printpainter.h"
#include "output/printtemplate.h"
#include "output/reportsubject.h"
#include "output/savefile.h"
#include "report/reportcolumns.h"
#include "text/utf8.h"

#include <QCoreApplication>
#include <QPdfWriter>

namespace quillet {

namespace {

// A bare ampersand or less-than sign in a title would make the metadata malformed XML.
QString XmlEscaped(const std::string& text)
{
    return ToQString(text).toHtmlEscaped();
}

// Title and subject where PDF readers look for them besides the title.
QByteArray XmpMetadata(const PdfDocument& document)
{
    // Both texts go in by one arg() call, so a "%2" within the title stays as it is instead of
    // taking the subject.
    const QString xmp = QStringLiteral(R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/">
<dc:title><rdf:Alt><rdf:li xml:lang="x-default">%1</rdf:li></rdf:Alt></dc:title>
<dc:description><rdf:Alt><rdf:li xml:lang="x-default">%2</rdf:li></rdf:Alt></dc:description>
</rdf:Description>
</rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)")
                            .arg(XmlEscaped(document.title), XmlEscaped(document.subject));
    return xmp.toUtf8();
}

// Cuts after 'limit' characters, not inside a UTF-8 character.
std::string Shortened(const std::string& text, std::size_t limit)
{
    const QString whole = ToQString(text);
    if (static_cast<std::size_t>(whole.size()) <= limit)
        return text;
    // The three dots count towards the limit: with a limit of 10, a text of 12 characters keeps
    // its first 7.
    return whole.left(static_cast<qsizetype>(limit) - 3).toStdString() + "...";
}

} // namespace

std::string ReportFootnote(const std::vector<std::string>& accounts, const std::string& filter,
                           const std::string& search, RowOrder order)
{
    const std::string subject = ReportSubject(accounts, filter, search);
    if (order.isNone())
        return Shortened(subject, FootnoteCharacters);
    const std::string sorted = "; Sorted by " + std::string(ReportColumns::HeaderTexts.at(order.column)) +
                               (order.descending ? ", descending" : ", ascending");
    // The order's text is taken off the limit first, so a long subject gives way to it.
    return Shortened(subject, FootnoteCharacters - sorted.size()) + sorted;
}

int WritePdf(TfrmPrint& form, const std::string& path, const PdfDocument& document)
{
    int pages = 0;
    const bool saved = SaveFile(path, [&](QIODevice& file) {
        {
            // The writer lives only in this block, so it is gone before SaveFile learns the
            // result.
            QPdfWriter writer(&file);
            writer.setTitle(ToQString(document.title));
            // The program, as a workbook names it.
            writer.setCreator(QCoreApplication::applicationName());
            writer.setDocumentXmpMetadata(XmpMetadata(document));
            SetReportPageLayout(writer);
            pages = form.Render(writer);
        }
        // Fewer pages when the user stopped the production.
        return pages > 0 && pages >= form.pageCount();
    });
    return saved ? pages : 0;
}

} // namespace quillet
