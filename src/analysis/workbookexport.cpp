/*
 * Builds the functions that save a report or a summary as a workbook. The two report-based
 * builders make their sheet and About data at once and hand them to WorkbookWriter, whose returned
 * function writes on a worker thread while the calling thread waits in WorkWait.
 */
#include "analysis/workbookexport.h"

#include "analysis/reportabout.h"
#include "analysis/summaryworkbook.h"
#include "output/printtemplate.h"
#include "report/qvreport.h"
#include "report/workwait.h"
#include "spreadsheet/transactionssheet.h"
#include "spreadsheet/writeworkbook.h"
#include "text/moneytext.h"

#include <exception>
#include <thread>

namespace quillet {

FileWriter WorkbookWriter(std::shared_ptr<const SheetWriter> sheet, WorkbookAbout about)
{
    return [sheet = std::move(sheet), about = std::move(about)](QIODevice& device) {
        std::atomic<bool> stop = false;
        bool kept = false;
        std::exception_ptr failure;
        WorkWait wait;
        std::thread worker([&] {
            try {
                kept = WriteWorkbook({sheet.get()}, about, device, stop);
            } catch (...) {
                // An exception leaving the thread's function would end the program, so it is kept
                // here and rethrown after the join.
                failure = std::current_exception();
            }
            // Reached after a failure too, so the waiting thread learns of the end either way.
            wait.finish();
        });
        wait.run([&stop] { stop = true; });
        // kept and failure may be read only after the join, which also keeps the captured locals
        // alive until the worker is done.
        worker.join();
        if (failure)
            std::rethrow_exception(failure);
        return kept;
    };
}

FileWriter ReportWorkbookWriter(const TQVReport& report)
{
    const std::string title = std::string(ReportTitle) + ", " + ShortDateText(report.FStartDate) + " - " +
                              ShortDateText(report.FEndDate);
    return WorkbookWriter(std::make_shared<TransactionsSheet>(report.Table()), AboutReport(report, title));
}

FileWriter SummaryWorkbookWriter(const TQVReport& report, const SummaryTree& tree,
                                 const std::vector<int>& order, std::string title)
{
    return WorkbookWriter(std::make_shared<SummarySheet>(SummarySheetOf(tree, order)),
                          AboutReport(report, std::move(title)));
}

} // namespace quillet
