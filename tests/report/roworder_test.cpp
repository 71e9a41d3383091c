/*
 * Checks how the rows of a report table are sorted. SortKeys turns a column into one 64-bit number
 * per row, and OrderRows arranges row numbers by those keys, leaving rows with equal keys in the
 * order they came in. Keys are looked up by row number, not by place in the list, so a filtered
 * and reordered list of rows can share one set of keys. The first test holds OrderRows against the
 * standard stable sort, and the others check that the keys agree with what a reader sees: names in
 * collation order and amounts as rounded for display.
 */
#include "db/rowset.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/roworder.h"
#include "support/moneyformatguard.h"
#include "text/nameorder.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace quillet {
namespace {

// Descending swaps the comparison instead of reversing the result, because a reversal would also
// turn round the rows with equal keys. The list is taken by value, so the caller's order stays for
// the next comparison.
std::vector<std::uint32_t> StableSorted(std::vector<std::uint32_t> rows,
                                        const std::vector<std::int64_t>& keys, bool descending)
{
    std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        return descending ? keys[a] > keys[b] : keys[a] < keys[b];
    });
    return rows;
}

// Keys of every width the sort meets (ranks, dates, amounts of either sign, the
// extremes a missing amount takes), with many equal keys, over rows that a
// filter and an earlier sort left out of order.
TEST(OrderRows, OrdersLikeAStableSortForKeysOfEveryWidth)
{
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        const char* name;
        std::int64_t low;
        std::int64_t high;
        // Every key a multiple of this.
        std::int64_t step;
    };
    // The spans lie on both sides of 32 bits. From -2^31 to 2^31-1 the difference is 2^32-1, the
    // most 32 bits hold. The hundredths in the next case span 100 times that, yet divided by 100
    // they fit again, while 2^41 divided by 100 is about 22 thousand million and does not. Over
    // the whole range the difference overflows a signed 64-bit number and fits only an unsigned
    // one.
    const Case cases[] = {
        {"one key", 7, 7, 1},
        {"ranks", 0, 40, 1},
        {"amounts of either sign", -500'000, 500'000, 1},
        {"the widest span sorted by digits", -(std::int64_t(1) << 31), (std::int64_t(1) << 31) - 1, 1},
        {"whole hundredths wider than that", -(std::int64_t(100) << 31), (std::int64_t(100) << 31) - 100,
         100},
        {"whole hundredths wider still", -(std::int64_t(1) << 40), std::int64_t(1) << 40, 100},
        {"wide", -(std::int64_t(1) << 40), std::int64_t(1) << 50, 1},
        {"the whole range", Lowest, Highest, 1},
    };
    // The fixed seed repeats the same keys from run to run, so a failure can be reproduced.
    std::mt19937_64 random(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_int_distribution<std::int64_t> pick(c.low / c.step, c.high / c.step);
        std::vector<std::int64_t> keys(5000);
        // A third of the keys copy an earlier one, as key 9 copies key 4, which gives equal keys
        // even where the range is huge. Key 0 copies itself and stays 0.
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = i % 3 == 0 ? keys[i / 2] : pick(random) * c.step;
        // Dividing and multiplying again brings the limits to whole steps, towards zero: with a
        // step of 100, -2^40 becomes -1099511627700.
        keys[11] = c.low / c.step * c.step;
        keys[12] = c.high / c.step * c.step;
        std::vector<std::uint32_t> rows;
        // Takes row 0 and the odd rows, so the keys also hold entries that no listed row uses, as
        // after a filter.
        for (std::uint32_t row = 0; row < keys.size(); row += 1 + row % 2)
            rows.push_back(row);
        // Once shuffled, the order to keep among equal keys is no longer that of the row numbers,
        // so a sort that falls back on the row number fails.
        std::shuffle(rows.begin(), rows.end(), random);
        for (const bool descending : {false, true}) {
            std::vector<std::uint32_t> ordered = rows;
            OrderRows(ordered, keys, descending);
            EXPECT_EQ(ordered, StableSorted(rows, keys, descending))
                << (descending ? "descending" : "ascending");
        }
    }
}

