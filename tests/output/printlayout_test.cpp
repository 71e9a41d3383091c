/*
 * Checks where the bands and items of a printed report land, how rows break over pages, and which
 * texts and colours the items get. The helpers turn laid-out pages into text, either a short
 * outline with Structure or a full dump with Everything, so that a test compares plain strings.
 * ProducePages hands pages one by one to a callback, LayoutPages collects them, and LayoutPage
 * makes a single one; the tests hold the three to the same result. The money format is shared
 * state which the fixture sets and puts back.
 */
#include "output/printlayout.h"

#include "printfixtures.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quillet {
namespace {

using test::NumberedRows;
using test::PrintRow;
using test::TableRows;

DateValue FixedMoment()
{
    // Days and a fraction of a day: 14:07:09 is 50829 seconds out of 86400, printed as "2:07:09
    // PM".
    return EncodeDate(2024, 3, 5) + (14 * 3600 + 7 * 60 + 9) / 86400.0;
}

// Hundredths of a millimetre as millimetres, so 1058 gives "10.58" and 529 gives "5.29". Meant for
// lengths of zero and up.
std::string Mm(Mm100 length)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", length / 100, length % 100);
    return text;
}

std::string Hex(Rgb c)
{
    // Just enough for '#', six digits and the closing zero, so each colour part must fit in two
    // hex digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The sides are bits of one number. They come out in the fixed order L, T, R, B, so left and right
// together give "LR", and no side at all gives "-".
std::string Frames(unsigned sides)
{
    std::string letters;
    for (auto [side, letter] :
         {std::pair{FrameLeft, 'L'}, {FrameTop, 'T'}, {FrameRight, 'R'}, {FrameBottom, 'B'}})
        if (sides & side)
            letters += letter;
    return letters.empty() ? "-" : letters;
}

std::string Texts(const PlacedBand& band)
{
    std::string joined;
    // The bar is added once there is some text before it, so empty texts at the start of a band
    // leave no mark.
    for (const PlacedItem& item : band.items)
        joined += (joined.empty() ? "" : "|") + item.text;
    return joined;
}

bool AllEmpty(const PlacedBand& band)
{
    for (const PlacedItem& item : band.items)
        if (!item.text.empty())
            return false;
    return true;
}

// One line per page and per run of adjacent bands of one kind; the texts of the
// title, summary and footer bands; "(empty)" for a detail band with no text.
std::string Structure(const std::vector<Page>& pages)
{
    std::string out;
    for (const Page& page : pages) {
        out += "page " + std::to_string(page.number) + "\n";
        // There is no step here, as i moves on by the length of the run at the end of the body. A
        // run is at least 1, so the loop ends.
        for (std::size_t i = 0; i < page.bands.size();) {
            const PlacedBand& band = page.bands[i];
            std::size_t run = 1;
            // A band joins the run if it has the same design and starts exactly where the one
            // before it ends. A gap or an overlap would therefore start a new line in the outline
            // and fail the comparison.
            while (i + run < page.bands.size() && page.bands[i + run].design == band.design &&
                   page.bands[i + run].top == band.top + static_cast<Mm100>(run) * band.design->height)
                ++run;
            out += std::string(band.design->name) + "@" + Mm(band.top);
            if (run > 1)
                out += " x" + std::to_string(run);
            const BandKind kind = band.design->kind;
            if (kind == BandKind::Title || kind == BandKind::Summary || kind == BandKind::PageFooter)
                out += " " + Texts(band);
            // Looks at the first band of the run, which is enough for the single blank band of a
            // report without rows.
            if (kind == BandKind::Detail && AllEmpty(band))
                out += " (empty)";
            out += "\n";
            i += run;
        }
    }
    return out;
}

std::string Everything(const Page& page)
{
    std::string out;
    for (const PlacedBand& band : page.bands) {
        const TemplateBand& b = *band.design;
        out += std::string(b.name) + "@" + Mm(band.top) + " h=" + Mm(b.height) + " fill=" + Hex(b.fill) +
               " frame=" + Frames(b.frame) + "\n";
        for (const PlacedItem& item : band.items) {
            const TemplateItem& s = *item.design;
            const char* align = s.align == Align::Left    ? "left"
                                : s.align == Align::Right ? "right"
                                                          : "centre";
            // A growing item shows "grow" instead of its width, and the frame colour is left out
            // when there is no frame.
            out += "  " + std::string(s.name) + " " + Mm(item.left) + "," + Mm(item.top) +
                   " w=" + (s.growing ? std::string("grow") : Mm(item.width)) + " h=" + Mm(item.height) +
                   " " + align + " frame=" + Frames(s.frames) + (s.frames ? Hex(s.frameColour) : "") + " " +
                   (s.opaque ? "opaque" : "clear") + " \"" + s.font.family + " " +
                   std::to_string(s.font.points) + (s.font.bold ? " bold" : "") + "\" \"" + item.text +
                   "\" " + Hex(item.colour) + "\n";
        }
    }
    return out;
}

// As the print flow does it: a counting pass, then the pages with their number.
std::vector<Page> PrintTwice(const PrintRows& rows, PrintTexts texts = {})
{
    // The callback accepts each page and keeps none, since this pass is just for the count. The
    // result is the number of the last page.
    const int count = ProducePages(rows, texts, FixedMoment, [](const Page&) { return true; });
    // The count can be known only after a full pass, so a second one is needed to print it. The
    // texts were taken by value, so the caller's copy stays as it was.
    texts.numOfPages = " of " + std::to_string(count);
    return LayoutPages(rows, texts, FixedMoment);
}

class PrintLayoutTest : public ::testing::Test
{
protected:
    test::UsMoneyFormat m_format;
};

TEST_F(PrintLayoutTest, BreaksPagesAfter29RowsThenEvery31)
{
    PrintTexts texts;
    texts.title = "T";
    texts.total = "S";
    // The breaks follow from the heights. Rows are 5.29 high and the footer starts at 194.71. On
    // page 1 rows start at 36.45, so 29 of them end at 189.86 and one more would end at 195.15,
    // too low. Later pages have no title, which is as high as two rows, so they start at 25.87 and
    // take 31.
    const struct
    {
        int rows;
        // The summary needs the room of one row. After 28 rows it fits at 184.57, but after 29 it
        // moves to a page of its own. The same happens at 59 and 60 rows, as 29 + 31 fill two
        // pages. With no rows there is no column header, and a blank detail band takes its place.
        const char* pages;
    } cases[] = {
        {0, "page 1\n"
            "PageHeaderBand1@10.00\n"
            "TitleBand1@20.58 T|Number of transactions:|0\n"
            "DetailBand1@31.16 (empty)\n"
            "SummaryBand1@36.45 Total:|S\n"
            "PageFooterBand1@194.71 1| of 1\n"},
        {28, "page 1\n"
             "PageHeaderBand1@10.00\n"
             "TitleBand1@20.58 T|Number of transactions:|28\n"
             "ColumnHeaderBand1@31.16\n"
             "DetailBand1@36.45 x28\n"
             "SummaryBand1@184.57 Total:|S\n"
             "PageFooterBand1@194.71 1| of 1\n"},
        {29, "page 1\n"
             "PageHeaderBand1@10.00\n"
             "TitleBand1@20.58 T|Number of transactions:|29\n"
             "ColumnHeaderBand1@31.16\n"
             "DetailBand1@36.45 x29\n"
             "PageFooterBand1@194.71 1| of 2\n"
             "page 2\n"
             "PageHeaderBand1@10.00\n"
             "ColumnHeaderBand1@20.58\n"
             "SummaryBand1@25.87 Total:|S\n"
             "PageFooterBand1@194.71 2| of 2\n"},
        {59, "page 1\n"
             "PageHeaderBand1@10.00\n"
             "TitleBand1@20.58 T|Number of transactions:|59\n"
             "ColumnHeaderBand1@31.16\n"
             "DetailBand1@36.45 x29\n"
             "PageFooterBand1@194.71 1| of 2\n"
             "page 2\n"
             "PageHeaderBand1@10.00\n"
             "ColumnHeaderBand1@20.58\n"
             "DetailBand1@25.87 x30\n"
             "SummaryBand1@184.57 Total:|S\n"
             "PageFooterBand1@194.71 2| of 2\n"},
        {60, "page 1\n"
             "PageHeaderBand1@10.00\n"
             "TitleBand1@20.58 T|Number of transactions:|60\n"
             "ColumnHeaderBand1@31.16\n"
             "DetailBand1@36.45 x29\n"
             "PageFooterBand1@194.71 1| of 3\n"
             "page 2\n"
             "PageHeaderBand1@10.00\n"
             "ColumnHeaderBand1@20.58\n"
             "DetailBand1@25.87 x31\n"
             "PageFooterBand1@194.71 2| of 3\n"
             "page 3\n"
             "PageHeaderBand1@10.00\n"
             "ColumnHeaderBand1@20.58\n"
             "SummaryBand1@25.87 Total:|S\n"
             "PageFooterBand1@194.71 3| of 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(Structure(PrintTwice(TableRows(NumberedRows(c.rows)), texts)), c.pages);
    }
}

TEST_F(PrintLayoutTest, PlacesEveryItemOfTheTemplate)
{
    PrintTexts texts;
    texts.title = "Start date: 1/1/2024, End date: 1/31/2024";
    // The same amount as the row's, padded to nine characters. In the expected text the row's
    // amount is red while the total stays black.
    texts.total = MoneyText(-125000, 9, 2);
    // The empty fifth cell is the account paid to. Its item is still placed, with its frame and an
    // empty text.
    const TableRows rows({{"2024-01-15", "-12.5", "Withdrawal", "Checking", "", "Grocer", "Food", "Groceries",
                           "Weekly shop"}});
    const std::vector<Page> pages = PrintTwice(rows, texts);
    ASSERT_EQ(pages.size(), 1u);
    // Positions are measured from the page and not from the band: the detail band starts at 36.45
    // and its items at 36.98. The dump covers sizes, fonts, frames and colours too, so any change
    // to the template has to be repeated here.
    EXPECT_EQ(
        Everything(pages[0]),
        "PageHeaderBand1@10.00 h=10.58 fill=#ffffff frame=-\n"
        "  qrlblPageHeader 12.12,13.17 w=grow h=5.82 left frame=- opaque \"Lucida Console 12\" "
        "\"Quillet Transactions Report\" #000000\n"
        "  qrSysDate 200.50,12.12 w=85.20 h=5.82 right frame=- opaque \"Courier New 8\" \"3/5/2024 2:07:09 "
        "PM\" "
        "#000000\n"
        "TitleBand1@20.58 h=10.58 fill=#ffffff frame=-\n"
        "  qrlblTitle 14.23,24.28 w=grow h=4.50 left frame=- opaque \"Courier New 10\" "
        "\"Start date: 1/1/2024, End date: 1/31/2024\" #000000\n"
        "  QRLabel10 205.79,23.23 w=grow h=4.50 left frame=- opaque \"Courier New 10\" \"Number of "
        "transactions:\" "
        "#000000\n"
        "  QRSysData1 255.53,23.23 w=grow h=4.50 left frame=- opaque \"Courier New 10\" \"1\" #000000\n"
        "ColumnHeaderBand1@31.16 h=5.29 fill=#c0c0c0 frame=-\n"
        "  QRLabel1 10.53,31.69 w=20.11 h=4.50 centre frame=R#ffffff clear \"Courier New 8\" \"Date\" "
        "#000000\n"
        "  QRLabel2 30.90,31.69 w=22.49 h=4.50 centre frame=- clear \"Courier New 8\" \"Amount\" #000000\n"
        "  QRLabel3 54.19,31.69 w=20.11 h=4.50 centre frame=LR#ffffff clear \"Courier New 8\" \"Code\" "
        "#000000\n"
        "  QRLabel4 74.82,31.69 w=26.46 h=4.50 centre frame=R#ffffff clear \"Courier New 8\" \"From Acc.\" "
        "#000000\n"
        "  QRLabel5 101.81,31.69 w=26.46 h=4.50 centre frame=R#ffffff clear \"Courier New 8\" \"To Acc.\" "
        "#000000\n"
        "  QRLabel6 128.80,31.69 w=26.46 h=4.50 centre frame=R#ffffff clear \"Courier New 8\" \"Payee\" "
        "#000000\n"
        "  QRLabel7 156.05,31.69 w=26.46 h=4.50 centre frame=R#ffffff clear \"Courier New 8\" \"Category\" "
        "#000000\n"
        "  QRLabel8 183.30,31.69 w=26.46 h=4.50 centre frame=R#ffffff clear \"Courier New 8\" \"Sub Categ.\" "
        "#000000\n"
        "  QRLabel9 210.55,31.69 w=20.11 h=4.50 left frame=- clear \"Courier New 8\" \"Notes\" #000000\n"
        "DetailBand1@36.45 h=5.29 fill=#ffffff frame=T\n"
        "  qrTextTransdate 10.53,36.98 w=20.11 h=4.50 left frame=R#c0c0c0 opaque \"Courier New 8\" "
        "\"2024-01-15\" "
        "#000000\n"
        "  qrTextRealamount 30.90,36.98 w=22.49 h=4.50 right frame=- opaque \"Courier New 8\" \"  -$12.50\" "
        "#ff0000\n"
        "  qrTextTranscode 54.19,36.98 w=20.11 h=4.50 left frame=LR#c0c0c0 opaque \"Courier New 8\" "
        "\"Withdrawal\" "
        "#000000\n"
        "  qrTextFromaccount 74.82,36.98 w=26.46 h=4.50 left frame=R#c0c0c0 opaque \"Courier New 8\" "
        "\"Checking\" "
        "#000000\n"
        "  qrTextToaccount 101.81,36.98 w=26.46 h=4.50 left frame=R#c0c0c0 opaque \"Courier New 8\" \"\" "
        "#000000\n"
        "  qrTextPayeename 128.80,36.98 w=26.46 h=4.50 left frame=R#c0c0c0 opaque \"Courier New 8\" "
        "\"Grocer\" "
        "#000000\n"
        "  qrTextCategname 156.05,36.98 w=26.46 h=4.50 left frame=R#c0c0c0 opaque \"Courier New 8\" \"Food\" "
        "#000000\n"
        "  qrTextSubcategname 183.30,36.98 w=26.46 h=4.50 left frame=R#c0c0c0 opaque \"Courier New 8\" "
        "\"Groceries\" #000000\n"
        "  qrTextNotes 210.55,36.98 w=74.88 h=4.50 left frame=- opaque \"Courier New 8\" \"Weekly shop\" "
        "#000000\n"
        "SummaryBand1@41.74 h=5.29 fill=#c0dcc0 frame=B\n"
        "  QRLabel11 10.53,42.27 w=20.11 h=4.50 right frame=- clear \"Courier New 9 bold\" \"Total:\" "
        "#000000\n"
        "  qrlblTotal 30.90,42.27 w=22.49 h=4.50 right frame=- clear \"Courier New 9 bold\" \"  -$12.50\" "
        "#000000\n"
        "PageFooterBand1@194.71 h=5.29 fill=#ffffff frame=T\n"
        "  QRExpr1 257.39,195.24 w=grow h=4.23 right frame=- opaque \"Courier New 8\" \"1\" #000000\n"
        "  qrlblNumOfPages 257.65,195.24 w=grow h=4.23 left frame=- opaque \"Courier New 8\" \" of 1\" "
        "#000000\n");
}

TEST_F(PrintLayoutTest, ColoursAmountsThatReadAsMoneyUnderTheDecimalMark)
{
    // The colour follows the stored value and not the printed text, which is why -0.001 is red
    // though it prints as $0.00. Zero counts as green. Text that can't be read as a number is
    // printed unchanged in black, as "12,5" is when the decimal mark is a point; with a decimal
    // comma "-12,5" reads as -12.5.
    const struct
    {
        const char* decimalMark;
        const char* groupMark;
        const char* stored;
        const char* printed;
        Rgb colour;
    } cases[] = {
        {".", ",", "-12.5", "  -$12.50", AmountRed},
        {".", ",", "0", "    $0.00", AmountGreen},
        {".", ",", "1234.5", "$1,234.50", AmountGreen},
        // Below zero, though it prints as zero.
        {".", ",", "-0.001", "    $0.00", AmountRed},
        {".", ",", "12,5", "12,5", Black},
        {".", ",", "n/a", "n/a", Black},
        {".", ",", "", "", Black},
        // The stored text always has '.', which is read as the decimal mark, as the table reads it.
        {",", ".", "-12.5", "  -$12,50", AmountRed},
        {",", ".", "-1234567.5", "-$1.234.567,50", AmountRed},
        {",", ".", "n/a", "n/a", Black},
        {",", ".", "-12,5", "  -$12,50", AmountRed},
        {",", ".", "7", "    $7,00", AmountGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.decimalMark) + " " + c.stored);
        // Set before the layout, which reads the marks while it makes the texts. The fixture's
        // guard brings the earlier format back after the test.
        MoneyFormat.DecimalMark = c.decimalMark;
        MoneyFormat.GroupMark = c.groupMark;
        // The cells not given are empty strings, so the amount is the one value that matters here.
        PrintRow row{"2024-01-15", c.stored};
        const std::vector<Page> pages = LayoutPages(TableRows({row}), {}, FixedMoment);
        // The bands before it are the page header, the title and the column header. The two
        // asserts below make sure that the fixed indexes still point at the amount.
        const PlacedBand& detail = pages.at(0).bands.at(3);
        ASSERT_EQ(detail.design->kind, BandKind::Detail);
        const PlacedItem& amount = detail.items.at(1);
        ASSERT_STREQ(amount.design->name, "qrTextRealamount");
        EXPECT_EQ(amount.text, c.printed);
        // Compared as text so that a failure shows both colours in readable form.
        EXPECT_EQ(Hex(amount.colour), Hex(c.colour));
    }
}

TEST_F(PrintLayoutTest, EachPageShowsTheMomentItWasBegun)
{
    DateValue day = EncodeDate(2024, 3, 5);
    // Gives the day and then moves on by one, so a second call for the same page would show as a
    // skipped date.
    const auto nextDay = [&] { return day++; };
    std::vector<std::string> moments;
    for (const Page& page : LayoutPages(TableRows(NumberedRows(60)), {}, nextDay))
        moments.push_back(page.bands.at(0).items.at(1).text);
    // 60 rows make three pages and so three dates. A moment with no time of day prints as the date
    // alone.
    EXPECT_EQ(moments, (std::vector<std::string>{"3/5/2024", "3/6/2024", "3/7/2024"}));
}

TEST_F(PrintLayoutTest, AnyPageLaidOutAloneEqualsThatPageOfAWholePass)
{
    PrintTexts texts;
    texts.title = "T";
    texts.total = "S";
    // Any fixed text will do, as it has to be the same on both sides; no counting pass is needed.
    texts.numOfPages = " of N";
    // Row counts on both sides of each break: 28 and 29, 59 and 60, 90 and 91 are where the
    // summary goes from fitting to needing a new page, while 30 and 61 put a single row on the
    // next one. 1000 rows make 33 pages: 29, then 31 times 31, then 10.
    for (const int rowCount : {0, 1, 28, 29, 30, 59, 60, 61, 90, 91, 1000}) {
        SCOPED_TRACE(rowCount);
        const TableRows rows(NumberedRows(rowCount));
        const std::vector<Page> pass = LayoutPages(rows, texts, FixedMoment);
        // PageCount gets the number of rows and nothing else, so its arithmetic must agree with
        // the real pass.
        ASSERT_EQ(PageCount(rows.rowCount()), static_cast<int>(pass.size()));
        for (const Page& expected : pass) {
            SCOPED_TRACE(expected.number);
            const Page alone = LayoutPage(rows, texts, FixedMoment, expected.number);
            EXPECT_EQ(alone.number, expected.number);
            // The running total has to include the rows of the pages that were skipped, so page 2
            // of 60 rows laid out alone still says 60, not 31.
            EXPECT_EQ(alone.rowsPlaced, expected.rowsPlaced);
            EXPECT_EQ(Everything(alone), Everything(expected));
        }
    }
}

TEST_F(PrintLayoutTest, PassFromALaterPageGoesOnToTheEnd)
{
    const TableRows rows(NumberedRows(100));
    std::vector<int> numbers;
    const int last = ProducePages(
        rows, {}, FixedMoment,
        [&](const Page& page) {
            numbers.push_back(page.number);
            return true;
        },
        3);
    // The number of the last page, not of the pages handed over: 100 rows fill 29, 31, 31 and 9,
    // and a pass from page 3 gives two pages but returns 4.
    EXPECT_EQ(last, 4);
    EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
}

TEST_F(PrintLayoutTest, StopsWhenThePageSinkSaysSo)
{
    std::vector<std::size_t> rowsPlaced;
    const int produced = ProducePages(TableRows(NumberedRows(100)), {}, FixedMoment, [&](const Page& page) {
        rowsPlaced.push_back(page.rowsPlaced);
        // False on page 2 ends the pass, though that page has already been handed over, so it is
        // counted in the result. Pages 3 and 4 are never produced.
        return page.number < 2;
    });
    EXPECT_EQ(produced, 2);
    EXPECT_EQ(rowsPlaced, (std::vector<std::size_t>{29, 60}));
}

} // namespace
} // namespace quillet
