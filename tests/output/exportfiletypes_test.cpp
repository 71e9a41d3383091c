/*
 * Checks which kind of file an export writes, given the filter chosen in the dialog, the path and
 * the plain numbers option. A table lists the combinations, and a last check ties filter 1 to the
 * workbook entry.
 */
#include "output/exportfiletypes.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(ExportFileTypes, TheTypeChosenDecidesUnlessTheNameEndsInAnExtensionOfAnother)
{
    const struct
    {
        // 0 and 2 lead to CSV and 1 to a workbook, unless the path ends in .csv or .xlsx in either
        // case: 1 with "report.xlsx.csv" gives CSV, as the last extension counts.
        int filterIndex;
        // Turns Csv into PlainCsv and makes no difference to a workbook.
        bool plainNumbers;
        const char* path;
        ExportFileType expected;
    } cases[] = {
        {0, false, "/t/report.csv", ExportFileType::Csv},
        {0, true, "/t/report.csv", ExportFileType::PlainCsv},
        {1, false, "/t/report.xlsx", ExportFileType::Workbook},
        {1, true, "/t/report.xlsx", ExportFileType::Workbook},
        {2, false, "/t/report.txt", ExportFileType::Csv},
        {2, true, "/t/report.txt", ExportFileType::PlainCsv},
        {0, false, "/t/report", ExportFileType::Csv},
        {1, false, "/t/report", ExportFileType::Workbook},
        {0, false, "/t/report.xlsx", ExportFileType::Workbook},
        {0, true, "/t/report.XLSX", ExportFileType::Workbook},
        {2, false, "/t/report.xlsx", ExportFileType::Workbook},
        {1, false, "/t/report.csv", ExportFileType::Csv},
        {1, true, "/t/report.CSV", ExportFileType::PlainCsv},
        {1, false, "/t/report.xlsx.csv", ExportFileType::Csv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.filterIndex) + " " + std::to_string(c.plainNumbers) + " " + c.path);
        EXPECT_EQ(ExportFileTypeOf(c.filterIndex, c.path, c.plainNumbers), c.expected);
    }
    EXPECT_EQ(ExportFilters()[1], (std::pair<std::string, std::string>{"Excel workbook (*.xlsx)", "*.xlsx"}));
}

} // namespace
} // namespace quillet
