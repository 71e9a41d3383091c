/*
 * Drives the budget view of a report tab over files made in two database layouts: year choice,
 * table, chart, preview, PDF and export. load() builds a new tab, runs the report for one account
 * and stays on the transactions; open() goes on to the budget view, and show() switches views and
 * lets pending events run. Tests that open an actual compare the report's total with the figure it
 * came from, then show the budget again, which lifts the narrowing. Since load() replaces the tab,
 * a panel, model or report taken before it must not be used after it.
 */
#include "budgettesting.h"

#include "analysis/budgetmodel.h"
#include "analysis/budgetpanel.h"
#include "analysis/chartparts.h"
#include "analysis/frozentable.h"
#include "analysis/reportviews.h"
#include "budget/budgetcsv.h"
#include "preview/previewdialog.h"
#include "reportview/qvreport.h"
#include "reportview/viewcolors.h"
#include "support/darkpalette.h"
#include "support/fakedialogs.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace quillet::test {
namespace {

// Tab position in the view switch; the first test checks its label.
constexpr int BudgetView = 3;

class BudgetPanelTest : public ::testing::Test
{
protected:
    void open(Layout layout, const std::string& sql, DateValue from, DateValue to)
    {
        load(layout, sql, from, to);
        show(BudgetView);
    }

    // The tab over the file, showing its transactions: the budget has no figures yet.
    void load(Layout layout, const std::string& sql, DateValue from, DateValue to)
    {
        // The assignment destroys the former tab, and the report in it, before the connection they
        // used is closed.
        m_tab = std::make_unique<ReportViews>();
        // Makes room for another file in the same test; it also runs before the first one, when no
        // file is open yet.
        m_connection.Close();
        m_connection.setPath(MakeLayoutDb(layout, sql));
        m_connection.Open();
        m_report = new TQVReport(m_tab.get(), m_connection);
        m_report->setObjectName(QStringLiteral("QVReport"));
        // Only this account is selected, so the actuals come from a run over it alone.
        m_report->data().accounts().FindAccount("Cash")->Selected = true;
        m_report->RunReport(from, to);
        m_tab->layOut(*m_report);
        m_tab->resize(900, 600);
        m_tab->show();
        m_panel = m_tab->findChild<BudgetPanel*>();
        m_switch = m_tab->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"));
    }

    void show(int view)
    {
        m_switch->setCurrentIndex(view);
        // The view may finish its work from the event loop, so the tests read it only after this.
        QApplication::processEvents();
    }

    // Looked up at each call, because load() makes a new panel with a new box.
    QComboBox& yearChoice() { return *m_panel->findChild<QComboBox*>(QStringLiteral("budgetYear")); }

