/*
 * Checks how an over-time grid is laid out on printed pages. Most tests fill a report from SQL,
 * build a grid from its result, choose the lines to print and hand both to OverTimePages, then
 * look at the placed bands and items: their texts, positions, colours and type sizes. Columns that
 * do not fit on one page are split by OverTimeColumnPages, which has a test of its own and also
 * supplies the expected split for the largest grid. Bands are addressed by index: page header,
 * column header, lines, then the footer last.
 */
#include "output/overtimepages.h"
#include "reporttesting.h"
#include "text/moneytext.h"

#include <map>

namespace quillet::test {
namespace {

// A band as "name@top: text | text", its items' texts in their order.
std::string BandText(const PlacedBand& band)
{
    // Includes the top, so a comparison of the text also fails when a band moves, not only when
    // its words change.
    std::string text = std::string(band.design->name) + "@" + std::to_string(band.top) + ":";
    for (std::size_t item = 0; item < band.items.size(); ++item)
        text += (item == 0 ? " " : " | ") + band.items[item].text;
    return text + "\n";
}

std::string PagesText(const std::vector<Page>& pages)
{
    std::string text;
    for (const Page& page : pages) {
        text += "page " + std::to_string(page.number) + "\n";
        for (const PlacedBand& band : page.bands)
            text += BandText(band);
    }
    return text;
}

// Puts each top line directly before its children, the order in which they are to be printed. It
// goes down one level only; the test of deeper nesting takes its lines from the grid's own
// everyLine instead.
std::vector<int> EveryLine(const OverTimeGrid& grid)
{
    std::vector<int> lines;
    for (const int top : grid.topLines()) {
        lines.push_back(top);
        lines.insert(lines.end(), grid.line(top).children.begin(), grid.line(top).children.end());
    }
    return lines;
}

// The pointer leads into the band's own items, so the band must outlive it; null when no item has
// that name.
const PlacedItem* ItemNamed(const PlacedBand& band, const char* name)
{
    for (const PlacedItem& item : band.items)
        if (std::string(item.design->name) == name)
            return &item;
    return nullptr;
}

using OverTimePagesTest = ReportDataTest;

TEST_F(OverTimePagesTest, AGridThatFitsIsOnePageWithItsTitleLabelsTotalAndFooter)
{
    // Food gets amounts in January and March only: -12.50 and 2.00 make -10.50, then -0.25.
    // February stays empty in every line, yet counts in the averages: -10.75 over three months is
    // -3.58.
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'a', 1, 1, '2024-01-09'),"
                            "(2, 1, -1, 2, 'Deposit', 1000, 'R', 'b', 2, NULL, '2024-03-31'),"
                            "(3, 1, -1, 1, 'Withdrawal', 0.25, 'R', 'c', 1, 3, '2024-03-01'),"
                            "(5, 1, -1, -1, 'Deposit', 2, 'R', 'e', 1, NULL, '2024-01-02')"));
    Select({"Cash"});
    ASSERT_EQ(Run(2024, 1, 1, 2024, 3, 31), ReportData::RunOutcome::Filled);
    const OverTimeGrid grid =
        BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Month);
    const std::vector<Page> pages = OverTimePages(grid, OverTimeFigure::Net, EveryLine(grid),
                                                  {"Over time: net by category and month", "Accounts: Cash"});
    EXPECT_EQ(
        PagesText(pages),
        "page 1\n"
        "gridPageHeader@1000: Over time: net by category and month\n"
        "gridColumnHeader@2058: Category / Sub-category | 2024-01 | 2024-02 | 2024-03 | Total | Average\n"
        "gridLine@2587: Bills | $1,000.00 | $1,000.00 | $333.33\n"
        "gridLine@3116: Food | -$10.50 | -$0.25 | -$10.75 | -$3.58\n"
        "gridLine@3645: Groceries | -$12.50 | -$12.50 | -$4.17\n"
        "gridLine@4174: Snacks | -$0.25 | -$0.25 | -$0.08\n"
        "gridLine@4703: (no sub-category) | $2.00 | $2.00 | $0.67\n"
        "gridTotal@5232: Total | -$10.50 | $999.75 | $989.25 | $329.75\n"
        "gridPageFooter@19471: Accounts: Cash | Page 1 of 1\n");

    // An empty period leaves its column empty; sub-categories stand in from their category.
    const PlacedBand& food = pages[0].bands[3];
    // Bands 0 and 1 are the headers and band 2 is Bills, so Food is band 3 and its first
    // sub-category band 4.
    const PlacedBand& groceries = pages[0].bands[4];
    // The label, January, March, Total and Average: no item is placed for the empty February, so
    // an item's index in a line is not its column's number.
    ASSERT_EQ(food.items.size(), 5u);
    EXPECT_EQ(food.items[1].left, groceries.items[1].left);
    EXPECT_GT(groceries.items[0].left, food.items[0].left);
    EXPECT_EQ(food.items[1].colour, AmountRed);
    EXPECT_EQ(pages[0].bands[2].items[1].colour, AmountGreen);
    // A line in the middle of the columns: March, after an empty February.
    const PlacedBand& header = pages[0].bands[1];
    // March is item 2 in Food's line but item 3 in the header, which names February too. Equal
    // left edges show that the amount kept its column.
    EXPECT_EQ(food.items[2].left, header.items[3].left);
}

