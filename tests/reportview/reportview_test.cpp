/*
 * Checks how the report looks: colours, text positions, column widths and the total bar under the
 * grid. The small functions behind the drawing are tested directly with numbers; the rest shows a
 * report in a window and reads pixels or recorded texts. Columns widen as a result of painting, so
 * these tests paint once, let the events run and only then measure. Expected pixel positions count
 * one grid line after each cell.
 */
#include "currencycases.h"
#include "reportviewtesting.h"

#include "report/texttomoney.h"
#include "reportview/celllook.h"
#include "reportview/outlineshape.h"
#include "reportview/reportgrid.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/shortenedlabel.h"
#include "reportview/totalbar.h"
#include "reportview/viewfont.h"
#include "support/darkpalette.h"
#include "support/longamounts.h"
#include "support/textrecorder.h"
#include "text/utf8.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet::test {
namespace {

// The currency settings in force, a text and the amount it must read as; nullopt means that it is
// no amount.
struct TextToMoneyCase
{
    const char* symbol;
    const char* groupMark;
    const char* text;
    std::optional<Money> amount;
};

TEST(TextToMoneyTest, ReadsThreeWaysOrFails)
{
    // The currency symbol and the group marks are dropped, so "1.234eur" reads as 1234 with symbol
    // EUR, whatever its letter case. One odd character at either end is let through, as in "x12"
    // or "12€", but "(12)" has one at both ends and fails, as does a date.
    const TextToMoneyCase cases[] = {
        {"$", ",", "-$1,234.56", -12345600}, {"$", ",", "$0.00", 0},
        {"$", ",", "2009", 20090000},        {"$", ",", "2009-03-01", std::nullopt},
        {"$", ",", "", std::nullopt},        {"$", ",", "Shop", std::nullopt},
        {"$", ",", "x12", 120000},           {"$", ",", "12x", 120000},
        {"$", ",", "(12)", std::nullopt},    {"$", ",", "1,234.50-", std::nullopt},
        {"$", ",", "12€", 120000},           {"EUR", ".", "1.234eur", 12340000},
        {"", "", "1,234", std::nullopt},
    };
    MoneyFormatGuard guard(DollarFormat());
    for (const TextToMoneyCase& c : cases) {
        SCOPED_TRACE(c.text);
        MoneyFormat.CurrencySymbol = c.symbol;
        MoneyFormat.GroupMark = c.groupMark;
        EXPECT_EQ(TextToMoney(c.text), c.amount);
    }
}

std::string ColorText(const QColor& color)
{
    return std::to_string(color.red()) + "," + std::to_string(color.green()) + "," +
           std::to_string(color.blue());
}

struct LookCase
{
    int row;
    int column;
    const char* text;
    const char* look;
};

// Odd rows are white and even rows grey. The text colour depends on whether the text reads as an
// amount, not on the column: "2009" in column 5 is green. Alignment does depend on the column, so
// that cell stays left while the empty one in column 2 is right-aligned.
TEST(CellLookTest, ColoursByRowAndAmountAlignsAmountColumns)
{
    MoneyFormatGuard guard(DollarFormat());
    const LookCase cases[] = {
        {1, 0, "2009-03-01", "255,255,255 0,0,0 left"}, {2, 2, "-$5.00", "238,238,238 255,0,0 right"},
        {3, 1, "$0.00", "255,255,255 0,128,0 right"},   {2, 5, "2009", "238,238,238 0,128,0 left"},
        {1, 9, "", "255,255,255 0,0,0 left"},           {4, 2, "", "238,238,238 0,0,0 right"},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CellLook look = DataCellLook(c.row, c.column, c.text, ViewColorsFor(QPalette(Qt::white)));
        EXPECT_EQ(ColorText(look.fill) + " " + ColorText(look.text) +
                      (look.rightAligned ? " right" : " left"),
                  c.look);
    }
}

TEST(CellLookTest, PlacesTextTwoPixelsInOrCentred)
{
    // Right-aligned text ends two pixels before the right edge, 74 - 2 - 30 = 42, and left-aligned
    // text starts two pixels in, 10 + 2 = 12.
    EXPECT_EQ(DataTextLeft(10, 74, 30, true), 42);
    EXPECT_EQ(DataTextLeft(10, 74, 30, false), 12);
    EXPECT_EQ(HeaderTextLeft(0, 63, 30), 16);
    // Text wider than its box starts outside it by half the excess, rounded towards zero: (63 -
    // 70) / 2 gives -3, not -4. TextTop halves in the same way, (17 - 20) / 2 = -1.
    EXPECT_EQ(HeaderTextLeft(0, 63, 70), -3);
    EXPECT_EQ(TextTop(18, 35, 13), 20);
    EXPECT_EQ(TextTop(0, 17, 20), -1);
}

// Reads pixels of a grabbed widget.
class Picture
{
public:
    // The picture is taken once, here. After a change to the widget a new Picture is needed.
    explicit Picture(QWidget& widget) : m_image(widget.grab().toImage()) {}

