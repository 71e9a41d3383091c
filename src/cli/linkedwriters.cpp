/*
 * Writes a report as a PDF or a workbook, and bundles both writers with a factory for the
 * application object that painting needs. WindowProgramOutput hands out the bundle; its writers
 * later come back inside an ExportSource and are called with a path. The PDF writer sets up the
 * print, prepares it and only then writes it, while progress goes to the source's callback.
 */
#include "cli/linkedwriters.h"

#include "cli/exportformats.h"
#include "output/pdfexport.h"
#include "output/print.h"
#include "output/printtemplate.h"
#include "output/savefile.h"
#include "report/readwait.h"
#include "report/reportdata.h"
#include "spreadsheet/workbookexport.h"

#include <QGuiApplication>

#include <algorithm>

namespace quillet {

namespace {

// Prints how far the pages have come, once per tenth of the rows.
class TenthsProgress : public PageProgress
{
public:
    // Counts at least one row, so that update does not divide by zero on an empty range.
    TenthsProgress(std::function<void(const std::string&)> report, std::size_t rows)
        : m_report(std::move(report)), m_rows(std::max<std::size_t>(rows, 1))
    {
    }

    bool update(std::size_t rowsPlaced) override
    {
        // Multiplies before the whole-number division: of 250 rows, 74 give 2 and 75 give 3, which
        // prints 30%. A jump from 2 to 5 prints only 50%, and 0% is not printed.
        const std::size_t tenths = rowsPlaced * 10 / m_rows;
        if (tenths > m_tenths) {
            m_tenths = tenths;
            m_report("Pages: " + std::to_string(tenths * 10) + "% of the rows placed");
        }
        return true;
    }

private:
    std::function<void(const std::string&)> m_report;
    std::size_t m_rows;
    std::size_t m_tenths = 0;
};

} // namespace

void WritePdfFile(const ExportSource& source, const std::string& path)
{
    ReportData& report = source.report;
    TfrmPrint print;
    if (source.clock)
        print.setClock(source.clock);
    if (source.progress)
        print.setProgress([&source](std::size_t firstRow, std::size_t endRow) {
            // Every range gets a counter of its own, so its percentages start afresh and are
            // measured against that range's rows.
            return std::make_unique<TenthsProgress>(source.progress, endRow - firstRow);
        });
    const ReportResult& result = *report.result();
    const std::string footnote = ReportFootnote(report, FootnoteOrder::Named);
    // Over several currencies the pages say so, and with each in its own show each amount so;
    // converted pages print the one total and say how it was converted.
    print.setCurrencies(report.result());
    print.setAddedColumn(report.result());
    print.Prepare(report.shownRows(), result.total(), result.startDate(), result.endDate(), footnote);
    WritePdf(
        print, path,
        {ReportTitleOfRange(result.startDate(), result.endDate()), print.texts().title + "; " + footnote});
}

void WriteWorkbookFile(const ExportSource& source, const std::string& path)
{
    // A named local, so that it outlives the writer that SaveFile runs.
    PlainReadWait wait;
    SaveFile(path, ReportWorkbookWriter(source.report, wait));
}

LinkedOutput WindowProgramOutput()
{
    // Filled by position: pages, then workbook. Both have the same signature, so swapping them
    // would compile. handOver stays empty, as this program has the writers.
    return {[](int& argc, char** argv) -> std::unique_ptr<QCoreApplication> {
                // Must come before the application is constructed, which is when Qt reads it; it
                // replaces a value already set.
                qputenv("QT_QPA_PLATFORM", "offscreen");
                // Qt keeps the reference to argc, so the caller's own variable is passed through
                // and must outlive the application.
                return std::make_unique<QGuiApplication>(argc, argv);
            },
            {WritePdfFile, WriteWorkbookFile}};
}

} // namespace quillet
