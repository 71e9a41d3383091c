// Tags on transactions and split parts, and the filters beyond the types and
// the category: tags, payees, a range of amounts, inner transfers.
#include "reporttesting.h"

#include "report/readwait.h"
#include "report/savedreport.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"
#include "text/plainamount.h"

#include <limits>

namespace quillet::test {
namespace {

// Tags on a transaction, on a split part and its transaction, a tag that
// differs from another only in letter case, an inactive one, a link to a tag
// that is gone and links of other kinds.
const char* const TaggedSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Cash', 'Open', 0, 1), (2, 'Bank', 'Checking', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop'), (2, 'Employer');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1), (2, 'Fun', 1, -1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, CATEGID, TRANSDATE) VALUES
  (10, 1, -1, 1, 'Withdrawal', 120, 'R', 'trip food', 1, '2025-03-01'),
  (11, 1, -1, 1, 'Withdrawal', 80, 'R', 'split', -1, '2025-03-02'),
  (12, 2, -1, 2, 'Deposit', 1000, 'R', 'pay', -1, '2025-03-03'),
  (13, 1, 2, -1, 'Transfer', 50, 'R', 'to bank', -1, '2025-03-04'),
  (14, 1, -1, 1, 'Withdrawal', 5, 'R', 'plain', 2, '2025-03-05');
INSERT INTO SPLITTRANSACTIONS_V1 (SPLITTRANSID, TRANSID, CATEGID, SPLITTRANSAMOUNT, NOTES) VALUES
  (20, 11, 1, 100, ''), (21, 11, 2, -20, 'refund');
INSERT INTO TAG_V1 (TAGID, TAGNAME, ACTIVE) VALUES (1, 'vacation', 1), (2, 'Tax', 1), (3, 'old', 0), (4, 'VACATION2', 1);
INSERT INTO TAGLINK_V1 (REFTYPE, REFID, TAGID) VALUES
  ('Transaction', 10, 1), ('Transaction', 10, 2), ('Transaction', 11, 1), ('TransactionSplit', 21, 3),
  ('TransactionSplit', 20, 4), ('Transaction', 12, 99), ('Payee', 14, 2), ('BillsDeposit', 14, 1);
)sql";

using Lines = std::vector<std::string>;

// The tests share no state: each gets a new file of TaggedSql and a report already run on it, and
// then changes only filters or the search.
class MoreFiltersTest : public ::testing::Test
{
protected:
    // The report is run once, over the whole of March. Filters set afterwards act on the rows
    // already read, so the tests don't run it again.
    void SetUp() override
    {
        m_connection.setPath(MakeCurrentFinanceDb(TaggedSql));
        m_connection.Open();
        m_report = std::make_unique<ReportData>(m_connection);
        // With both accounts chosen, the transfer of 50 from Cash to Bank is an inner one: its
        // REAL AMOUNT is $0.00, and noInnerTransfers can drop it.
        for (int i = 0; i < m_report->accounts().count(); ++i)
            m_report->accounts().GetAccount(i)->Selected = true;
        PlainReadWait wait;
        m_report->RunReport(EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 31), wait);
    }

    // "DATE REALAMOUNT TAGS" of each shown row.
    Lines shown() const
    {
        // The table is made anew from the current result on each call, so it reflects the filters
        // set just before. Row 0 holds the titles, and rows without a date are passed over.
        const ReportTable table(m_report->result());
        Lines rows;
        for (int row = 1; row < table.rowCount(); ++row)
            if (!table.cellText(row, 0).empty())
                rows.push_back(std::string(table.cellText(row, 0)) + " " + std::string(table.cellText(row, 2)) +
                               " [" + std::string(table.cellText(row, ReportColumns::TagsColumn)) + "]");
        return rows;
    }

    // Amounts are compared as dollar texts, so the format is set before SetUp runs.
    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

// A part shows its own tags together with its transaction's: part 20 has VACATION2 of its own and
// vacation from transaction 11. Names are sorted without regard to case, or VACATION2 would
// precede vacation. The inactive tag "old" is still shown. The link to tag 99 gives nothing, nor
// do the Payee and BillsDeposit links whose REFID happens to be 14.
TEST_F(MoreFiltersTest, TagsColumnHoldsEachRowsTagsAndASplitPartsOwn)
{
    EXPECT_EQ(ReportTable(m_report->result()).cellText(0, ReportColumns::TagsColumn), "TAGS");
    EXPECT_EQ(shown(), (Lines{"2025-03-01 -$120.00 [Tax, vacation]", "2025-03-02 -$100.00 [vacation, VACATION2]",
                              "2025-03-02 $20.00 [old, vacation]", "2025-03-03 $1,000.00 []",
                              "2025-03-04 $0.00 []", "2025-03-05 -$5.00 []"}));
}