    std::string at(int x, int y) const { return ColorText(m_image.pixelColor(x, y)); }
    // Whether some pixel in the rectangle is close to the colour.
    bool has(const QRect& area, const QColor& color) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // Text edges are blended with the background, so an exact match could miss a
                // colour that is there. The three channel differences together may reach 59.
                const QColor pixel = m_image.pixelColor(x, y);
                if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                        std::abs(pixel.blue() - color.blue()) <
                    60)
                    return true;
            }
        return false;
    }
    // The leftmost and rightmost columns in the rectangle with a pixel of
    // another colour than its fill; -1 for none.
    int firstInk(const QRect& area, const QColor& fill) const { return ink(area, fill, area.left(), 1); }
    int lastInk(const QRect& area, const QColor& fill) const { return ink(area, fill, area.right(), -1); }

private:
    int ink(const QRect& area, const QColor& fill, int from, int step) const
    {
        // Walks column by column from one edge towards the other and stops at the first column
        // with any pixel that is not exactly the fill. The step of 1 or -1 decides which edge is
        // meant, and the range check ends the walk in both directions.
        for (int x = from; x >= area.left() && x <= area.right(); x += step)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (m_image.pixelColor(x, y) != fill)
                    return x;
        return -1;
    }

    QImage m_image;
};

class ViewTest : public ReportTest
{
protected:
    void Show(int width)
    {
        // The layout belongs to the tab, and a widget takes just one layout, so call this once in
        // a test and after MakeReport. Handling the events lets the layout settle before anything
        // is measured.
        auto* layout = new QVBoxLayout(&m_tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_report);
        m_tab.resize(width, 200);
        m_tab.show();
        QCoreApplication::processEvents();
    }

    // The cell of table row `row` in grid coordinates, its grid lines excluded.
    QRect Cell(int row, int column) const
    {
        const ReportGrid& grid = ViewPart<ReportGrid>(*m_report, "FGrid");
        // Table row 0 is the header widget, and table row n is model row n - 1. Widths and heights
        // include the grid line, hence the - 1, so right() + 1 and bottom() + 1 of the result lie
        // on the lines.
        const int top = row == 0 ? 0 : grid.viewport()->y() + grid.rowViewportPosition(row - 1);
        const int height = row == 0 ? grid.horizontalHeader()->height() : grid.rowHeight(row - 1);
        return QRect(grid.columnViewportPosition(column), top, grid.columnWidth(column) - 1, height - 1);
    }
};

