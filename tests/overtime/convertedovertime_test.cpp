// The over-time grid of converted amounts: one block in the base currency.
#include "conversioncases.h"

#include "overtime/overtimecsv.h"
#include "overtime/overtimegrid.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

// The four accounts add up to the last row: 6.20 + 11.50 + 5.55 + 73.05 = 96.30. Only one month
// has amounts, so Total and Average repeat its figure.
TEST_F(ConversionTest, OverTimeAddsTheConvertedAmountsInOneBlock)
{
    ReportData& report = RunConverting(ConvertingSql, {"Cash", "Bank", "Savings", "Card"}, true);
    // Own currencies are switched on before the result is taken, and the grid must still be a
    // single block in euros, with its accounts sorted by name and not in the order requested
    // above.
    report.setOwnCurrencies(true);
    const OverTimeGrid grid = BuildOverTime(*report.result(), OverTimeRows::Account, OverTimePeriod::Month);
    EXPECT_EQ(OverTimeCsv(grid, OverTimeFigure::Net), "Account,2024-01,Total,Average\r\n"
                                                      "Bank,-€6.20,-€6.20,-€6.20\r\n"
                                                      "Card,-€11.50,-€11.50,-€11.50\r\n"
                                                      "Cash,-€5.55,-€5.55,-€5.55\r\n"
                                                      "Savings,-€73.05,-€73.05,-€73.05\r\n"
                                                      "Total,-€96.30,-€96.30,-€96.30\r\n");
}

} // namespace
} // namespace quillet::test
