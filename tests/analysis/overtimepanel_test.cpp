/*
 * Drives the over-time and summary panels in a laid-out report tab and compares what they show,
 * print and save with the report's own rows. The check that recurs is to open a figure, which
 * narrows the report to the rows behind it, and to compare the report's total with that figure.
 * The report is shared state, so tests that open figure after figure return to the grid or the
 * summary, or clear the narrowing, in between. Save dialogs take their answers from a queue filled
 * beforehand, and PDF files are read back through pdftotext.
 */
#include "analysistesting.h"
#include "currencycases.h"
#include "summarytesting.h"

#include "analysis/frozentree.h"
#include "analysis/overtimemodel.h"
#include "analysis/overtimepanel.h"
#include "analysis/reportviews.h"
#include "analysis/summarymodel.h"
#include "analysis/summarypanel.h"
#include "overtime/overtimecsv.h"
#include "preview/previewdialog.h"
#include "reportview/narrowingbar.h"
#include "reportview/viewcolors.h"
#include "support/darkpalette.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <QAbstractBarSeries>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace quillet::test {
namespace {

// The text of a PDF file's pages as a reader of PDF files gives it, the pages
// parted by form feeds.
std::string PdfText(const std::string& path)
{
    QProcess reader;
    // The last argument, a dash, sends the text to standard output, where it is read below;
    // -layout keeps the columns of the page side by side.
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
    // -1 waits without a time limit. The wait also fails when the program can't be started, so a
    // machine without pdftotext fails here.
    EXPECT_TRUE(reader.waitForFinished(-1));
    return reader.readAllStandardOutput().toStdString();
}

// Takes a form feed as the end of a page, not as a mark between two: "a\fb\f" gives two pages, and
// text after the last feed is dropped. Empty text gives no pages, so callers check the count
// before they index.
std::vector<std::string> PdfPages(const std::string& path)
{
    std::vector<std::string> pages;
    const std::string text = PdfText(path);
    std::size_t start = 0;
    for (std::size_t end = text.find('\f'); end != std::string::npos; end = text.find('\f', start)) {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

// Finds the panel, the view switch and the narrowing bar among the tab's children once the views
// are laid out. The tab is really shown, at a fixed size, because the tests ask for visibility,
// scroll ranges and painted pixels.
class OverTimePanelTest : public SummaryTest
{
protected:
    OverTimePanelTest()
    {
        LayOutReportViews(m_tab, report());
        m_tab.resize(900, 600);
        m_tab.show();
        m_panel = m_tab.findChild<OverTimePanel*>();
        m_switch = m_tab.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"));
        m_bar = m_tab.findChild<NarrowingBar*>();
    }

    // View 1 is the summary and view 2 the over-time grid. Pending events are run before
    // returning, so that checks meet the view after its queued work.
    void show(int view)
    {
        m_switch->setCurrentIndex(view);
        QApplication::processEvents();
    }

    // Must be called before the action that asks for a file, since the answer has to be waiting
    // when the dialog is requested. The filter index counts from 0 in the request's list: for the
    // export 0 is CSV and 1 the workbook.
    void answerSave(const std::string& path, int filterIndex = 0, bool plainNumbers = false)
    {
        m_dialogs.fileAnswers.push_back(FileChoice{path, filterIndex, plainNumbers});
    }

    OverTimePanel* m_panel = nullptr;
    QTabBar* m_switch = nullptr;
    NarrowingBar* m_bar = nullptr;
};

// The colour of a cell's text as painted: of its pixels, the one that stands
// out most from the cell's own background, read at its left edge (figures
// stand at the right).
double PaintedContrast(const QImage& image, const QRect& cell)
{
    const QColor background = image.pixelColor(cell.left() + 2, cell.center().y());
    // 1 is the contrast of a colour with itself, so a cell with no text painted in it yields 1 and
    // fails the caller's minimum.
    double most = 1;
    // QRect's bottom() and right() are the last pixels inside the cell. Starting one further in
    // and stopping before them leaves out a one-pixel edge on every side, so that a line along the
    // cell's border isn't measured as text.
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            most = std::max(most, ContrastRatio(image.pixelColor(x, y), background));
    return most;
}

// Shaded by size, every figure reads at least as well as text must on the
// cell it is painted on, on a light and on a dark desktop.
TEST_F(OverTimePanelTest, ShadedFiguresReadWellOnTheirCells)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        m_tab.setPalette(dark ? FusionDarkPalette() : QApplication::palette());
        show(2);
        m_panel->findChild<QCheckBox*>(QStringLiteral("overTimeShading"))->setChecked(true);
        // The new palette and the shading have to be settled before the grab, or the pixels and
        // the model's background roles could belong to different states.
        QApplication::processEvents();
        auto* table = m_panel->findChild<FrozenTree*>();
        const QImage image = table->viewport()->grab().toImage();
        const QAbstractItemModel& grid = *table->model();
        int shaded = 0;
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 1; column < grid.columnCount(); ++column) {
                const QModelIndex cell = grid.index(row, column);
                const QRect place = table->visualRect(cell);
                // A cell that is only partly in the viewport is passed over, since its pixels
                // would be read outside the image.
                if (!cell.data(Qt::BackgroundRole).isValid() || !image.rect().contains(place))
                    continue;
                ++shaded;
                EXPECT_GE(PaintedContrast(image, place), MinimumContrast)
                    << row << "," << column << " " << cell.data().toString().toStdString();
            }
        // Guards against a loop that passes because it compared nothing: each palette must have at
        // least four shaded cells in view.
        EXPECT_GE(shaded, 4);
    }
}