TEST_F(ViewTest, DrawsHeaderRowsAndAmounts)
{
    // A negative, a zero and a positive amount on three rows, which also covers both row colours.
    // No row has a target account, so column 4 stays empty and shows plain fill.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Withdrawal', 5, 'R', NULL, NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 0, 'R', NULL, NULL, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 1, 'R', NULL, NULL, NULL, '2009-03-03'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    Show(900);
    // The keyboard's cell looks like any other.
    ReportGrid& view = ViewPart<ReportGrid>(*m_report, "FGrid");
    view.setFocus();
    // Model row 0, column 4 is the cell whose corners and lines are checked below, so a focus
    // frame or selection colour would show up there.
    view.setCurrentIndex(view.model()->index(0, 4));
    // The first paint widens the date column to its text.
    view.grab();
    QCoreApplication::processEvents();
    const Picture grid(view);

    // Column 4 serves for the header too; its fill is read at the corner, away from the centred
    // text.
    const QRect header = Cell(0, 4);
    EXPECT_EQ(grid.at(header.left(), header.top()), "192,220,192");
    EXPECT_EQ(grid.at(header.right() + 1, header.center().y()), "0,0,0");
    EXPECT_EQ(grid.at(header.center().x(), header.bottom() + 1), "0,0,0");

    const char* const fills[] = {"255,255,255", "238,238,238", "255,255,255"};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        const QRect empty = Cell(row, 4);
        EXPECT_EQ(grid.at(empty.left(), empty.top()), fills[row - 1]);
        EXPECT_EQ(grid.at(empty.right(), empty.bottom()), fills[row - 1]);
        EXPECT_EQ(grid.at(empty.right() + 1, empty.center().y()), "192,192,192");
        EXPECT_EQ(grid.at(empty.center().x(), empty.bottom() + 1), "192,192,192");
    }

    const QRect negative = Cell(1, 2);
    EXPECT_TRUE(grid.has(negative, ReportColors::Negative));
    // The amount must end two to four pixels before the right edge; the slack allows for empty
    // space inside the last glyph.
    EXPECT_GE(grid.lastInk(negative, ReportColors::OddRow), negative.right() - 4);
    EXPECT_LE(grid.lastInk(negative, ReportColors::OddRow), negative.right() - 2);
    EXPECT_TRUE(grid.has(Cell(2, 2), ReportColors::NotNegative));
    // Zero takes the colour of amounts that are not negative.
    EXPECT_FALSE(grid.has(Cell(2, 2), ReportColors::Negative));
    const QRect date = Cell(1, 0);
    EXPECT_TRUE(grid.has(date, ReportColors::Text));
    // A date does not read as an amount and must stay in the plain text colour, starting two to
    // four pixels in.
    EXPECT_FALSE(grid.has(date, ReportColors::NotNegative));
    EXPECT_GE(grid.firstInk(date, ReportColors::OddRow), date.left() + 2);
    EXPECT_LE(grid.firstInk(date, ReportColors::OddRow), date.left() + 4);
    EXPECT_TRUE(grid.has(header, ReportColors::Text));
}

// Euro amounts in a file of dollars do not read as the file's money, yet are red and green as any other.
TEST_F(ViewTest, AmountsInTheirOwnCurrencyKeepTheirColours)
{
    MakeReport(DollarAndEuro + CurrencyTransactionsSql);
    Select({"Cash", "Savings"});
    Run(2024, 1, 1, 2024, 1, 31);
    // Set after the run, so the cells already filled have to change to the currency of their
    // accounts.
    m_report->data().setOwnCurrencies(true);
    Show(900);
    ReportGrid& view = ViewPart<ReportGrid>(*m_report, "FGrid");
    view.grab();
    QCoreApplication::processEvents();
    // Makes sure the text really is in the euro format; otherwise the colour checks would pass
    // without testing anything.
    ASSERT_EQ(view.model()->index(1, 2).data().toString(), QString::fromUtf8("-1.310,00€"));
    const Picture grid(view);
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        // In these rows the amount column is written without a sign and must be green, while the
        // real amount beside it is negative and red.
        EXPECT_TRUE(grid.has(Cell(row, 1), ReportColors::NotNegative));
        EXPECT_FALSE(grid.has(Cell(row, 1), ReportColors::Negative));
        EXPECT_TRUE(grid.has(Cell(row, 2), ReportColors::Negative));
    }
    EXPECT_TRUE(grid.has(Cell(4, 2), ReportColors::NotNegative));
}

TEST_F(ViewTest, DarkPaletteDrawsItsOwnColoursWithTheSameMeaning)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Withdrawal', 5, 'R', NULL, NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 7, 'R', NULL, NULL, NULL, '2009-03-02'))"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    // Set on the tab before it is shown, so the report takes the palette over from its parent.
    m_tab.setPalette(FusionDarkPalette());
    Show(900);
    ViewPart<ReportGrid>(*m_report, "FGrid").grab();
    QCoreApplication::processEvents();
    const ViewColors& dark = ViewColorsFor(FusionDarkPalette());
    const Picture grid(ViewPart<ReportGrid>(*m_report, "FGrid"));

    const QRect header = Cell(0, 4);
    EXPECT_EQ(grid.at(header.left(), header.top()), ColorText(dark.header));
    EXPECT_TRUE(grid.has(header, dark.headerText));
    EXPECT_EQ(grid.at(Cell(1, 4).left(), Cell(1, 4).top()), ColorText(dark.oddRow));
    EXPECT_EQ(grid.at(Cell(2, 4).left(), Cell(2, 4).top()), ColorText(dark.evenRow));
    EXPECT_TRUE(grid.has(Cell(1, 2), dark.negative));
    // The light palette's red must be gone, not merely joined by the dark one.
    EXPECT_FALSE(grid.has(Cell(1, 2), ReportColors::Negative));
    EXPECT_TRUE(grid.has(Cell(2, 2), dark.notNegative));
    EXPECT_TRUE(grid.has(Cell(1, 0), dark.rowText));

    const Picture bar(ViewPart<TotalBar>(*m_report, "FTotalPanel"));
    // A point near the bottom left corner of the bar, clear of its texts and lines, shows its
    // plain fill.
    EXPECT_EQ(bar.at(2, TotalBar::Height - 2), ColorText(dark.header));
    EXPECT_EQ(ViewPart<QLabel>(*m_report, "FTotalLabel").palette().color(QPalette::WindowText),
              dark.headerText);
}

