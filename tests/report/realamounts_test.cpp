#include "db/rowset.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "support/moneyformatguard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillet {
namespace {

const std::vector<std::string> Columns{"TRANSDATE", "TRANSAMOUNT", "TRANSCODE", "FROMACCOUNT", "TOACCOUNT",
                                       "PAYEENAME", "CATEGNAME",   "SUBCATEGNAME", "NOTES", "REALAMOUNT"};

// A part of a read: a row per pair of TRANSAMOUNT and REALAMOUNT texts.
std::unique_ptr<RowSet> Part(const std::vector<std::pair<std::string, std::string>>& amounts)
{
    auto part = std::make_unique<RowSet>(Columns);
    for (const auto& [amount, realAmount] : amounts) {
        for (const std::string& text :
             {std::string("2024-01-01"), amount, std::string("Deposit"), std::string("Cash"), std::string(),
              std::string(), std::string(), std::string(), std::string(), realAmount})
            part->addCell(text);
        part->endRow();
    }
    part->finish();
    return part;
}

// The parts of a read are read side by side: each row's amount, and whether its
// texts read as money, land at that row whichever part it came in.
TEST(RealAmounts, EveryPartsRowsKeepTheirPlace)
{
    const test::MoneyFormatGuard format(test::DollarFormat());
    RowSet rows(Columns);
    rows.append(*Part({{"1.00", "1.00"}, {"2.50", "-2.50"}}));
    rows.append(*Part({{"3.00", "not money"}, {"1e300", "4.00"}, {"5.00", "5.00"}}));
    rows.append(*Part({}));
    rows.append(*Part({{"6.00", "-6.00"}}));
    const RealAmounts amounts(rows, ReportColumns(rows));

    const std::vector<std::optional<Money>> expected = {Money(10000), Money(-25000), std::nullopt,
                                                        Money(40000), Money(50000),  Money(-60000)};
    ASSERT_EQ(rows.rowCount(), expected.size());
    for (std::uint32_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(amounts.at(row), expected[row]);
        EXPECT_EQ(amounts.amountRead(row), row != 3);
    }
    EXPECT_FALSE(amounts.everyRowRead());

    RowSet readable(Columns);
    readable.append(*Part({{"1.00", "1.00"}}));
    readable.append(*Part({{"2.00", "2.00"}}));
    EXPECT_TRUE(RealAmounts(readable, ReportColumns(readable)).everyRowRead());
}

} // namespace
} // namespace quillet
