/*
 * Offers the export file types and settles which one to write, looking at the name's ending first,
 * then the chosen filter, then the plain-number option.
 */
#include "output/exportfiletypes.h"

#include <QString>

namespace quillet {

namespace {

// Zero-based place of the workbook in ExportFilters; reordering that list must change it too.
constexpr int WorkbookFilter = 1;

bool EndsWith(const std::string& path, const char* suffix)
{
    return QString::fromStdString(path).endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

} // namespace

std::vector<std::pair<std::string, std::string>> ExportFilters()
{
    return {{"CSV Files (*.csv)", "*.csv"},
            {"Excel workbook (*.xlsx)", "*.xlsx"},
            {"All files (*.*)", "*.*"}};
}

ExportFileType ExportFileTypeOf(int filterIndex, const std::string& path, bool plainNumbers)
{
    if (EndsWith(path, ".xlsx"))
        return ExportFileType::Workbook;
    // With the workbook filter, "report" becomes a workbook, while "report.csv" goes on to the CSV
    // choice below.
    if (filterIndex == WorkbookFilter && !EndsWith(path, ".csv"))
        return ExportFileType::Workbook;
    return plainNumbers ? ExportFileType::PlainCsv : ExportFileType::Csv;
}

CsvAmounts CsvAmountsOf(ExportFileType type)
{
    return type == ExportFileType::PlainCsv ? CsvAmounts::Plain : CsvAmounts::AsShown;
}

} // namespace quillet