TEST_F(OverTimePanelTest, EveryFigureOpensTheTransactionsWhoseTotalItIs)
{
    ASSERT_NE(m_panel, nullptr);
    ASSERT_NE(m_bar, nullptr);
    const Money everyRow = report().result()->total();
    show(2);
    const OverTimeModel& model = m_panel->model();
    // The tester wants a pointer it may write through, while the panel hands out its model as
    // const. It stays attached through the many returns to the grid below.
    QAbstractItemModelTester tester(const_cast<OverTimeModel*>(&model),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    m_panel->setOptions({OverTimeRows::Category, OverTimePeriod::Quarter, OverTimeFigure::MoneyOut});
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Category"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("2024-Q1"));
    // Four quarters, and beside them the label, Total and Average: 7 columns, with Total in column
    // 5.
    EXPECT_EQ(model.columnCount(), 4 + 3);
    const int rows = m_panel->shownRowCount();
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column < model.columnCount() - 1; ++column) {
            // Read before the cell is opened, because opening narrows the report and leaves the
            // grid. The copy is then compared with the narrowed total.
            const std::optional<Money> figure = model.amount(m_panel->shownIndex(row, column));
            SCOPED_TRACE(m_panel->shownIndex(row, 0).data().toString().toStdString() + " column " +
                         std::to_string(column));
            // A cell without a figure must refuse to open, and one with a figure must open; both
            // directions are checked by the one comparison.
            EXPECT_EQ(m_panel->openCell(row, column), figure.has_value());
            if (!figure)
                continue;
            // The transactions are shown, narrowed to the figure, and the bar names it.
            EXPECT_TRUE(report().isVisible());
            EXPECT_EQ(report().result()->total(), *figure);
            EXPECT_TRUE(m_bar->isVisible());
            EXPECT_TRUE(m_bar->text().contains(QStringLiteral("money out"))) << m_bar->text().toStdString();
            // Back to the grid: it reads every row again.
            show(2);
            EXPECT_FALSE(report().data().narrowing());
            EXPECT_EQ(m_panel->shownRowCount(), rows);
        }
    EXPECT_EQ(report().result()->total(), everyRow);
}

TEST_F(OverTimePanelTest, EscapeAndTheBarsButtonShowEveryRowAgain)
{
    show(2);
    const Money everyRow = report().result()->total();
    const OverTimeModel& model = m_panel->model();
    // The Total line is the last shown row while nothing is unfolded; the row is noted now and
    // read again after both rounds.
    const int totalRow = m_panel->shownRowCount() - 1;
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "button" : "Escape");
        // Food's total.
        ASSERT_TRUE(m_panel->openCell(1, model.columnCount() - 2));
        EXPECT_NE(report().result()->total(), everyRow);
        // A filter and a search change keep the narrowing.
        report().SetFilter("TRANSCODE='Withdrawal'");
        report().setSearch("");
        EXPECT_TRUE(report().data().narrowing());
        report().SetFilter("");
        if (byButton)
            m_bar->findChild<QToolButton*>(QStringLiteral("narrowingClear"))->click();
        else
            QTest::keyClick(report().findChild<QWidget*>(QStringLiteral("FGrid")), Qt::Key_Escape);
        EXPECT_FALSE(report().data().narrowing());
        EXPECT_FALSE(m_bar->isVisible());
        EXPECT_EQ(report().result()->total(), everyRow);
        show(2);
    }
    // The Total line's total must equal the report's total from before the first narrowing, so
    // nothing of either round is left behind.
    EXPECT_EQ(model.amount(m_panel->shownIndex(totalRow, model.columnCount() - 2)), everyRow);
}

