#pragma once

#include "output/csvamounts.h"
#include "preview/laidoutdocument.h"
#include "ui/dialogs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quillet {

class LaidOutDocument;
class ReportData;
class ReportResult;
class SheetWriter;
class TQVReport;

// What a view of a report writes for each file type of its export.
struct ViewExport
{
    // The workbook's title.
    std::string title;
    std::function<std::shared_ptr<const SheetWriter>()> sheet;
    std::function<std::string(CsvAmounts amounts)> csv;
};

// The file dialog of a view's Export...: CSV files or a workbook, with the plain-number choice.
FileDialogRequest ViewExportDialog();
// The file dialog of a view's Save PDF....
FileDialogRequest ViewPdfDialog();

// Asks for a file and writes the view as CSV, or as a workbook of its sheet and
// the report's About sheet, as the dialog's file type, name and plain-number
// choice say (see ExportFileTypeOf); the choice is remembered in the request.
// Gives the path of the file saved, none when nothing was.
std::optional<std::string> SaveViewExport(FileDialogRequest& request, const ReportData& report,
                                          const ViewExport& view);

// The footer line of a view's pages: the report's accounts, filter and search,
// and what the result's currencies need said.
std::string ViewPagesFootnote(const TQVReport& report, const ReportResult& result);

// Pages laid out one at a time when asked for, as a document for the preview or a PDF file.
template <typename Printout>
std::unique_ptr<LaidOutDocument> PrintoutDocument(const std::string& title,
                                                  std::shared_ptr<const Printout> pages);

// Asks for a PDF file and writes the document made for it there. Gives the
// path of the file saved, none when nothing was.
std::optional<std::string> SaveViewPdf(FileDialogRequest& request,
                                       const std::function<std::unique_ptr<LaidOutDocument>()>& document);

template <typename Printout>
std::unique_ptr<LaidOutDocument> PrintoutDocument(const std::string& title,
                                                  std::shared_ptr<const Printout> pages)
{
    const int count = pages->pageCount();
    return std::make_unique<LaidOutDocument>(
        QString::fromStdString(title), count,
        [pages = std::move(pages)](int number) { return pages->page(number); });
}

} // namespace quillet