    MoneyFormatGuard m_format{DollarFormat()};
    FakeDialogs m_dialogs;
    // Declared before the tab and so destroyed after it, as the report in the tab holds on to the
    // connection.
    Connection m_connection;
    // Made again for every file the test opens.
    std::unique_ptr<ReportViews> m_tab;
    TQVReport* m_report = nullptr;
    BudgetPanel* m_panel = nullptr;
    QTabBar* m_switch = nullptr;
};

TEST_F(BudgetPanelTest, TheViewComesAfterTheOthersAndStartsOnTheYearOfFrom)
{
    open(Layout::Nested, BudgetFileSql(Layout::Nested), EncodeDate(2023, 12, 20), EncodeDate(2024, 2, 10));
    ASSERT_NE(m_panel, nullptr);
    EXPECT_EQ(m_switch->count(), 5);
    EXPECT_EQ(m_switch->tabText(2), QStringLiteral("Over time"));
    EXPECT_EQ(m_switch->tabText(BudgetView), QStringLiteral("Budget"));
    // The range runs from December 2023 to February 2024 and so touches two years.
    ASSERT_EQ(yearChoice().count(), 2);
    EXPECT_EQ(yearChoice().itemText(0), QStringLiteral("2023"));
    EXPECT_EQ(m_panel->year(), 2023);
    const BudgetModel& model = m_panel->model();
    // Column 0 holds the line names, so column 1 is the first month's budget. The month is named
    // whole although the range starts on the 20th.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("2023-12 Budget"));
    // The last of 14 columns: one name, nine monthly figures and four for the range.
    EXPECT_EQ(model.headerData(model.columnCount() - 1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("% used"));
    // Three months of three figures, the range's three and its share used.
    EXPECT_EQ(model.columnCount(), 1 + 3 * 3 + 4);

    yearChoice().setCurrentIndex(1);
    EXPECT_EQ(m_panel->year(), 2024);
    // The grid follows the choice at once, without a turn of the event loop.
    EXPECT_EQ(model.grid().year(), 2024);
}

TEST_F(BudgetPanelTest, AFilterKeepsTheYearChosenAndANewRunStartsOnItsFromYear)
{
    open(Layout::Described, BudgetFileSql(Layout::Described), EncodeDate(2024, 1, 15),
         EncodeDate(2024, 3, 10));
    EXPECT_EQ(m_panel->year(), 2024);
    // The range lies within 2024, yet 2023 can be chosen. It is found by its text, as its position
    // does not matter here.
    yearChoice().setCurrentIndex(yearChoice().findText(QStringLiteral("2023")));
    // A filter refreshes the view without being a new run, so the chosen year has to survive it.
    m_report->SetFilter("TRANSCODE='Withdrawal'");
    QApplication::processEvents();
    EXPECT_EQ(m_panel->year(), 2023);
    EXPECT_EQ(m_panel->model().grid().year(), 2023);
    // This run starts in 2023, the year already shown, so it cannot tell keeping the year from
    // starting anew. The next run, from February 2024, can.
    m_report->RunReport(EncodeDate(2023, 12, 1), EncodeDate(2023, 12, 31));
    QApplication::processEvents();
    EXPECT_EQ(m_panel->year(), 2023);
    m_report->RunReport(EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29));
    QApplication::processEvents();
    EXPECT_EQ(m_panel->year(), 2024);
    // The range covers February alone.
    EXPECT_EQ(m_panel->model().grid().monthCount(), 1);
}

TEST_F(BudgetPanelTest, EveryActualOpensTheTransactionsWhoseTotalItIsAndCategoriesFold)
{
    // load() rather than open(), so that the model tester is in place before the budget view first
    // fills the model.
    load(Layout::Described, BudgetFileSql(Layout::Described), EncodeDate(2024, 1, 15),
         EncodeDate(2024, 3, 10));
    const BudgetModel& model = m_panel->model();
    QAbstractItemModelTester tester(const_cast<BudgetModel*>(&model),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    show(BudgetView);
    // The number of rows while the categories are still folded.
    const int folded = model.rowCount();
    int food = -1;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == QStringLiteral("Food"))
            food = row;
    ASSERT_GE(food, 0);
    EXPECT_TRUE(model.index(food, 0).data(BudgetModel::FoldsRole).toBool());
    // Column 0 of a category folds or unfolds it. No transactions open, hence false, but the two
    // lines below Food appear.
    EXPECT_FALSE(m_panel->openCell(food, 0));
    EXPECT_EQ(model.rowCount(), folded + 2);
    EXPECT_EQ(model.index(food + 1, 0).data().toString(), QStringLiteral("Groceries"));
    EXPECT_EQ(model.index(food + 1, 0).data(BudgetModel::DepthRole).toInt(), 1);

    const BudgetGrid& grid = model.grid();
    // Describes the columns after the names, so table column 1 is entry 0.
    const std::vector<BudgetColumn> columns = BudgetColumns(grid);
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 1; column < model.columnCount(); ++column) {
            const BudgetColumn& figures = columns[static_cast<std::size_t>(column - 1)];
            if (figures.figure != BudgetColumn::Figure::Actual)
                continue;
            // A line may have no amount in a month. Its cell opens the report all the same, and
            // the total is then 0.
            const std::optional<Money> actual = BudgetColumnAmount(grid, model.lineOfRow(row), figures);
            SCOPED_TRACE(model.index(row, 0).data().toString().toStdString() + " column " +
                         std::to_string(column));
            EXPECT_TRUE(m_panel->openCell(row, column));
            EXPECT_TRUE(m_report->isVisible());
            EXPECT_EQ(m_report->result()->total(), actual.value_or(0));
            // Each cell is opened from the budget view, so the view is shown again, and the
            // narrowing must be gone before the next cell.
            show(BudgetView);
            EXPECT_FALSE(m_report->data().narrowing());
        }
}