TEST_F(OverTimePanelTest, CategoriesFoldAndCopyGivesPlainNumbers)
{
    show(2);
    const int folded = m_panel->shownRowCount();
    // A double-click on a category with sub-categories opens it.
    int bills = -1;
    // Bills is looked up by name, since its row depends on the order of the categories; -1 stays
    // when it is missing and stops the test.
    for (int row = 0; row < m_panel->shownRowCount(); ++row)
        if (m_panel->shownIndex(row, 0).data().toString().contains(QStringLiteral("Bills")))
            bills = row;
    ASSERT_GE(bills, 0);
    // In the label column openCell folds or unfolds and returns false, because no transactions
    // were opened. The same call twice therefore brings back the first row count.
    EXPECT_FALSE(m_panel->openCell(bills, 0));
    EXPECT_GT(m_panel->shownRowCount(), folded);
    EXPECT_FALSE(m_panel->openCell(bills, 0));
    EXPECT_EQ(m_panel->shownRowCount(), folded);

    m_panel->setOptions({OverTimeRows::Type, OverTimePeriod::Year, OverTimeFigure::Net});
    // Copied text has tabs between cells and neither currency signs nor thousands separators. With
    // a single year, Total and Average repeat its figure; the last line is 5005.65 + 75.25 -
    // 1001368.41 = -996287.51.
    EXPECT_EQ(m_panel->copyText().toStdString(), "Transaction type\t2024\tTotal\tAverage\n"
                                                 "Deposit\t5005.65\t5005.65\t5005.65\n"
                                                 "Transfer\t75.25\t75.25\t75.25\n"
                                                 "Withdrawal\t-1001368.41\t-1001368.41\t-1001368.41\n"
                                                 "Total\t-996287.51\t-996287.51\t-996287.51\n");
}

TEST_F(OverTimePanelTest, TheFirstColumnStaysWhileTheOthersScroll)
{
    // Narrow enough that the months can't all fit; otherwise there is nothing to scroll and the
    // frozen column isn't tested.
    m_tab.resize(300, 400);
    show(2);
    FrozenTree& table = m_panel->table();
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // A maximum of 0 would mean that the table never moved, and the checks below would pass for
    // the wrong reason.
    ASSERT_GT(table.horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(table.frozenColumn().isVisible());
    EXPECT_EQ(table.frozenColumn().columnWidth(0), table.columnWidth(0));
    // The frozen column is placed just inside the table's frame, however far the other columns
    // have been scrolled, and has to keep the width of the column it covers.
    EXPECT_EQ(table.frozenColumn().x(), table.frameWidth());
}

TEST_F(OverTimePanelTest, PrintAndPdfShowTheLinesTheTableShows)
{
    show(2);
    // Bills unfolded: its sub-categories are printed under it, Food's are not.
    for (int row = 0; row < m_panel->shownRowCount(); ++row)
        if (m_panel->shownIndex(row, 0).data().toString().contains(QStringLiteral("Bills")))
            m_panel->openCell(row, 0);
    QString title;
    QString pageCount;
    // The preview is modal, so click() doesn't return until it is closed. The timer is queued
    // first and fires inside the dialog's own event loop, where it reads the title and page count
    // and then rejects the dialog to let the test go on.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        pageCount = dialog->findChild<QLabel*>(QStringLiteral("pageCount"))->text();
        dialog->reject();
    });
    m_panel->findChild<QToolButton*>(QStringLiteral("overTimePrint"))->click();
    EXPECT_EQ(title.toStdString(), "Over time: net by category and month, 1/1/24 - 12/31/24");
    EXPECT_EQ(pageCount.toStdString(), " of 1 ");

    const std::string path = TempDir() + "/grid.pdf";
    answerSave(path);
    m_panel->findChild<QToolButton*>(QStringLiteral("overTimeSavePdf"))->click();
    const std::vector<std::string> pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"Over time: net by category and month, 1/1/24 - 12/31/24",
                             "Category / Sub-category", "2024-01", "2024-12", "Average", "Bills", "Power",
                             "Water", "Food", "Total", "-$1,000,000.01", "Accounts: ", "Page 1 of 1"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
    // Groceries belongs to Food, which is still folded, so finding it would mean that the page
    // ignores what the table shows.
    EXPECT_EQ(pages[0].find("Groceries"), std::string::npos);
    EXPECT_EQ(pages[0].find("as one"), std::string::npos);
}

