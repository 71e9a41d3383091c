/*
 * Checks the print flow from a query to painted pages. The fixture fills a database with 60
 * transactions, and its preview callback lays out the rows and texts the form was given, so a test
 * can call Print and then look at m_shown. Later tests replace the callback or call Render
 * themselves to paint on a PDF writer. Print has to come before Render, as it binds the rows and
 * sets the texts. The clock and the money format are fixed so that texts can be compared exactly.
 */
#include "output/print.h"

#include "db/connection.h"
#include "db/query.h"
#include "output/printpainter.h"
#include "output/printrows.h"
#include "printfixtures.h"
#include "report/shownrows.h"
#include "support/fixturedb.h"
#include "support/shownrowsof.h"
#include "text/moneytext.h"

#include <QFile>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <memory>

namespace quillet {
namespace {

// Row i (from 1): every third a deposit of i, the others withdrawals of -i.
const char* const TransactionsSql = R"sql(
CREATE TABLE T (TRANSDATE TEXT, TRANSAMOUNT REAL, REALAMOUNT REAL, TRANSCODE TEXT, FROMACCOUNT TEXT,
  TOACCOUNT TEXT, PAYEENAME TEXT, CATEGNAME TEXT, SUBCATEGNAME TEXT, NOTES TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
INSERT INTO T SELECT printf('2024-01-%02d', i % 28 + 1), i, CASE WHEN i % 3 = 0 THEN i ELSE -i END,
  CASE WHEN i % 3 = 0 THEN 'Deposit' ELSE 'Withdrawal' END, 'Checking', NULL, 'Payee ' || i, 'Food', NULL, NULL
FROM n;
)sql";

DateValue FixedMoment()
{
    return EncodeDate(2024, 3, 5);
}

// What the preview was given: the texts, and the pages of a pass over the bound rows.
struct Shown
{
    // A copy, because the form's own texts change with the next print.
    PrintTexts texts;
    std::vector<Page> pages;
};

std::string Footers(const std::vector<Page>& pages)
{
    std::string out;
    for (const Page& page : pages) {
        // The footer is the last band of a page; its first two items are the page number and the "
        // of N" text, which join to "1 of 3".
        const PlacedBand& footer = page.bands.back();
        out += footer.items.at(0).text + footer.items.at(1).text + "\n";
    }
    return out;
}

std::vector<std::string> Column(const std::vector<Page>& pages, PrintColumn column)
{
    std::vector<std::string> cells;
    for (const Page& page : pages)
        for (const PlacedBand& band : page.bands)
            if (band.design->kind == BandKind::Detail)
                cells.push_back(band.items.at(static_cast<std::size_t>(column)).text);
    // Works because the items of a detail band stand in PrintColumn order, so the column's value
    // is also the item's index.
    return cells;
}

bool HasColumnHeader(const Page& page)
{
    for (const PlacedBand& band : page.bands)
        if (band.design->kind == BandKind::ColumnHeader)
            return true;
    return false;
}

class PrintFlowTest : public ::testing::Test
{
protected:
    PrintFlowTest()
    {
        m_connection.setPath(test::MakeDb(TransactionsSql));
        m_form.setClock(FixedMoment);
        // Runs inside Print, once per call, so m_shown[n] belongs to the print numbered n from 0.
        m_form.setPreview([this](TfrmPrint& form) {
            m_shown.push_back(
                {form.texts(), LayoutPages(ShownPrintRows(form.dataSet()), form.texts(), FixedMoment)});
        });
    }

    std::unique_ptr<Query> Report(int rows)
    {
        auto query = std::make_unique<Query>(m_connection);
        // Sorting by rowid keeps the rows in the order they were inserted, so the third row of a
        // report is "Payee 3".
        query->setSql("SELECT * FROM T WHERE rowid <= " + std::to_string(rows) + " ORDER BY rowid");
        query->Open();
        return query;
    }