TEST_F(ViewTest, ColumnsWidenToDrawnTextsAndNeverNarrow)
{
    const std::string note = "a note far longer than the sixty-four pixels of a new column";
    MakeReport(Transactions("(1, 1, -1, 1, 'Deposit', 1, 'R', '" + note +
                            "', NULL, NULL, '2009-03-01'),"
                            "(2, 1, -1, 1, 'Deposit', 1, 'R', 'short', NULL, NULL, '2009-03-02')"));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    Show(1400);
    ReportGrid& grid = ViewPart<ReportGrid>(*m_report, "FGrid");
    // Before the first paint the column has its starting width although the long note is already
    // in the table: widening happens on drawing, not on filling.
    EXPECT_EQ(grid.columnWidth(9), SectionSize(64));
    grid.grab();
    QCoreApplication::processEvents();

    const int noteWidth = QFontMetrics(ViewFont()).horizontalAdvance(QString::fromStdString(note));
    // The 4 added pixels are the margins of two on each side. The header of column 8 is measured
    // in the header's own font, and column 6 keeps 64 because its texts fit.
    EXPECT_EQ(grid.columnWidth(9), SectionSize(noteWidth + 4));
    const int headerWidth = QFontMetrics(ViewFont(true)).horizontalAdvance("SUBCATEGORY");
    EXPECT_EQ(grid.columnWidth(8), SectionSize(std::max(64, headerWidth + 4)));
    EXPECT_EQ(grid.columnWidth(6), SectionSize(64));

    // This run has just the short note, yet the column must keep the width of the long one.
    Run(2009, 3, 2, 2009, 3, 2);
    grid.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(9), SectionSize(noteWidth + 4));
}

// Transactions of Cash on the first days of March 2009, one per long amount.
std::string LongAmountTransactions()
{
    std::string rows;
    int day = 0;
    for (const LongAmount& amount : LongAmounts()) {
        // The sign is taken off and expressed by the type, since a withdrawal already counts as
        // negative. The day is appended after a fixed "0", so the list may hold at most nine
        // amounts.
        const bool negative = amount.engineText.front() == '-';
        rows += std::string(day > 0 ? ", " : "") + "(" + std::to_string(day + 1) + ", 1, -1, 1, '" +
                (negative ? "Withdrawal" : "Deposit") + "', " + amount.engineText.substr(negative ? 1 : 0) +
                ", 'R', NULL, NULL, NULL, '2009-03-0" + std::to_string(day + 1) + "')";
        ++day;
    }
    return Transactions(rows);
}

