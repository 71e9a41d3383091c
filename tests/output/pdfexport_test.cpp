/*
 * Checks the footnote line that names a report's accounts, filter, search and sort order, and
 * follows it through page layout into a PDF. The first tests build the line alone; later ones lay
 * out numbered rows with and without it, then pass a prepared TfrmPrint to WritePdf and read the
 * file back as bytes. Prepare has to come before WritePdf, since it gives the form its rows and
 * texts. The clock is fixed, so the printed moment doesn't depend on when the tests run.
 */
#include "output/pdfexport.h"

#include "output/print.h"
#include "output/printlayout.h"
#include "printfixtures.h"
#include "report/reportcolumns.h"
#include "report/shownrows.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <QFile>
#include <gtest/gtest.h>

namespace quillet {
namespace {

DateValue FixedMoment()
{
    return EncodeDate(2024, 3, 5);
}

// Report rows given as print rows, shown in their order.
std::shared_ptr<const ShownRows> Shown(int count)
{
    // The columns take their names from PrintColumnNames, so the cells of a PrintRow can be added
    // just as they come.
    auto rows =
        std::make_shared<RowSet>(std::vector<std::string>(PrintColumnNames.begin(), PrintColumnNames.end()));
    std::vector<std::uint32_t> order;
    for (const test::PrintRow& row : test::NumberedRows(count)) {
        for (const std::string& cell : row)
            rows->addCell(cell);
        rows->endRow();
        // The size is read before the push, so order becomes 0, 1, 2 and so on.
        order.push_back(static_cast<std::uint32_t>(order.size()));
    }
    return std::make_shared<ShownRows>(ShownRows{rows, std::move(order)});
}

// Gives a line such as "1@19524: Accounts: Checking" per footnote: page number, top in hundredths
// of a millimetre, text. Footnotes are told apart by the address of their design, so another item
// with the same text isn't counted.
std::string Footnotes(const std::vector<Page>& pages)
{
    std::string lines;
    for (const Page& page : pages) {
        for (const PlacedBand& band : page.bands)
            for (const PlacedItem& item : band.items)
                if (item.design == &FootnoteItem())
                    lines += std::to_string(page.number) + "@" + std::to_string(item.top) + ": " + item.text +
                             "\n";
    }
    return lines;
}

TEST(ReportFootnote, NamesAccountsAndOnlyTheFilterAndSearchInForce)
{
    struct Case
    {
        std::vector<std::string> accounts;
        const char* filter;
        const char* search;
        const char* line;
    };
    // An empty filter or search drops its whole part, label included, while "Accounts: " stays
    // even when the list is empty.
    const Case cases[] = {
        {{"Cash"}, "", "", "Accounts: Cash"},
        {{"Cash", "Bank"}, "TRANSCODE='Deposit'", "", "Accounts: Cash, Bank; Filter: TRANSCODE='Deposit'"},
        {{"Cash"}, "", "café", "Accounts: Cash; Search: café"},
        {{}, "CATEGNAME='Food'", "x y", "Accounts: ; Filter: CATEGNAME='Food'; Search: x y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReportFootnote(c.accounts, c.filter, c.search), c.line);
    }
    // With the label this comes to 210 characters, too many for the line, so it is cut to exactly
    // FootnoteCharacters with the three dots counted in.
    const std::string longLine = ReportFootnote({std::string(200, 'a')}, "", "");
    EXPECT_EQ(longLine.size(), FootnoteCharacters);
    EXPECT_EQ(longLine.substr(longLine.size() - 3), "...");
}

TEST(ReportFootnote, SaysTheSortedColumnOnlyWhenSortedAndNeverCutsIt)
{
    struct Case
    {
        RowOrder order;
        const char* line;
    };
    const Case cases[] = {
        {{}, "Accounts: Cash; Search: shop"},
        {{ReportColumns::PayeeColumn, false}, "Accounts: Cash; Search: shop; Sorted by PAYEE, ascending"},
        {{ReportColumns::DateColumn, true}, "Accounts: Cash; Search: shop; Sorted by DATE, descending"},
        {{ReportColumns::RealAmountColumn, true},
         "Accounts: Cash; Search: shop; Sorted by REAL AMOUNT, descending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReportFootnote({"Cash"}, "", "shop", c.order), c.line);
    }
    // The accounts give up the room: the dots stand before the sort part, and the total length is
    // still FootnoteCharacters.
    const std::string sorted = "...; Sorted by NOTES, ascending";
    const std::string longLine =
        ReportFootnote({std::string(200, 'a')}, "", "", {ReportColumns::NotesColumn, false});
    EXPECT_EQ(longLine.size(), FootnoteCharacters);
    EXPECT_EQ(longLine.substr(longLine.size() - sorted.size()), sorted);
}

TEST(ReportFootnote, GoesInTheFooterOfEveryPageWithoutMovingAPageBreak)
{
    const test::TableRows rows(test::NumberedRows(60));
    PrintTexts texts;
    const std::vector<Page> plain = LayoutPages(rows, texts, FixedMoment);
    EXPECT_EQ(Footnotes(plain), "");
    texts.footnote = "Accounts: Checking";
    const std::vector<Page> noted = LayoutPages(rows, texts, FixedMoment);
    ASSERT_EQ(noted.size(), plain.size());
    for (std::size_t i = 0; i < noted.size(); ++i)
        EXPECT_EQ(noted[i].rowsPlaced, plain[i].rowsPlaced);
    // rowsPlaced is a running total. Page 1 takes 29 rows and page 2 the other 31, which leaves
    // page 3 with no rows but still with a footnote.
    EXPECT_EQ(noted[0].rowsPlaced, 29u);
    EXPECT_EQ(noted[1].rowsPlaced, 60u);
    EXPECT_EQ(Footnotes(noted),
              "1@19524: Accounts: Checking\n2@19524: Accounts: Checking\n3@19524: Accounts: Checking\n");
}

class WritePdfTest : public ::testing::Test
{
protected:
    WritePdfTest() { m_form.setClock(FixedMoment); }

    std::string read(const std::string& path) const
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
    }

    // Declared before m_form, so the US format is in force when the form is built and until it is
    // gone.
    test::UsMoneyFormat m_format;
    TfrmPrint m_form;
};

TEST_F(WritePdfTest, WritesEveryPageWithTitleSubjectAndFootnote)
{
    m_form.Prepare(Shown(60), 0, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), "Accounts: Checking");
    EXPECT_EQ(m_form.texts().numOfPages, " of 3");
    const std::string path = test::TempDir() + "/pages.pdf";
    EXPECT_EQ(WritePdf(m_form, path, {"Quillet Transactions Report", "January; Accounts: Checking"}), 3);
    const std::string pdf = read(path);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    std::size_t pages = 0;
    // The line end is part of the search, because "/Type /Page" alone would also match the "/Type
    // /Pages" node of the page tree.
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3u);
    EXPECT_NE(pdf.find("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">January; Accounts: Checking"),
              std::string::npos);
    EXPECT_NE(pdf.find("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Quillet Transactions Report"),
              std::string::npos);

    // A print after the PDF has no footnote.
    m_form.Prepare(Shown(1), 0, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    // The footnote argument was left out this time, so the text from the first Prepare must have
    // been replaced.
    EXPECT_EQ(m_form.texts().footnote, "");
}

TEST_F(WritePdfTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    m_form.Prepare(Shown(2), 0, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    const std::string path = test::TempDir() + "/missing-folder/pages.pdf";
    try {
        WritePdf(m_form, path, {"t", "s"});
        // Reached when WritePdf returns instead of throwing; without it the test would pass with
        // no exception at all.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + path);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

} // namespace
} // namespace quillet
