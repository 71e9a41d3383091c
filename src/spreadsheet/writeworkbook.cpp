/*
 * Fills one workbook sheet by sheet in the given order, About last, and touches the device only
 * when all of them are complete.
 */
#include "spreadsheet/writeworkbook.h"

#include "output/reportsubject.h"
#include "spreadsheet/workbook.h"

namespace quillet {

bool WriteWorkbook(const std::vector<const SheetWriter*>& sheets, const WorkbookAbout& about,
                   QIODevice& device, const std::atomic<bool>& stop)
{
    Workbook book({about.title, ReportSubject(about.accounts, about.filter, about.search), about.creator,
                   static_cast<std::time_t>(about.made.toSecsSinceEpoch())});
    const AboutSheet aboutSheet(about);
    std::vector<const SheetWriter*> all = sheets;
    all.push_back(&aboutSheet);
    for (const SheetWriter* writer : all) {
        Sheet sheet = book.addSheet(writer->name());
        // Leaving here skips writeTo, and the destructor of book drops the unfinished file.
        if (!writer->write(sheet, stop))
            return false;
    }
    book.writeTo(device);
    return true;
}

} // namespace quillet