TEST_F(BudgetPanelTest, LinesOverBudgetAreMarkedInTheViewsColoursOnEitherDesktop)
{
    open(Layout::Described, BudgetFileSql(Layout::Described), EncodeDate(2024, 1, 15),
         EncodeDate(2024, 3, 10));
    const BudgetModel& model = m_panel->model();
    // The palette is set on the panel alone. The desktop's own comes first, then a dark one, and
    // the colours expected are worked out from each.
    for (const QPalette& palette : {QApplication::palette(), FusionDarkPalette()}) {
        m_panel->setPalette(palette);
        const ViewColors& colors = ViewColorsFor(palette);
        int marked = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex label = model.index(row, 0);
            // The model's mark is held against the grid's own verdict on the line over the whole
            // range.
            const bool over = model.grid().rangeFigures(model.lineOfRow(row)).overBudget();
            EXPECT_EQ(label.data(BudgetModel::OverBudgetRole).toBool(), over);
            if (!over)
                continue;
            ++marked;
            EXPECT_EQ(label.data(Qt::ForegroundRole).value<QColor>(), colors.negative);
            EXPECT_TRUE(label.data(Qt::FontRole).value<QFont>().bold());
            // The fills stay the view's: the mark keeps the contrast the view's colours have.
            for (int column = 0; column < model.columnCount(); ++column)
                EXPECT_FALSE(model.index(row, column).data(Qt::BackgroundRole).isValid());
        }
        // Without this the test would pass even if no line were over budget and the checks above
        // never ran.
        EXPECT_GT(marked, 0);
    }
}

TEST_F(BudgetPanelTest, PrintShowsThePreviewAndSavePdfWritesItsPages)
{
    open(Layout::Nested, BudgetFileSql(Layout::Nested), EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 10));
    QString title;
    // The click below does not return until the preview is closed. The timer is therefore set
    // first: it fires in the preview's own event loop, notes the title and closes the window.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->reject();
    });
    m_panel->findChild<QToolButton*>(QStringLiteral("budgetPrint"))->click();
    EXPECT_EQ(title.toStdString(), "Budget 2024 against actual, 1/15/24 - 3/10/24");

    const std::string path = TempDir() + "/budget.pdf";
    // Queued before the click, which asks for the file name.
    m_dialogs.fileAnswers.push_back(FileChoice{path, 0, false});
    m_panel->findChild<QToolButton*>(QStringLiteral("budgetSavePdf"))->click();
    QFile pdf(QString::fromStdString(path));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The signature at the start of a PDF file; the pages themselves are not read.
    EXPECT_EQ(pdf.read(5).toStdString(), "%PDF-");
}

