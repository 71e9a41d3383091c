/*
 * Runs WriteWorkbook on a second thread while the calling thread stays in the wait, and joins the
 * two before it gives back the result. The report variant only prepares the sheet, the title and
 * the About data and then takes the same path.
 */
#include "spreadsheet/workbookexport.h"

#include "output/printtemplate.h"
#include "report/readwait.h"
#include "report/reportdata.h"
#include "spreadsheet/reportabout.h"
#include "spreadsheet/transactionssheet.h"
#include "spreadsheet/writeworkbook.h"
#include "text/moneytext.h"

#include <exception>
#include <thread>

namespace quillet {

FileWriter WorkbookWriter(std::shared_ptr<const SheetWriter> sheet, WorkbookAbout about, ReadWait& wait)
{
    return [sheet = std::move(sheet), about = std::move(about), &wait](QIODevice& device) {
        std::atomic<bool> stop = false;
        bool kept = false;
        std::exception_ptr failure;
        std::thread worker([&] {
            try {
                kept = WriteWorkbook({sheet.get()}, about, device, stop);
            } catch (...) {
                // An exception leaving the thread function would end the process, so it is kept
                // and thrown again on the calling thread.
                failure = std::current_exception();
            }
            wait.finish();
        });
        wait.run([&stop] { stop = true; });
        // Before the join the worker may still be setting kept and failure, which it holds by
        // reference.
        worker.join();
        if (failure)
            std::rethrow_exception(failure);
        return kept;
    };
}

FileWriter ReportWorkbookWriter(const ReportData& report, ReadWait& wait)
{
    const std::shared_ptr<const ReportResult>& result = report.result();
    const std::string title = std::string(ReportTitle) + ", " + ShortDateText(result->startDate()) + " - " +
                              ShortDateText(result->endDate());
    return WorkbookWriter(std::make_shared<TransactionsSheet>(result), AboutReport(report, title), wait);
}

} // namespace quillet