    void Print(Query* query, Money total = 0)
    {
        m_form.Print(test::ShownRowsOf(*query), total, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    }

    // First of the members, so it is set before the form is built and put back after the form is
    // destroyed.
    test::UsMoneyFormat m_format;
    Connection m_connection;
    TfrmPrint m_form;
    std::vector<Shown> m_shown;
};

TEST_F(PrintFlowTest, PreviewShowsTitleTotalAndPageCountOnEveryPage)
{
    // Before the first print the form still holds its starting texts, which have no real title or
    // page count.
    EXPECT_EQ(m_form.texts().title, "qrlblTitle");
    EXPECT_EQ(m_form.texts().total, "$0000.00");
    EXPECT_EQ(m_form.texts().numOfPages, "qrlblNumOfPages");

    const auto report = Report(60);
    // The total is handed in and not added up from the rows: -12345000 ten-thousandths print as
    // -$1,234.50.
    Print(report.get(), -12345000);
    ASSERT_EQ(m_shown.size(), 1u);
    const Shown& shown = m_shown[0];
    EXPECT_EQ(shown.texts.title, "Start date: 1/1/2024, End date: 1/31/2024");
    EXPECT_EQ(shown.texts.total, "-$1,234.50");
    EXPECT_EQ(Footers(shown.pages), "1 of 3\n2 of 3\n3 of 3\n");
    // Index 2 is row 3, the first deposit. Amounts are padded on the left to nine characters.
    EXPECT_EQ(Column(shown.pages, PrintColumn::Realamount).at(2), "    $3.00");

    // The texts stay for the next print's counting pass.
    EXPECT_EQ(m_form.texts().title, shown.texts.title);
    EXPECT_EQ(m_form.texts().numOfPages, " of 3");
    const auto small = Report(2);
    Print(small.get());
    // The " of 3" left by the first print must not show here; two rows fit on one page and are
    // counted afresh.
    EXPECT_EQ(Footers(m_shown.at(1).pages), "1 of 1\n");
}

TEST_F(PrintFlowTest, FilteredReportListsAndCountsOnlyPassingRows)
{
    const auto report = Report(60);
    // Lets through the multiples of 3 up to 60, which makes 20 rows, few enough for a single page.
    report->setRowFilter([](const RowSet& rows, std::size_t row) {
        return rows.text(row, rows.columnIndex("TRANSCODE")) == "Deposit";
    });
    Print(report.get());
    ASSERT_EQ(m_shown.size(), 1u);
    const std::vector<Page>& pages = m_shown[0].pages;
    EXPECT_EQ(Footers(pages), "1 of 1\n");
    EXPECT_EQ(pages[0].bands.at(1).items.at(2).text, "20");
    EXPECT_EQ(Column(pages, PrintColumn::Transcode), std::vector<std::string>(20, "Deposit"));
    EXPECT_EQ(Column(pages, PrintColumn::Payeename).front(), "Payee 3");
}

TEST_F(PrintFlowTest, ClosedQueryPrintsOneEmptyPage)
{
    // Open is never called, so the query has no rows to give, yet a page still comes out with a
    // zero total.
    Query closed(m_connection);
    closed.setSql("SELECT * FROM T");
    Print(&closed);
    ASSERT_EQ(m_shown.size(), 1u);
    const std::vector<Page>& pages = m_shown[0].pages;
    EXPECT_EQ(Footers(pages), "1 of 1\n");
    EXPECT_FALSE(HasColumnHeader(pages[0]));
    EXPECT_EQ(pages[0].bands.at(1).items.at(2).text, "0");
    // A single empty cell means that one blank detail band is printed in place of the rows.
    EXPECT_EQ(Column(pages, PrintColumn::Transdate), std::vector<std::string>{""});
    EXPECT_EQ(m_shown[0].texts.total, "    $0.00");
}

TEST_F(PrintFlowTest, ListsRowsInTheOrderShownAndKeepsThemAfterTheirQueryIsGone)
{
    auto report = Report(3);
    // Shows the third row, then the first, and leaves the second out.
    auto shown = std::make_shared<ShownRows>(ShownRows{report->rows(), {2, 0}});
    m_form.Print(shown, 0, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    // From here the form has to keep the rows alive by itself, since the test gives up both its
    // query and its ShownRows.
    report.reset();
    shown.reset();
    ASSERT_NE(m_form.dataSet(), nullptr);
    EXPECT_EQ(Column(LayoutPages(ShownPrintRows(m_form.dataSet()), m_form.texts(), FixedMoment),
                     PrintColumn::Payeename),
              (std::vector<std::string>{"Payee 3", "Payee 1"}));
}

TEST_F(PrintFlowTest, RendersEveryPageOnAPdfWriter)
{
    const QString path = QString::fromStdString(test::TempDir()) + "/report.pdf";
    int painted = 0;
    m_form.setPreview([&](TfrmPrint& form) {
        // The writer lives inside the callback, so the PDF is finished before the file is opened
        // below.
        QPdfWriter writer(path);
        // Comes before Render, as the page size and margins have to be set before painting begins.
        SetReportPageLayout(writer);
        painted = form.Render(writer);
    });
    const auto report = Report(60);
    Print(report.get());
    EXPECT_EQ(painted, 3);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// Sheets begun on a PDF writer.
class CountingPdfWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    // The first sheet begins with the painting itself, without this call, so a run of n pages gets
    // here n - 1 times.
    bool newPage() override
    {
        ++sheetsAfterFirst;
        return QPdfWriter::newPage();
    }
    int sheetsAfterFirst = 0;
};

TEST_F(PrintFlowTest, RendersTheChosenPagesOnly)
{
    const auto report = Report(60);
    Print(report.get());
    const QString path = QString::fromStdString(test::TempDir()) + "/range.pdf";
    const struct
    {
        int first;
        int last;
        // A last page of 0 means up to the end, a last page past the end stops at page 3, and a
        // first page of 0 counts as page 1.
        int painted;
    } cases[] = {{1, 0, 3}, {2, 3, 2}, {3, 3, 1}, {2, 9, 2}, {0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        CountingPdfWriter writer(path);
        SetReportPageLayout(writer);
        EXPECT_EQ(m_form.Render(writer, c.first, c.last), c.painted);
        // Pages before the first chosen one must not leave blank sheets behind.
        EXPECT_EQ(writer.sheetsAfterFirst, c.painted - 1);
    }
}

TEST_F(PrintFlowTest, NothingIsPaintedOnADeviceThatCannotOpen)
{
    const auto report = Report(5);
    Print(report.get());
    QPdfWriter writer(QString::fromStdString(test::TempDir()) + "/no such folder/report.pdf");
    // The folder doesn't exist, so the writer can't begin, and the result is 0 pages, not an
    // exception.
    EXPECT_EQ(m_form.Render(writer), 0);
}

} // namespace
} // namespace quillet