TEST_F(BudgetPanelTest, ChartBarsAndPointsOpenTheRowsOfTheirActual)
{
    open(Layout::Nested, BudgetFileSql(Layout::Nested), EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 10));
    // The model's grid is made again on each refresh; the figures stay the same.
    const BudgetGrid grid = m_panel->model().grid();
    m_panel->setShown(BudgetPanel::Shown::ByCategory);
    ASSERT_TRUE(m_panel->chartView().isVisible());
    // The chart is drawn again each time the view is shown again: its sets are asked for anew.
    const auto barSets = [this] {
        // Gives an empty list unless the chart holds exactly one series of horizontal bars, so a
        // wrong chart fails the size check below.
        const QList<QAbstractSeries*> series = m_panel->chartView().chart()->series();
        auto* bars = series.size() == 1 ? qobject_cast<QHorizontalBarSeries*>(series.front()) : nullptr;
        return bars ? bars->barSets() : QList<QBarSet*>();
    };
    ASSERT_EQ(barSets().size(), 2);
    const int tops = static_cast<int>(grid.topLines().size());
    ASSERT_EQ(barSets()[1]->count(), tops);
    // Bars count from the bottom and top lines from the top: with three lines, bar 0 belongs to
    // topLines()[2].
    for (int index = 0; index < tops; ++index) {
        // The first category is on top, the last bar.
        const int line = grid.topLines()[static_cast<std::size_t>(tops - 1 - index)];
        const BudgetFigures figures = grid.rangeFigures(line);
        SCOPED_TRACE(grid.lineText(line));
        // Money counts ten-thousandths, so an amount of 125000 is drawn as 12.5. A category
        // without a budget gets a bar of 0.
        EXPECT_DOUBLE_EQ(barSets()[0]->at(index), static_cast<double>(figures.budget.value_or(0)) / 10000.0);
        // Set 0 is the budget and set 1 the actual. A double click on either opens the rows of the
        // actual, since a budget has no transactions of its own.
        for (const int set : {0, 1}) {
            emit barSets()[set]->doubleClicked(index);
            EXPECT_TRUE(m_report->isVisible());
            EXPECT_EQ(m_report->result()->total(), figures.actual.value_or(0));
            show(BudgetView);
        }
    }

    m_panel->setShown(BudgetPanel::Shown::ByMonth);
    const auto actualLine = [this] {
        const QList<QAbstractSeries*> series = m_panel->chartView().chart()->series();
        // The second of the two lines is the actual; any other chart gives null.
        return series.size() == 2 ? qobject_cast<QLineSeries*>(series[1]) : nullptr;
    };
    ASSERT_NE(actualLine(), nullptr);
    // The line is cumulative: actuals of -20 and then -30 are drawn at -20 and -50. A point
    // therefore opens the rows of its month and of those before it.
    Money soFar = 0;
    for (int month = 0; month < grid.monthCount(); ++month) {
        soFar += grid.figures(BudgetGrid::TotalLine, month).actual.value_or(0);
        EXPECT_DOUBLE_EQ(actualLine()->at(month).y(), static_cast<double>(soFar) / 10000.0);
        // The click lands a little beside the point, and 1.2 must still count as month 1.
        emit actualLine()->doubleClicked(QPointF(month + 0.2, 0));
        EXPECT_EQ(m_report->result()->total(), soFar) << month;
        show(BudgetView);
    }
    QChart* chart = m_panel->chartView().chart();
    EXPECT_FALSE(ChartDescription(*chart).isEmpty());
}

TEST_F(BudgetPanelTest, ExportWritesTheGridAsCsvOrWorkbook)
{
    open(Layout::Nested, BudgetFileSql(Layout::Nested), EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 10));
    const std::string folder = TempDir();
    const std::string csv = folder + "/budget.csv";
    // The last value is the check box for plain amounts, which matches the plain CSV expected
    // below.
    m_dialogs.fileAnswers.push_back(FileChoice{csv, 0, true});
    m_panel->exportFile();
    QFile written(QString::fromStdString(csv));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), BudgetCsv(m_panel->model().grid(), CsvAmounts::Plain));

    const std::string workbook = folder + "/budget.xlsx";
    // Has the same filter index as the CSV answer, but the name ends in .xlsx and a workbook must
    // come out.
    m_dialogs.fileAnswers.push_back(FileChoice{workbook, 0, false});
    m_panel->exportFile();
    QFile book(QString::fromStdString(workbook));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    // The first four bytes of a zip archive, which is what a workbook is.
    EXPECT_EQ(book.read(4).toStdString(), "PK\x03\x04");
}

TEST_F(BudgetPanelTest, AFileWithoutBudgetsShowsOneSentenceAndNothingElse)
{
    // One account and one withdrawal, with no budget rows, in columns that both layouts accept.
    const char* const noBudgets = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cash', 'Cash', 'Open', 0, 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  TRANSDATE) VALUES (1, 1, -1, 1, 'Withdrawal', 5, 'R', '2024-01-02');
)sql";
    for (const Layout layout : {Layout::Described, Layout::Nested}) {
        open(layout, noBudgets, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
        // Looked up within the loop, as the second layout opens with a new panel.
        const auto* message = m_panel->findChild<QLabel*>(QStringLiteral("budgetMessage"));
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->text(), QStringLiteral("The file has no budgets."));
        EXPECT_FALSE(m_panel->table().isVisible());
        EXPECT_FALSE(yearChoice().isVisible());
        // The missing budgets are told in the view alone; no dialog may have come up.
        EXPECT_EQ(m_dialogs.log, std::vector<std::string>{});
    }
}

} // namespace
} // namespace quillet::test