TEST_F(OverTimePanelTest, AWideGridsPdfGoesOnInColumnPagesThatRepeatTheLabels)
{
    report().RunReport(EncodeDate(2023, 1, 1), EncodeDate(2024, 12, 31));
    show(2);
    const std::string path = TempDir() + "/wide.pdf";
    answerSave(path);
    m_panel->savePdf();
    // 24 months, Total and Average: two column pages of thirteen.
    const std::vector<std::string> pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 2u);
    // Of the 26 columns the first page takes thirteen months, 2023-01 to 2024-01, and the second
    // the other eleven with Total and Average. The month that must be absent is the one just
    // across the break, so a column that is repeated or lands on the wrong page is noticed.
    const struct
    {
        const char* shown;
        const char* notShown;
    } expected[] = {{"Columns 1 of 2: 2023-01 to 2024-01", "2024-02"},
                    {"Columns 2 of 2: 2024-02 to 2024-12 and totals", "2024-01"}};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page);
        for (const char* label :
             {"Category / Sub-category", "Bills", "Food", "Income", "(no category)", "Total"})
            EXPECT_NE(pages[page].find(label), std::string::npos) << label;
        EXPECT_NE(pages[page].find(expected[page].shown), std::string::npos);
        EXPECT_EQ(pages[page].find(expected[page].notShown), std::string::npos);
        EXPECT_NE(pages[page].find("Page " + std::to_string(page + 1) + " of 2"), std::string::npos);
    }
    EXPECT_NE(pages[1].find("Average"), std::string::npos);
    EXPECT_EQ(pages[0].find("Average"), std::string::npos);
}

TEST_F(OverTimePanelTest, ExportWritesTheGridAsCsvOrAsAWorkbook)
{
    show(2);
    m_panel->setOptions({OverTimeRows::Payee, OverTimePeriod::Quarter, OverTimeFigure::MoneyIn});
    const std::string folder = TempDir();
    // Each case gives the file's expected beginning. For CSV that is the whole text made from the
    // same grid, which is why the options are set first; a workbook is a ZIP archive, so its
    // four-byte signature is enough. The last case leaves the filter at CSV and names an .xlsx
    // file: the name decides.
    const struct
    {
        const char* name;
        int filterIndex;
        bool plainNumbers;
        std::string start;
    } cases[] = {
        {"grid.csv", 0, false, OverTimeCsv(m_panel->model().grid(), OverTimeFigure::MoneyIn)},
        {"plain.csv", 0, true,
         OverTimeCsv(m_panel->model().grid(), OverTimeFigure::MoneyIn, CsvAmounts::Plain)},
        {"grid.xlsx", 1, false, "PK\x03\x04"},
        {"named.xlsx", 0, false, "PK\x03\x04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerSave(folder + "/" + c.name, c.filterIndex, c.plainNumbers);
        m_panel->findChild<QToolButton*>(QStringLiteral("overTimeExport"))->click();
        QFile file(QString::fromStdString(folder + "/" + c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().left(static_cast<qsizetype>(c.start.size())).toStdString(), c.start);
    }
    EXPECT_EQ(m_dialogs.fileRequests.back().filters,
              (std::vector<std::pair<std::string, std::string>>{{"CSV Files (*.csv)", "*.csv"},
                                                                {"Excel workbook (*.xlsx)", "*.xlsx"},
                                                                {"All files (*.*)", "*.*"}}));
}

TEST_F(OverTimePanelTest, ASummaryRowOpensItsTransactions)
{
    show(1);
    auto* tree = m_tab.findChild<SummaryPanel*>()->findChild<QTreeView*>();
    const QAbstractItemModel& model = *tree->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const int column : {SummaryModel::NetColumn, SummaryModel::MoneyInColumn}) {
            // The double-click before this one left the summary for the transactions, so the view
            // is brought back before the next figure is read.
            show(1);
            const QModelIndex index = model.index(row, column);
            const QString figure = index.data().toString();
            SCOPED_TRACE(model.index(row, 0).data().toString().toStdString());
            // The signal is sent directly, without a pointer position, so rows outside the visible
            // part are tested as well.
            emit tree->doubleClicked(index);
            EXPECT_TRUE(report().isVisible());
            EXPECT_EQ(QString::fromStdString(MoneyText(report().result()->total())), figure);
        }
    }
}