// A payee's key follows the collation wherever its text is kept: in the column's
// pool of either part read, or in the row once the first part's column, full of
// new texts, stopped pooling.
TEST(SortKeys, RankPayeesByCollationWhereverTheirTextsAreKept)
{
    const std::vector<std::string> columnNames{"TRANSDATE", "TRANSAMOUNT", "TRANSCODE", "FROMACCOUNT",
                                               "TOACCOUNT", "PAYEENAME",   "CATEGNAME", "SUBCATEGNAME",
                                               "NOTES",     "REALAMOUNT"};
    auto rows = std::make_shared<RowSet>(columnNames);
    RowSet secondPart(columnNames);
    const char* const payees[] = {"Café", "cafe", "Bäckerei", "Zoo", "apple", "", "Café"};
    std::vector<std::string> payeeOfRow;
    for (int i = 0; i < 5000; ++i) {
        RowSet& part = i < 4600 ? *rows : secondPart;
        // The even rows below 4200 bring 2100 different texts, as 10007 is prime and no remainder
        // repeats. They do not arrive in sorted order: row 2 gives "new 5831" and row 4 "new
        // 1655". The other rows repeat a few names, among them an empty one, and the last 400 rows
        // go to the second part.
        payeeOfRow.push_back(i < 4200 && i % 2 == 0 ? "new " + std::to_string(i * 7919 % 10007)
                                                    : payees[i % 7]);
        for (const char* text : {"2024-01-01", "12.5", "Deposit", "Cash", "Bank"})
            part.addCell(text);
        part.addCell(payeeOfRow.back());
        for (const char* text : {"Food", "Groceries", "", "12.5"})
            part.addCell(text);
        part.endRow();
    }
    // Appended rows follow those of the first part, so row i still belongs to payeeOfRow[i]. The
    // columns and keys are made afterwards, to cover both parts.
    rows->append(secondPart);
    const ReportColumns columns(*rows);

    const std::vector<std::int64_t> keys =
        SortKeys(*rows, columns, RealAmounts(*rows, columns), ReportColumns::PayeeColumn);
    std::vector<std::uint32_t> order(keys.size());
    for (std::uint32_t row = 0; row < order.size(); ++row)
        order[row] = row;
    // The standard sort is used so that a failure here points to the keys and not to OrderRows.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    const NameOrder names;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::uint32_t a = order[i - 1], b = order[i];
        SCOPED_TRACE("rows " + std::to_string(a) + " '" + payeeOfRow[a] + "' and " + std::to_string(b) +
                     " '" + payeeOfRow[b] + "'");
        const int collated = names.compare(payeeOfRow[a], payeeOfRow[b]);
        // Comparing neighbours is enough, since the list is in key order. Keys must be equal
        // exactly where the collation finds the names equal, and otherwise rise with it.
        ASSERT_EQ(keys[a] == keys[b], collated == 0);
        ASSERT_LE(collated, 0);
    }
}

// A table sorted by a text column takes the order of names every view shows.
TEST(SortKeys, TextsSortInTheOrderOfNamesOfEveryView)
{
    // The default locale belongs to the whole process, so the one in force is kept here and set
    // again at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::vector<std::string> columnNames{"TRANSDATE", "TRANSAMOUNT", "TRANSCODE", "FROMACCOUNT",
                                               "TOACCOUNT", "PAYEENAME",   "CATEGNAME", "SUBCATEGNAME",
                                               "NOTES",     "REALAMOUNT"};
    auto rows = std::make_shared<RowSet>(columnNames);
    for (const char* payee : {"Flat 10", "Éclair", "Flat 2", "Automobile", "Zoo"}) {
        for (const char* text : {"2024-01-01", "12.5", "Deposit", "Cash", "Bank", payee, "", "", "", "12.5"})
            rows->addCell(text);
        rows->endRow();
    }
    const ReportColumns columns(*rows);
    const std::vector<std::int64_t> keys =
        SortKeys(*rows, columns, RealAmounts(*rows, columns), ReportColumns::PayeeColumn);
    // The keys are ranks from 0: Automobile, Éclair, Flat 2, Flat 10, Zoo. Numbers in names count
    // by value, so Flat 2 precedes Flat 10, and É sorts with E, not behind Z as its bytes would.
    EXPECT_EQ(keys, (std::vector<std::int64_t>{3, 1, 2, 0, 4}));
    QLocale::setDefault(before);
}

// Amounts sort by the value the column shows, rounded to the currency's digits:
// those that read the same keep their order, and one that is not money goes lowest.
TEST(SortKeys, AmountsSortAsTheyAreShown)
{
    const test::MoneyFormatGuard format(test::DollarFormat());
    const std::vector<std::string> columnNames{"TRANSDATE", "TRANSAMOUNT", "TRANSCODE", "FROMACCOUNT",
                                               "TOACCOUNT", "PAYEENAME",   "CATEGNAME", "SUBCATEGNAME",
                                               "NOTES",     "REALAMOUNT"};
    auto rows = std::make_shared<RowSet>(columnNames);
    // Shown as $1.00, $1.00, $1.01, $1.00, $0.99, $1.00, not money, $0.00, $1.00.
    const char* const amounts[] = {"1.004", "0.9951", "1.006",  "1",    "0.994",
                                   "0.995", "1e300",  "0.0049", "1.005"};
    for (const char* amount : amounts) {
        for (const char* text : {"2024-01-01", amount, "Deposit", "Cash", "Bank", "", "", "", "", amount})
            rows->addCell(text);
        rows->endRow();
    }
    const ReportColumns columns(*rows);
    // Both columns hold the same texts here, so one expected order serves for both.
    for (const int column : {ReportColumns::AmountColumn, ReportColumns::RealAmountColumn}) {
        SCOPED_TRACE(column);
        const std::vector<std::int64_t> keys = SortKeys(*rows, columns, RealAmounts(*rows, columns), column);
        // The five rows shown as $1.00 keep the order 0, 1, 3, 5, 8 although their exact amounts
        // differ. Descending below moves that group as a whole without reversing it, and puts
        // 1e300, lowest as no money, at the end.
        EXPECT_EQ(StableSorted({0, 1, 2, 3, 4, 5, 6, 7, 8}, keys, false),
                  (std::vector<std::uint32_t>{6, 7, 4, 0, 1, 3, 5, 8, 2}));
        EXPECT_EQ(StableSorted({0, 1, 2, 3, 4, 5, 6, 7, 8}, keys, true),
                  (std::vector<std::uint32_t>{2, 0, 1, 3, 5, 8, 4, 7, 6}));
    }
}

} // namespace
} // namespace quillet