// The grid and the total bar draw each text whole and inside its box: a column
// widens to its text with the text's margins, and to the total's text.
TEST_F(ViewTest, DatesAmountsAndTotalAreDrawnWholeInsideTheirBoxes)
{
    MakeReport(LongAmountTransactions());
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    Show(1400);
    const ReportGrid& grid = ViewPart<ReportGrid>(*m_report, "FGrid");
    const auto formats = LongAmountFormats();
    for (std::size_t f = 0; f < formats.size(); ++f) {
        SCOPED_TRACE(formats[f].CurrencySymbol);
        // Set before the Run, because the texts are made during the fill and would otherwise keep
        // the format before.
        MoneyFormat = formats[f];
        Run(2009, 3, 1, 2009, 3, 31);
        TextRecorder screen(m_report->size());
        // The first paint asks the columns to widen; the second shows them widened.
        m_report->render(&screen);
        QCoreApplication::processEvents();
        // Forgets what the first paint drew, so texts in columns still too narrow cannot be
        // matched.
        screen.clear();
        m_report->render(&screen);

        // Whether the text was drawn whole, starting and ending inside the box.
        const auto drawnInside = [&](const QString& text, const QRect& box) {
            return std::any_of(screen.texts().begin(), screen.texts().end(), [&](const DrawnText& drawn) {
                // The origin is the left end of the baseline, so its y must lie within the box.
                // right() of a QRect is the last pixel inside, hence the + 1 for the end of the
                // text.
                return drawn.text == text && drawn.origin.y() > box.top() &&
                       drawn.origin.y() <= box.bottom() && drawn.origin.x() >= box.left() &&
                       drawn.right() <= box.right() + 1;
            });
        };
        for (int row = 1; row <= static_cast<int>(LongAmounts().size()); ++row) {
            EXPECT_EQ(m_report->table().cellText(row, 2), LongAmounts()[row - 1].shown[f]);
            for (int column : {0, 1, 2}) {
                SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
                const QString text = ToQString(m_report->table().cellText(row, column));
                // Cell counts from the grid's corner but the recorder from the report's, so the
                // grid's position is added. The label below is mapped for the same reason.
                const QRect cell = Cell(row, column).translated(grid.pos());
                EXPECT_TRUE(drawnInside(text, cell)) << text.toStdString();
            }
        }
        const QLabel& total = ViewPart<QLabel>(*m_report, "FTotalLabel");
        EXPECT_EQ(total.text().toStdString(), LongAmountsTotal[f]);
        EXPECT_TRUE(drawnInside(total.text(), QRect(total.mapTo(m_report, QPoint()), total.size())));
    }
}

TEST_F(ViewTest, TotalStaysUnderTheRealAmountColumn)
{
    // No run is needed: position and width of the total follow the columns alone.
    MakeReport("");
    Show(300);
    TotalBar& bar = ViewPart<TotalBar>(*m_report, "FTotalPanel");
    ReportGrid& grid = ViewPart<ReportGrid>(*m_report, "FGrid");
    const QLabel& label = ViewPart<QLabel>(*m_report, "FTotalLabel");
    const OutlineShape& frame = ViewPart<OutlineShape>(*m_report, "FTotalFrame");
    const OutlineShape& topLine = ViewPart<OutlineShape>(*m_report, "FTopLine");
    const auto place = [&] {
        return std::to_string(label.x()) + "+" + std::to_string(label.width()) + " frame " +
               std::to_string(frame.x()) + "+" + std::to_string(frame.width()) + " line " +
               std::to_string(topLine.width());
    };
    EXPECT_EQ(bar.height(), 22);
    // Cells of 64 pixels with a grid line after each: column 2 lies between the lines at 129 and 194.
    EXPECT_EQ(place(), "129+64 frame 129+66 line " + std::to_string(grid.width()));

    grid.setColumnWidth(0, SectionSize(100));
    // Widening column 0 from 64 to 100 moves the total by 36, from 129 to 165. Widening column 2
    // itself changes the width and not the position.
    EXPECT_EQ(place(), "165+64 frame 165+66 line " + std::to_string(grid.width()));
    grid.setColumnWidth(2, SectionSize(80));
    EXPECT_EQ(place(), "165+80 frame 165+82 line " + std::to_string(grid.width()));

    // One step of the scroll bar moves a whole column out of view: 100 pixels and its line, so 165
    // - 101 = 64.
    grid.horizontalScrollBar()->setValue(1);
    EXPECT_EQ(place(), "64+80 frame 64+82 line " + std::to_string(grid.width()));

    // The frame's visible lines fall on the grid lines on either side of the column.
    const Picture picture(bar);
    EXPECT_EQ(picture.at(64, 10), "0,0,0");
    // The column starts after the line at 64 and is 80 wide, so the next line lies at 64 + 80 + 1
    // = 145.
    EXPECT_EQ(picture.at(64 + 80 + 1, 10), "0,0,0");
    EXPECT_EQ(picture.at(63, 10), "192,220,192");
    const Picture cells(grid);
    EXPECT_EQ(cells.at(64, 10), "0,0,0");
    EXPECT_EQ(cells.at(64 + 80 + 1, 10), "0,0,0");
    EXPECT_EQ(picture.at(200, 0), "0,0,0");
    EXPECT_EQ(picture.at(200, 10), "192,220,192");
}

// A width for the bar, relative to the row count, and which of the two texts must be cut at that
// width.
struct NarrowBarCase
{
    const char* name;
    // Pixels right of the row count's whole text.
    int room;
    bool noticeCut;
    bool countCut;
};