TEST_F(MoreFiltersTest, EachFilterKeepsItsRowsOnTopOfTheOthers)
{
    // A tag filter matches the whole name in any letter case, so vacation2 doesn't find rows
    // tagged only vacation. Amounts are in ten-thousandths, hence 100 * 10'000 for 100.00, and are
    // compared by the size of AMOUNT: the part of -20 passes 20 to 50, and so does the transfer of
    // 50 whose REAL AMOUNT is zero. The part of 100 passes the minimum although its transaction is
    // only 80.
    const struct
    {
        const char* name;
        MoreFilters filters;
        Lines rows;
        const char* words;
    } cases[] = {
        {"a tag in another letter case", {.tags = {"TAX"}}, {"2025-03-01 -$120.00 [Tax, vacation]"}, "Tag: TAX"},
        {"any of two tags",
         {.tags = {"old", "vacation2"}},
         {"2025-03-02 -$100.00 [vacation, VACATION2]", "2025-03-02 $20.00 [old, vacation]"},
         "Tags: old, vacation2"},
        {"a payee", {.payees = {"Employer"}}, {"2025-03-03 $1,000.00 []"}, "Payee: Employer"},
        {"at least 100 in size, a refund part by its own",
         {.minAmount = 100 * 10'000},
         {"2025-03-01 -$120.00 [Tax, vacation]", "2025-03-02 -$100.00 [vacation, VACATION2]",
          "2025-03-03 $1,000.00 []"},
         "Amount 100.00 or more"},
        {"both ends included",
         {.minAmount = 20 * 10'000, .maxAmount = 50 * 10'000},
         {"2025-03-02 $20.00 [old, vacation]", "2025-03-04 $0.00 []"},
         "Amount 20.00 to 50.00"},
        {"no inner transfers with a payee",
         {.payees = {"Shop"}, .noInnerTransfers = true},
         {"2025-03-01 -$120.00 [Tax, vacation]", "2025-03-02 -$100.00 [vacation, VACATION2]",
          "2025-03-02 $20.00 [old, vacation]", "2025-03-05 -$5.00 []"},
         "Payee: Shop \u00b7 No transfers between the report's accounts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the filters of the case before, so the cases don't add up.
        m_report->setMoreFilters(c.filters);
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(m_report->filterDescription(), c.words);
    }
    // With the search, and with the described filter first.
    m_report->setMoreFilters({.tags = {"vacation"}});
    // Both rows of transaction 11 have the tag vacation, but only part 21 has the note "refund",
    // so the search narrows what the tag filter left.
    m_report->setSearch("refund");
    EXPECT_EQ(shown(), Lines{"2025-03-02 $20.00 [old, vacation]"});
    m_report->setSearch("");
    FilterChoice food;
    food.node = FilterChoice::Node::Category;
    food.category = "Food";
    // The category is added to the tag filter, which stays in force. Part 21 also has the tag but
    // belongs to Fun, so it drops out.
    m_report->SetFilterChoice(food);
    EXPECT_EQ(shown(), (Lines{"2025-03-01 -$120.00 [Tax, vacation]", "2025-03-02 -$100.00 [vacation, VACATION2]"}));
    // Nested categories are named for a person, the tree's path and not the filter text.
    EXPECT_EQ(m_report->filterDescription(), "Category: Food \u00b7 Tag: vacation");
}

TEST_F(MoreFiltersTest, SearchFindsTagNames)
{
    // The search ignores letter case as well. Rows tagged only vacation don't contain the typed
    // text and are not found.
    m_report->setSearch("vacation2");
    EXPECT_EQ(shown(), Lines{"2025-03-02 -$100.00 [vacation, VACATION2]"});
}

// A report without these filters writes no "tags" key, so its text stays as before. With them,
// writing and parsing must give back an equal report, including a negative maximum of -0.0005. An
// amount with an exponent is refused with an exception, not read as 1000.
TEST(MoreFiltersSaved, SavedReportKeepsThemAndOlderTextsStayAsTheyWere)
{
    SavedReport report;
    const std::string plain = SavedReportText(report);
    EXPECT_EQ(plain.find("tags"), std::string::npos);
    report.more = {.tags = {"Tax"}, .payees = {"Shop", "Employer"}, .minAmount = 1'234'500, .maxAmount = -5,
                   .noInnerTransfers = true};
    EXPECT_EQ(ParseSavedReport(SavedReportText(report)), report);
    EXPECT_THROW(ParseSavedReport(R"({"version": 1, "minAmount": "1e3"})"), ESavedReportError);
}

TEST(PlainAmount, ReadsAndWritesPlainNumbersExactly)
{
    // Accepted are an optional minus, digits, and a point followed by one to four digits; an empty
    // optional means refused. Fifteen nines look short enough, but times 10'000 they exceed the
    // 64-bit limit, while 922337203685477.5807 is exactly the largest value.
    const struct
    {
        const char* text;
        std::optional<Money> amount;
    } cases[] = {{"100", 1'000'000}, {"-1234.50", -12'345'000}, {"0.0001", 1}, {"922337203685477.5807", std::numeric_limits<Money>::max()}, {"999999999999999", {}},
                 {"1e3", {}}, {"1.", {}}, {".5", {}}, {"1.23456", {}}, {"1,5", {}}, {"", {}}, {"--1", {}},
                 {"1000000000000000", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePlainAmount(c.text), c.amount);
        // Only an amount that was read can be written back and read again; the optional must not
        // be dereferenced when empty.
        if (c.amount) {
            EXPECT_EQ(ParsePlainAmount(PlainAmountText(*c.amount)), c.amount);
        }
    }
    // At least two decimals are written, and further ones only as far as they are needed: -1'250
    // is -0.1250 and becomes -0.125. The smallest value is a case of its own, because its size has
    // no positive counterpart in 64 bits and negating it would overflow.
    EXPECT_EQ(PlainAmountText(1'000'000), "100.00");
    EXPECT_EQ(PlainAmountText(-1'250), "-0.125");
    EXPECT_EQ(PlainAmountText(std::numeric_limits<Money>::min()), "-922337203685477.5808");
}

} // namespace
} // namespace quillet::test
