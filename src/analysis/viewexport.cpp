#include "analysis/viewexport.h"

#include "analysis/chosenfile.h"
#include "output/exportfiletypes.h"
#include "reportview/workwait.h"
#include "spreadsheet/reportabout.h"
#include "spreadsheet/workbookexport.h"

#include <QIODevice>

namespace quillet {

std::optional<std::string> SaveViewExport(FileDialogRequest& request, const ReportData& report,
                                          const ViewExport& view)
{
    return SaveChosenFile(request, [&](QIODevice& file, const std::string& path) {
        const ExportFileType type = ExportFileTypeOf(request.filterIndex, path, request.optionChecked);
        if (type == ExportFileType::Workbook) {
            WorkWait wait;
            return WorkbookWriter(view.sheet(), AboutReport(report, view.title), wait)(file);
        }
        file.write(QByteArray::fromStdString(view.csv(CsvAmountsOf(type))));
        return true;
    });
}

} // namespace quillet