// Where the bar is short of room the currency notice is drawn cut with an
// ellipsis before the row count gives way; both keep their whole texts.
TEST_F(ViewTest, CountAndCurrencyNoticeAreDrawnInsideANarrowBar)
{
    MakeReport(DollarAndEuro + CurrencyTransactionsSql);
    Select({"Cash", "Savings"});
    Run(2024, 1, 1, 2024, 1, 31);
    Show(1400);
    // The first paint widens the columns to their texts.
    m_report->grab();
    QCoreApplication::processEvents();
    TotalBar& bar = ViewPart<TotalBar>(*m_report, "FTotalPanel");
    ShortenedLabel& count = *bar.countLabel();
    ShortenedLabel& notice = *bar.notice();
    const QString countText = count.text();
    ASSERT_TRUE(countText.endsWith(QStringLiteral(" transactions"))) << countText.toStdString();
    const QString noticeText = QStringLiteral("Adds amounts in US Dollar and Euro as one");
    ASSERT_EQ(count.shownText(), countText);
    // The first pixel to the right of the count while it is still shown whole. Taken now, because
    // the cases below shrink the label.
    const int countRight = count.geometry().right() + 1;
    // The tab is sized until the bar, inside the report's frame and layout, has the width.
    const auto widenBarTo = [&](int width) {
        // The bar's width is not set directly but follows from the tab's, so the difference is
        // added to the tab and measured again, at most three times.
        for (int tries = 0; tries < 3 && bar.width() != width; ++tries) {
            m_tab.resize(m_tab.width() + width - bar.width(), 200);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(bar.width(), width);
    };

    // The third case has negative room: the bar ends in the middle of the count, so both texts
    // must give way.
    const NarrowBarCase cases[] = {
        {"wide", 1000, false, false},
        {"notice cut", 60, true, false},
        {"count cut", -count.width() / 2, true, true},
    };
    for (const NarrowBarCase& c : cases) {
        SCOPED_TRACE(c.name);
        widenBarTo(countRight + c.room);
        // text() stays whole however narrow the bar is; shownText() is what is drawn. Tooltip and
        // screen reader name are made from the whole text.
        EXPECT_EQ(count.text(), countText);
        EXPECT_EQ(notice.text(), noticeText);
        EXPECT_EQ(notice.toolTip(), noticeText + QStringLiteral("\nUS Dollar: Cash\nEuro: Savings"));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&notice);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), noticeText);

        EXPECT_EQ(count.shownText() != countText, c.countCut) << count.shownText().toStdString();
        EXPECT_EQ(notice.shownText() != noticeText, c.noticeCut) << notice.shownText().toStdString();
        EXPECT_LE(count.geometry().right(), bar.width() - 1);
        EXPECT_LE(notice.geometry().right(), bar.width() - 1);

        // Each text is drawn inside its own box, cut ones ending in an ellipsis.
        TextRecorder screen(bar.size());
        bar.render(&screen);
        for (const ShortenedLabel* label : {&count, &notice}) {
            // A label squeezed to nothing draws no text, so there is nothing to look for.
            if (label->width() == 0)
                continue;
            const QRect box = label->geometry();
            const QString shown = label->shownText();
            // A cut text must keep at least one character before the ellipsis; the ellipsis alone
            // would tell the reader nothing.
            EXPECT_TRUE(shown == label->text() || (shown.endsWith(QChar(0x2026)) && shown.size() > 1))
                << shown.toStdString();
            EXPECT_TRUE(std::any_of(screen.texts().begin(), screen.texts().end(),
                                    [&](const DrawnText& drawn) {
                                        return drawn.text == shown && drawn.origin.x() >= box.left() &&
                                               drawn.right() <= box.right() + 1;
                                    }))
                << shown.toStdString();
        }

        // A cut count offers its whole text as its tooltip.
        QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), count.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&count, &ask);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.countCut ? countText : QString());
        QToolTip::hideText();
    }
}

TEST_F(ViewTest, FirstTotalIsTheFixedZeroText)
{
    // Set before MakeReport because the label gets this text when the report is built. The mark is
    // the configured one, but there is no currency symbol yet.
    MoneyFormat.DecimalMark = ",";
    MakeReport("");
    const QLabel& total = ViewPart<QLabel>(*m_report, "FTotalLabel");
    EXPECT_EQ(total.text(), "     0,00");
    EXPECT_EQ(total.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

} // namespace
} // namespace quillet::test