// Every bar and point of each chart opens the rows behind it: their total is
// the figure, to the cent, on top of what the report shows.
TEST_F(OverTimePanelTest, AChartsBarsAndPointsOpenTheirTransactions)
{
    auto* summary = m_tab.findChild<SummaryPanel*>();
    ASSERT_NE(summary, nullptr);
    const Money everyRow = report().result()->total();
    // A figure of the chart now shown: a bar of a set, or a point of a line.
    struct Figure
    {
        int series;
        int set;
        int index;
    };
    // Lists positions and not pointers, because the chart and its series are replaced during the
    // loop. A set of -1 marks a point of a line, which has no bar sets.
    const auto figures = [&] {
        std::vector<Figure> found;
        const QList<QAbstractSeries*> series = summary->chartView().chart()->series();
        for (int s = 0; s < series.size(); ++s) {
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series[s]))
                for (int set = 0; set < bars->count(); ++set)
                    for (int index = 0; index < bars->barSets()[set]->count(); ++index)
                        found.push_back({s, set, index});
            if (auto* line = qobject_cast<QLineSeries*>(series[s]))
                for (int index = 0; index < line->count(); ++index)
                    found.push_back({s, -1, index});
        }
        return found;
    };
    for (const ChartKind kind : {ChartKind::Spending, ChartKind::MonthlyFlow, ChartKind::RunningSum}) {
        SCOPED_TRACE(ChartKindName(kind).toStdString());
        show(1);
        summary->setChartKind(kind);
        const std::vector<Figure> all = figures();
        // An empty chart would let the loop below pass without opening anything.
        ASSERT_FALSE(all.empty());
        for (const Figure& figure : all) {
            SCOPED_TRACE(std::to_string(figure.series) + "/" + std::to_string(figure.set) + "/" +
                         std::to_string(figure.index));
            // Each drill-down ends in the transactions; back in the summary the chart is made anew.
            show(1);
            // Looked up again by position after every return, as the series from the round before
            // may be gone with the old chart.
            QAbstractSeries* series = summary->chartView().chart()->series()[figure.series];
            double value = 0;
            if (figure.set >= 0) {
                QBarSet* set = qobject_cast<QAbstractBarSeries*>(series)->barSets()[figure.set];
                // Spending is drawn as a length; its rows add up to money out.
                value = kind == ChartKind::Spending ? -set->at(figure.index) : set->at(figure.index);
                emit set->doubleClicked(figure.index);
            } else {
                auto* line = qobject_cast<QLineSeries*>(series);
                const QPointF point = line->at(figure.index);
                value = point.y();
                // Near the point, not on it, as a pointer lands; a day has 86,400,000 ms.
                emit line->doubleClicked(
                    QPointF(point.x() + (kind == ChartKind::RunningSum ? 3600000 : 0.3), 0));
                // The running total starts from zero before any row: nothing is behind that point.
                if (kind == ChartKind::RunningSum && figure.index == 0) {
                    EXPECT_FALSE(report().data().narrowing());
                    EXPECT_FALSE(report().isVisible());
                    continue;
                }
            }
            EXPECT_TRUE(report().isVisible());
            ASSERT_TRUE(report().data().narrowing());
            // Money counts ten-thousandths, so a bar of 12.35 stands for 123500. Rounding removes
            // the small error of the chart's double, where a plain cast could fall one short.
            EXPECT_EQ(report().result()->total(), static_cast<Money>(std::llround(value * 10000)))
                << report().data().narrowing()->label;
        }
    }
    show(1);
    EXPECT_EQ(report().result()->total(), everyRow);
}

