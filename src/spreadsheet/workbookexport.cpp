/*
 * Turns sheets into a writer function that fills a device later, when it is called. The call
 * starts a worker thread that writes the workbook, while the calling thread stays in the wait
 * until the worker reports its end or the user cancels. The two threads share a stop flag, a
 * result and a stored exception, all locals of the call.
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
    return WorkbookWriter(std::vector<std::shared_ptr<const SheetWriter>>{std::move(sheet)}, std::move(about),
                          wait);
}

FileWriter WorkbookWriter(std::vector<std::shared_ptr<const SheetWriter>> sheets, WorkbookAbout about,
                          ReadWait& wait)
{
    return [sheets = std::move(sheets), about = std::move(about), &wait](QIODevice& device) {
        std::atomic<bool> stop = false;
        bool kept = false;
        // An exception that left the thread's function would end the program, so it is carried
        // over and thrown again on the calling thread.
        std::exception_ptr failure;
        std::thread worker([&] {
            try {
                std::vector<const SheetWriter*> written;
                for (const std::shared_ptr<const SheetWriter>& sheet : sheets)
                    written.push_back(sheet.get());
                kept = WriteWorkbook(written, about, device, stop);
            } catch (...) {
                failure = std::current_exception();
            }
            // Comes after the catch, so that a failed write ends the wait too.
            wait.finish();
        });
        wait.run([&stop] { stop = true; });
        // The worker uses this call's locals by reference, and kept and failure may be read only
        // once it has ended.
        worker.join();
        if (failure)
            std::rethrow_exception(failure);
        return kept;
    };
}

FileWriter ReportWorkbookWriter(const ReportData& report, ReadWait& wait,
                                std::shared_ptr<const SheetWriter> beside)
{
    const std::shared_ptr<const ReportResult>& result = report.result();
    const std::string title = ReportTitleOfRange(result->startDate(), result->endDate());
    std::vector<std::shared_ptr<const SheetWriter>> sheets{std::make_shared<TransactionsSheet>(result)};
    if (beside)
        sheets.push_back(std::move(beside));
    return WorkbookWriter(std::move(sheets), AboutReport(report, title), wait);
}

} // namespace quillet
