/*
 * Saves an analysis view as CSV, workbook or PDF. Both save functions hand SaveChosenFile a
 * callback that writes the content to the file it is given, and return its result. The dialog
 * requests made here are kept by the caller and passed in again by reference.
 */
#include "analysis/viewexport.h"

#include "analysis/chosenfile.h"
#include "output/exportfiletypes.h"
#include "output/pdfexport.h"
#include "output/printtemplate.h"
#include "preview/documentpdf.h"
#include "report/currencynotice.h"
#include "report/reportresult.h"
#include "reportview/qvreport.h"
#include "reportview/workwait.h"
#include "spreadsheet/reportabout.h"
#include "spreadsheet/workbookexport.h"

#include <QIODevice>

namespace quillet {

std::optional<std::string> SaveViewExport(FileDialogRequest& request, const ReportData& report,
                                          const ViewExport& view)
{
    return SaveChosenFile(request, [&](QIODevice& file, const std::string& path) {
        // The request is read inside the callback, so the type follows the filter and option it
        // holds by then, not those at the call. Only the content for that type is built, the sheet
        // or the CSV text.
        const ExportFileType type = ExportFileTypeOf(request.filterIndex, path, request.optionChecked);
        if (type == ExportFileType::Workbook) {
            WorkWait wait;
            return WorkbookWriter(view.sheet(), AboutReport(report, view.title), wait)(file);
        }
        file.write(QByteArray::fromStdString(view.csv(CsvAmountsOf(type))));
        return true;
    });
}

FileDialogRequest ViewExportDialog()
{
    FileDialogRequest request;
    request.filters = ExportFilters();
    request.option = PlainNumbersOption;
    request.defaultSuffix = "csv";
    return request;
}

FileDialogRequest ViewPdfDialog()
{
    FileDialogRequest request;
    request.filters = {{"PDF files (*.pdf)", "*.pdf"}};
    request.defaultSuffix = "pdf";
    return request;
}

std::string ViewPagesFootnote(const TQVReport& report, const ReportResult& result)
{
    return FootnoteWithNotice(ReportFootnote(SelectedAccountNames(report.data().accounts()),
                                             report.data().filterDescription(), report.searchText()),
                              NoticeOf(result), FootnoteCharacters);
}

std::optional<std::string> SaveViewPdf(FileDialogRequest& request,
                                       const std::function<std::unique_ptr<LaidOutDocument>()>& document)
{
    return SaveChosenFile(request, [&](QIODevice& file, const std::string&) {
        // The document is laid out only once there is a file to write, and the temporary pointer
        // keeps it alive until the write has returned.
        WriteDocumentPdf(*document(), file);
        return true;
    });
}

} // namespace quillet