// A double-click of the pointer on January's money-in bar, as a person does it.
TEST_F(OverTimePanelTest, ADoubleClickOnABarOpensItsMonth)
{
    auto* summary = m_tab.findChild<SummaryPanel*>();
    show(1);
    summary->setChartKind(ChartKind::MonthlyFlow);
    // The chart has to be laid out before positions are taken from it, or the click would be aimed
    // at old geometry.
    QApplication::processEvents();
    QChartView& view = summary->chartView();
    QChart& chart = *view.chart();
    auto* bars = qobject_cast<QAbstractBarSeries*>(chart.series().front());
    ASSERT_NE(bars, nullptr);
    const double january = bars->barSets().front()->at(0);
    // With no height, half of the bar's value would be a point on the axis and the click would hit
    // no bar.
    ASSERT_GT(january, 0);
    // Money in stands left of the month's middle, money out right of it.
    const QPointF inBar = chart.mapToPosition(QPointF(-0.12, january / 2), bars);
    // Three steps of coordinates: values to the chart, the chart to the scene, and the scene to
    // the viewport, which is the widget that receives the mouse.
    const QPoint at = view.mapFromScene(chart.mapToScene(inBar));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(report().data().narrowing());
    EXPECT_EQ(report().data().narrowing()->label, "January 2024, money in");
    EXPECT_EQ(report().result()->total(), static_cast<Money>(std::llround(january * 10000)));
    EXPECT_TRUE(m_bar->isVisible());
}

// Cash keeps dollars and Bank euros.
class CurrencyOverTimePanelTest : public ::testing::Test
{
protected:
    CurrencyOverTimePanelTest()
        : m_own(DollarAndEuro + "UPDATE ACCOUNTLIST_V1 SET CURRENCYID = 2 WHERE ACCOUNTID = 2;" +
                SummaryFixtureSql)
    {
        LayOutReportViews(m_own.tab, m_own.report);
        m_own.tab.resize(900, 600);
        m_own.tab.show();
        m_panel = m_own.tab.findChild<OverTimePanel*>();
        m_own.tab.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->setCurrentIndex(2);
        QApplication::processEvents();
    }

    const OverTimeModel& model() const { return m_panel->model(); }

    QString label(int row) const { return m_panel->shownIndex(row, 0).data().toString().trimmed(); }

    // Compares the end of the label, so what stands before the name doesn't matter, and returns
    // the first match or -1. With both currencies listed a name can occur twice: searching from
    // the Euro heading finds the euros' Bills, searching from 0 the dollars' Food.
    int rowOf(const QString& text, int from = 0) const
    {
        for (int row = from; row < m_panel->shownRowCount(); ++row)
            if (label(row).endsWith(text))
                return row;
        return -1;
    }

    std::string pdfPage()
    {
        const std::string path = TempDir() + "/currencies.pdf";
        m_own.dialogs.fileAnswers.push_back(FileChoice{path, 0, false});
        m_panel->savePdf();
        const std::vector<std::string> pages = PdfPages(path);
        EXPECT_EQ(pages.size(), 1u);
        // A wrong page count is reported above without stopping the helper, so an empty list is
        // turned into empty text and not indexed.
        return pages.empty() ? std::string() : pages.front();
    }

    OwnSummaryReport m_own;
    OverTimePanel* m_panel = nullptr;
};

TEST_F(CurrencyOverTimePanelTest, PagesOfAReportThatAddsCurrenciesSaySo)
{
    // Unless currencies are kept apart there is one set of lines and no heading for a currency.
    EXPECT_EQ(rowOf(QStringLiteral("Euro")), -1);
    const std::string page = pdfPage();
    EXPECT_NE(page.find("Accounts: Cash, Bank; Adds amounts in US Dollar and Euro as one"), std::string::npos)
        << page;
}

