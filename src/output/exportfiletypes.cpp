#include "output/exportfiletypes.h"

#include <QString>

namespace quillet {

namespace {

constexpr int PlainNumbersFilter = 1;
constexpr int WorkbookFilter = 2;

bool EndsWith(const std::string& path, const char* suffix)
{
    return QString::fromStdString(path).endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

} // namespace

std::vector<std::pair<std::string, std::string>> ExportFilters()
{
    return {{"CSV Files (*.csv)", "*.csv"},
            {"CSV with plain numbers (*.csv)", "*.csv"},
            {"Excel workbook (*.xlsx)", "*.xlsx"},
            {"All files (*.*)", "*.*"}};
}

ExportFileType ExportFileTypeOf(int filterIndex, const std::string& path)
{
    if (EndsWith(path, ".xlsx"))
        return ExportFileType::Workbook;
    if (filterIndex == PlainNumbersFilter)
        return ExportFileType::PlainCsv;
    if (filterIndex == WorkbookFilter && !EndsWith(path, ".csv"))
        return ExportFileType::Workbook;
    return ExportFileType::Csv;
}

CsvAmounts CsvAmountsOf(ExportFileType type)
{
    return type == ExportFileType::PlainCsv ? CsvAmounts::Plain : CsvAmounts::AsShown;
}

} // namespace quillet
