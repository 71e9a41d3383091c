#pragma once

#include "report/roworder.h"

#include <string>
#include <vector>

namespace quillet {

class ReportData;
class TfrmPrint;

// What a PDF of a report says about itself.
struct PdfDocument
{
    std::string title;
    std::string subject;
};

// The report's subject (ReportSubject) cut with "..." to the footnote's width,
// followed, when the rows are sorted, by "Sorted by PAYEE, ascending" (or
// "descending"), which is never cut.
std::string ReportFootnote(const std::vector<std::string>& accounts, const std::string& filter,
                           const std::string& search, RowOrder order = {});
// The footnote of the report's pages as it stands: its selected accounts, its
// filter and search, and its order where the pages list its rows.
enum class FootnoteOrder { Named, Left };
std::string ReportFootnote(const ReportData& report, FootnoteOrder order);

// Saves the pages the form has been prepared with (TfrmPrint::Prepare) as a
// PDF file through SaveFile, which says what it throws. Returns the pages
// written, 0 when the user stopped.
int WritePdf(TfrmPrint& form, const std::string& path, const PdfDocument& document);

} // namespace quillet