TEST_F(CurrencyOverTimePanelTest, EachCurrencyHasItsLinesItsTotalAndItsRows)
{
    // Each currency now gets a heading, its lines and a Total of its own. The dollars come first,
    // so their Total is the row just above the Euro heading and the euros' Total is the last row.
    m_own.report.data().setOwnCurrencies(true);
    QApplication::processEvents();
    m_panel->setOptions({OverTimeRows::Category, OverTimePeriod::Month, OverTimeFigure::Net});
    ASSERT_EQ(label(0), QStringLiteral("US Dollar"));
    const int euro = rowOf(QStringLiteral("Euro"));
    ASSERT_GT(euro, 0);
    EXPECT_EQ(label(euro - 1), QStringLiteral("Total"));
    EXPECT_EQ(label(m_panel->shownRowCount() - 1), QStringLiteral("Total"));
    EXPECT_TRUE(m_panel->shownIndex(euro, 0).data(Qt::FontRole).value<QFont>().bold());

    // Bank's deposit of January in its own currency, green; its bills red.
    const int income = rowOf(QStringLiteral("Income"), euro);
    ASSERT_GT(income, euro);
    EXPECT_EQ(m_panel->shownIndex(income, 1).data().toString(), QString::fromUtf8("2.500,00€"));
    const ViewColors colors = ViewColorsFor(m_panel->palette());
    EXPECT_EQ(m_panel->shownIndex(income, 1).data(Qt::ForegroundRole).value<QColor>(), colors.figureNotNegative);
    const int bills = rowOf(QStringLiteral("Bills"), euro);
    ASSERT_GT(bills, euro);
    EXPECT_EQ(m_panel->shownIndex(bills, 2).data().toString(), QString::fromUtf8("-99,99€"));
    EXPECT_EQ(m_panel->shownIndex(bills, 2).data(Qt::ForegroundRole).value<QColor>(), colors.figureNegative);
    EXPECT_EQ(m_panel->shownIndex(rowOf(QStringLiteral("Food")), 1).data().toString(),
              QStringLiteral("-$12.35"));

    // The euros' Bills unfold alone, the dollars' Food stays folded.
    const int folded = m_panel->shownRowCount();
    EXPECT_FALSE(m_panel->openCell(bills, 0));
    // The two added rows are the sub-categories of Bills, Power and Water. Fold state is kept per
    // currency, so a match by name alone would open lines among the dollars too.
    EXPECT_EQ(m_panel->shownRowCount(), folded + 2);
    EXPECT_EQ(label(bills + 1), QStringLiteral("Power"));
    EXPECT_EQ(rowOf(QStringLiteral("Groceries")), -1);

    // Every euro figure opens euro rows only, whose total it is.
    const int rows = m_panel->shownRowCount();
    const int totalColumn = model().columnCount() - 2;
    // Starts below the Euro heading and stops at Total, leaving out Average. Bills is still
    // unfolded, so its sub-categories are opened as well.
    for (int row = euro + 1; row < rows; ++row)
        for (int column = 1; column <= totalColumn; ++column) {
            const std::optional<Money> figure = model().amount(m_panel->shownIndex(row, column));
            SCOPED_TRACE(label(row).toStdString() + " column " + std::to_string(column));
            // Cells that open nothing are skipped; the figure is read only after a cell has
            // opened.
            if (!m_panel->openCell(row, column))
                continue;
            const ReportResult& shown = *m_own.report.result();
            // A single currency total shows that no dollar rows slipped in, and the account of
            // each row is checked on top of it.
            ASSERT_EQ(shown.currencyTotals().size(), 1u);
            EXPECT_EQ(shown.currencyTotals().front().total, *figure);
            for (std::size_t index = 0; index < shown.rowCount(); ++index)
                EXPECT_EQ(shown.text(index, ReportColumns::FromAccountColumn), "Bank");
            // Clears the narrowing on the report itself and then returns to the grid, so that the
            // next cell is opened from the full set of rows.
            m_own.report.setNarrowing(std::nullopt);
            m_own.tab.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->setCurrentIndex(2);
            QApplication::processEvents();
        }

    // Printed last, with the euros' Bills still unfolded, which is why Power is expected on the
    // page. The note on the accounts now says that totals are kept apart.
    const std::string page = pdfPage();
    for (const char* text : {"US Dollar", "Euro", "2.500,00€", "-$12.35", "Power",
                             "Accounts: Cash, Bank; Totals kept apart for US Dollar and Euro"})
        EXPECT_NE(page.find(text), std::string::npos) << text;
}

} // namespace
} // namespace quillet::test