using NestedOverTimePagesTest = NestedReportTest;

// Each level of nested categories stands in from the one above it.
TEST_F(NestedOverTimePagesTest, NestedCategoriesStandInOneStepALevel)
{
    const OverTimeGrid grid =
        BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Year);
    std::vector<int> lines = grid.everyLine();
    // Only category lines are to be compared, so those the grid marks as totals are taken out
    // before the layout.
    std::erase_if(lines, OverTimeGrid::isTotal);
    const std::vector<Page> pages =
        OverTimePages(grid, OverTimeFigure::Net, lines, {"Over time", "Accounts"});
    ASSERT_EQ(pages.size(), 1u);
    // Keyed by label, so the names must differ from each other. Looking up a label that was not
    // printed gives 0 instead of an error, which the check for a positive step helps to notice.
    std::map<std::string, Mm100> indents;
    for (const PlacedBand& band : pages[0].bands)
        if (std::string(band.design->name) == "gridLine")
            indents[band.items[0].text] = band.items[0].left;
    const Mm100 step = indents["Groceries"] - indents["Food"];
    EXPECT_GT(step, 0);
    // Organic lies below Groceries, which lies below Food, so both steps must be equal; Dining is
    // a sibling of Groceries and shares its indent.
    EXPECT_EQ(indents["Organic"] - indents["Groceries"], step);
    EXPECT_EQ(indents["Dining"], indents["Groceries"]);
}

// Each amount leaves at least a character of its type before the next column,
// so that amounts never touch; a page of few columns is set larger and spread
// wider, a page of fifteen keeps the small type.
TEST_F(OverTimePagesTest, ColumnsKeepACharactersGapAndFewColumnsAreSetLarger)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 1450, 'R', 'a', 1, 1, '2023-01-09'),"
                            "(2, 1, -1, 1, 'Withdrawal', 1450, 'R', 'b', 1, 1, '2024-01-09')"));
    Select({"Cash"});
    struct Case
    {
        int lastYear, lastMonth;
        int points;
    };
    // January to March 2023 gives three months and, with Total and Average, five value columns,
    // set in 8 points. January 2023 to January 2024 gives thirteen months and so fifteen columns,
    // set in 7.
    for (const Case c : {Case{2023, 3, 8}, Case{2024, 1, 7}}) {
        SCOPED_TRACE(c.points);
        ASSERT_EQ(Run(2023, 1, 1, c.lastYear, c.lastMonth, 28), ReportData::RunOutcome::Filled);
        const OverTimeGrid grid =
            BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Month);
        const std::vector<Page> pages = OverTimePages(grid, OverTimeFigure::Net, EveryLine(grid), {"t", ""});
        ASSERT_EQ(pages.size(), 1u);
        // The width of a character is taken as 0.6 of the type size, turned from points (72 to the
        // inch) into hundredths of a millimetre and rounded: 8 points give 169, 7 points give 148.
        const Mm100 character = static_cast<Mm100>(c.points * 0.6 * 2540 / 72 + 0.5);
        for (const PlacedBand& band : pages[0].bands) {
            // Passes over the page header and footer, which have no value columns; the column
            // header is checked along with the lines.
            if (band.items.size() < 3)
                continue;
            // Starts after the label and stops before the last item, which has no neighbour on its
            // right.
            for (std::size_t item = 1; item + 1 < band.items.size(); ++item) {
                const PlacedItem& cell = band.items[item];
                EXPECT_EQ(cell.design->font.points, c.points) << cell.text;
                EXPECT_LE(cell.left + cell.width + character, band.items[item + 1].left) << cell.text;
            }
        }
        const PlacedBand& header = pages[0].bands[1];
        const Mm100 columnWidth = header.items[2].left - header.items[1].left;
        if (c.points == 8)
            EXPECT_GT(columnWidth, 2500);
        else
            EXPECT_EQ(columnWidth, 1560);
    }
}

