/*
 * Checks that search, filter and sort act together on the shown table, the total, the exported
 * text and the rows handed to printing. SetUp runs one report over five transactions, and each
 * test changes it from there. Search and filter narrow the rows, and sorting changes their order
 * but not the total. A new run drops filter and order but keeps the search.
 */
#include "report/reporttable.h"
#include "reportview/reportgrid.h"
#include "reportviewtesting.h"
#include "support/reportcsvtext.h"

#include <QHeaderView>
#include <QLabel>

namespace quillet::test {
namespace {

// The NOTES of the shown rows, joined by ",".
std::string ShownNotes(const TQVReport& report)
{
    std::string notes;
    for (int row = 1; row < report.table().rowCount(); ++row) {
        if (row > 1)
            notes += ',';
        notes += report.table().cellText(row, 9);
    }
    return notes;
}

// The NOTES of the rows the printed pages and the summary read.
std::string PrintedNotes(const TQVReport& report)
{
    // Reads through the list of row numbers in shown order, not through the table, so it can
    // reveal printing that differs from the grid. Needs an open query: shownRows is null after
    // closing.
    const std::shared_ptr<const ShownRows> shown = report.shownRows();
    std::string notes;
    for (const std::uint32_t row : shown->order) {
        if (!notes.empty())
            notes += ',';
        notes += shown->rows->text(row, shown->rows->columnIndex("NOTES"));
    }
    return notes;
}

class SearchSortTest : public ReportTest
{
protected:
    void SetUp() override
    {
        // The ids are deliberately out of date order. A run lists pay, cafe snack, power, Café
        // lunch, refund cafe.
        MakeReport(Transactions(R"(
            (1, 1, -1, 1, 'Withdrawal', 12, 'R', 'Café lunch', 1, 1, '2009-03-03'),
            (2, 1, -1, 2, 'Deposit', 100, 'R', 'pay', NULL, NULL, '2009-03-01'),
            (3, 1, -1, 1, 'Withdrawal', 3.5, 'R', 'cafe snack', 1, 3, '2009-03-02'),
            (4, 1, -1, 1, 'Withdrawal', 40, 'R', 'power', 2, 2, '2009-03-02'),
            (5, 1, -1, 2, 'Deposit', 7, 'R', 'refund cafe', 1, NULL, '2009-03-04'))"));
        Select({"Cash"});
        Run(2009, 3, 1, 2009, 3, 31);
    }

    std::string total() const { return ViewPart<QLabel>(*m_report, "FTotalLabel").text().toStdString(); }
};

TEST_F(SearchSortTest, SearchAndFilterTogetherNarrowTableTotalAndPrintedRows)
{
    struct Case
    {
        const char* filter;
        const char* search;
        const char* notes;
        const char* total;
    };
    // Search ignores letter case and accents, and its words may match in different columns: "shop
    // withdrawal" finds payee and type. For the first case, -3.50 - 12 + 7 = -8.50.
    const Case cases[] = {
        {"", "CAFE", "cafe snack,Café lunch,refund cafe", "-$8.50"},
        {"TRANSCODE='Withdrawal'", "CAFE", "cafe snack,Café lunch", "-$15.50"},
        {"TRANSCODE='Withdrawal'", "", "cafe snack,power,Café lunch", "-$55.50"},
        {"CATEGNAME='Food'", "shop withdrawal", "cafe snack,Café lunch", "-$15.50"},
        {"", "employer", "pay,refund cafe", "$107.00"},
        {"", "nothing-like-this", "", "$0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " / " + c.search);
        m_report->setSearch(c.search);
        m_report->SetFilter(c.filter);
        EXPECT_EQ(m_report->searchText(), c.search);
        EXPECT_EQ(ShownNotes(*m_report), c.notes);
        EXPECT_EQ(total(), c.total);
        EXPECT_EQ(PrintedNotes(*m_report), c.notes);
    }
}

TEST_F(SearchSortTest, HeaderClicksSortTheTableExportAndPrintedRows)
{
    // The first call on a column sorts upwards, the second on the same column downwards. Amounts
    // order as numbers: -40, -12, -3.50, 7, 100.
    m_report->sortBy(2);
    EXPECT_EQ(ShownNotes(*m_report), "power,Café lunch,cafe snack,refund cafe,pay");
    EXPECT_EQ(PrintedNotes(*m_report), ShownNotes(*m_report));
    const QHeaderView& header = *ViewPart<ReportGrid>(*m_report, "FGrid").horizontalHeader();
    EXPECT_TRUE(header.isSortIndicatorShown());
    EXPECT_EQ(header.sortIndicatorSection(), 2);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);

    m_report->sortBy(2);
    EXPECT_EQ(ShownNotes(*m_report), "pay,refund cafe,cafe snack,Café lunch,power");
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::DescendingOrder);
    const std::string csv = test::ReportCsvText(m_report->table());
    // Skips the header line and reads the date of the first data row, which must be "pay", the
    // largest amount.
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2, 11), "2009-03-01,");

    // The order holds through a filter; the total does not depend on it.
    m_report->SetFilter("TRANSCODE='Withdrawal'");
    EXPECT_EQ(ShownNotes(*m_report), "cafe snack,Café lunch,power");
    EXPECT_EQ(total(), "-$55.50");

    // A new run shows the rows in the order of the result again.
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_TRUE(m_report->order().isNone());
    EXPECT_FALSE(header.isSortIndicatorShown());
    EXPECT_EQ(ShownNotes(*m_report), "pay,cafe snack,power,Café lunch,refund cafe");
}

TEST_F(SearchSortTest, SearchStaysThroughANewRunAndWorksOnATableWhoseQueryIsClosed)
{
    m_report->setSearch("cafe");
    Run(2009, 3, 1, 2009, 3, 3);
    EXPECT_EQ(ShownNotes(*m_report), "cafe snack,Café lunch");

    m_connection.Close();
    EXPECT_EQ(m_report->shownRows(), nullptr);
    // Clearing the search brings back rows it had hidden, although the query is closed, so the
    // table must hold more than the rows it shows.
    m_report->setSearch("");
    m_report->sortBy(9);
    EXPECT_EQ(ShownNotes(*m_report), "Café lunch,cafe snack,pay,power");
}

} // namespace
} // namespace quillet::test
