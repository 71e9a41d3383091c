#include "output/exportfiletypes.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(ExportFileTypes, TheTypeChosenDecidesUnlessTheNameEndsInAnExtensionOfAnother)
{
    const struct
    {
        int filterIndex;
        const char* path;
        ExportFileType expected;
    } cases[] = {
        {0, "/t/report.csv", ExportFileType::Csv},       {1, "/t/report.csv", ExportFileType::PlainCsv},
        {2, "/t/report.xlsx", ExportFileType::Workbook}, {3, "/t/report.txt", ExportFileType::Csv},
        {0, "/t/report", ExportFileType::Csv},           {2, "/t/report", ExportFileType::Workbook},
        {0, "/t/report.xlsx", ExportFileType::Workbook}, {1, "/t/report.XLSX", ExportFileType::Workbook},
        {3, "/t/report.xlsx", ExportFileType::Workbook}, {2, "/t/report.csv", ExportFileType::Csv},
        {2, "/t/report.CSV", ExportFileType::Csv},       {2, "/t/report.xlsx.csv", ExportFileType::Csv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.filterIndex) + " " + c.path);
        EXPECT_EQ(ExportFileTypeOf(c.filterIndex, c.path), c.expected);
    }
    EXPECT_EQ(ExportFilters()[2], (std::pair<std::string, std::string>{"Excel workbook (*.xlsx)", "*.xlsx"}));
}

} // namespace
} // namespace quillet