TEST(OverTimeColumnPages, SpreadEvenlySoThatTotalAndAverageNeverStandAlone)
{
    struct Case
    {
        int columns;
        const char* pages;
    };
    // Each page is written as first column+count, with Total and Average counted as the last two
    // columns. Sixteen columns are one too many for a page and become 8 and 8, since 15 and 1
    // would leave Average alone. For 122, nine pages are needed: five of 14 and four of 13.
    const Case cases[] = {
        {3, "0+3"},
        {15, "0+15"},
        {16, "0+8 8+8"},
        {31, "0+11 11+10 21+10"},
        {122, "0+14 14+14 28+14 42+14 56+14 70+13 83+13 96+13 109+13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        std::string text;
        for (const OverTimeColumnPage& page : OverTimeColumnPages(c.columns))
            text += (text.empty() ? "" : " ") + std::to_string(page.first) + "+" + std::to_string(page.count);
        EXPECT_EQ(text, c.pages);
    }
}

// Ten years of months and fifty payees: nine column pages of two row pages each.
TEST_F(OverTimePagesTest, AWideLongGridGoesOnInColumnPagesEachWithTheLabelsAndHeader)
{
    std::string payees = "INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES ";
    std::string rows;
    for (int payee = 0; payee < 50; ++payee) {
        const std::string id = std::to_string(100 + payee);
        payees += (payee == 0 ? "(" : ", (") + id + ", 'Payee " + id + "')";
        // One row a month for every payee, spread over the ten years.
        for (int month = payee % 3; month < 120; month += 17) {
            // Months count from January 2015: month 17 is 2016-06-15 and month 119 is 2024-12-15.
            // The zero is put before month numbers up to 9.
            const std::string date = std::to_string(2015 + month / 12) + "-" + (month % 12 < 9 ? "0" : "") +
                                     std::to_string(month % 12 + 1) + "-15";
            // Months stay below 1000, so payee * 1000 + month gives each transaction its own
            // number.
            rows += (rows.empty() ? "(" : ", (") + std::to_string(payee * 1000 + month) + ", 1, -1, " + id +
                    ", 'Withdrawal', 1.5, 'R', '', 1, NULL, '" + date + "')";
        }
    }
    MakeReport(payees + ";\n" + Transactions(rows));
    Select({"Cash"});
    ASSERT_EQ(Run(2015, 1, 1, 2024, 12, 31), ReportData::RunOutcome::Filled);
    const OverTimeGrid grid = BuildOverTime(*m_report->result(), OverTimeRows::Payee, OverTimePeriod::Month);
    ASSERT_EQ(grid.periodCount(), 120);
    ASSERT_EQ(grid.lineCount(), 50);
    const std::vector<Page> pages =
        OverTimePages(grid, OverTimeFigure::MoneyOut, EveryLine(grid), {"Payees by month", ""});
    // 50 lines and the Total over two row pages, 122 value columns over nine column pages.
    ASSERT_EQ(pages.size(), 18u);

    const std::vector<OverTimeColumnPage> columnPages = OverTimeColumnPages(122);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const Page& page = pages[index];
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.number, static_cast<int>(index) + 1);
        // The two row pages of a column page follow each other, so pages 1 and 2 share the first
        // columns, pages 3 and 4 the next.
        const OverTimeColumnPage& columns = columnPages[index / 2];
        const bool secondRowPage = index % 2 == 1;
        // Header, column header, the lines, footer.
        ASSERT_EQ(page.bands.size(), 2 + (secondRowPage ? 20u : 31u) + 1);
        const PlacedBand& header = page.bands[0];
        ASSERT_EQ(header.items.size(), 2u);
        // Columns 0 to 119 are months, 120 is Total and 121 Average. The last page starts at 109
        // with 13 columns, so its header reads "2024-02 to 2024-12 and totals"; the first page's
        // reads "2015-01 to 2016-02".
        const std::string lastColumn = columns.first + columns.count >= 121
                                           ? "2024-12 and totals"
                                           : grid.periodName(columns.first + columns.count - 1);
        EXPECT_EQ(header.items[1].text, "Columns " + std::to_string(index / 2 + 1) +
                                            " of 9: " + grid.periodName(columns.first) + " to " + lastColumn);
        const PlacedBand& titles = page.bands[1];
        ASSERT_EQ(titles.items.size(), static_cast<std::size_t>(columns.count) + 1);
        EXPECT_EQ(titles.items[0].text, "Payee");
        EXPECT_EQ(titles.items[1].text, columns.first < 120 ? grid.periodName(columns.first) : "Total");
        // From index 16 on, the pages belong to the ninth column page, whose last column is no
        // period and so has no period name to ask for.
        EXPECT_EQ(titles.items.back().text,
                  index >= 16 ? "Average" : grid.periodName(columns.first + columns.count - 1));
        // Every page starts its lines with their labels: the first row page from the first payee, the second
        // from the 32nd.
        const PlacedBand& firstLine = page.bands[2];
        EXPECT_EQ(firstLine.items[0].text, secondRowPage ? "Payee 131" : "Payee 100");
        // The footer is the last band, so the last line stands just before it.
        const PlacedBand& lastLine = page.bands[page.bands.size() - 2];
        EXPECT_EQ(std::string(lastLine.design->name), secondRowPage ? "gridTotal" : "gridLine");
        EXPECT_EQ(page.bands.back().items.back().text, "Page " + std::to_string(page.number) + " of 18");
        // Nothing beyond the band's right edge.
        for (const PlacedBand& band : page.bands)
            for (const PlacedItem& item : band.items)
                EXPECT_LE(item.left + item.width, PageMargin + BandWidth) << item.text;
    }

    // Every period's column is printed once, in order, and its figures are the grid's.
    std::vector<std::string> printedTitles;
    // Takes every other page, because the second row page of a column page repeats the same
    // titles. Item 0 is the label's title, so reading starts at 1.
    for (std::size_t index = 0; index < pages.size(); index += 2)
        for (std::size_t item = 1; item < pages[index].bands[1].items.size(); ++item)
            printedTitles.push_back(pages[index].bands[1].items[item].text);
    ASSERT_EQ(printedTitles.size(), 122u);
    for (int period = 0; period < 120; ++period)
        EXPECT_EQ(printedTitles[static_cast<std::size_t>(period)], grid.periodName(period));
    const Page& lastPage = pages.back();
    const PlacedBand& total = lastPage.bands[lastPage.bands.size() - 2];
    EXPECT_EQ(ItemNamed(total, "gridTotalLabel")->text, "Total");
    // On the last column page the items end with Total and Average, so the one before last is the
    // line's total.
    EXPECT_EQ(total.items[total.items.size() - 2].text,
              MoneyText(*grid.lineTotal(OverTimeGrid::TotalLine, OverTimeFigure::MoneyOut)));
}

} // namespace
} // namespace quillet::test
