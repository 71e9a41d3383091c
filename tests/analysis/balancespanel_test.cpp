/*
 * Checks the balances view of a report tab against a real database file: its table, the cells and
 * chart points that open transactions, its exports and PDF, and the balance figure of the Over
 * time view. The fixture runs the report for March 2024 over all accounts and switches to the
 * balances view before each test body. Opening a cell shows the report narrowed to the rows behind
 * it, and going back to the balances view lifts that again. File names come from answers queued in
 * the fake dialogs, which must be pushed before the action that asks for them.
 */
#include "balancestesting.h"

#include "analysis/balancesmodel.h"
#include "analysis/balancespanel.h"
#include "analysis/overtimemodel.h"
#include "analysis/overtimepanel.h"
#include "analysis/reportviews.h"
#include "balances/balancescsv.h"
#include "balances/balancetexts.h"
#include "report/savedreport.h"
#include "reportview/qvreport.h"
#include "support/fakedialogs.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QStandardItemModel>
#include <QTabBar>

#include <memory>

namespace quillet::test {
namespace {

// Tab positions in the view switch; the first test checks that the balances are at 4.
constexpr int OverTimeView = 2;
constexpr int BalancesView = 4;

class BalancesPanelTest : public ::testing::Test
{
protected:
    BalancesPanelTest()
    {
        m_connection.setPath(MakeCurrentFinanceDb(std::string(BalanceAccountsSql) + BalanceTransactionsSql));
        m_connection.Open();
        m_report = new TQVReport(&m_tab, m_connection);
        m_report->setObjectName(QStringLiteral("QVReport"));
        // Selected before the run, so that the run covers the accounts of both currencies.
        for (int i = 0; i < m_report->data().accounts().count(); ++i)
            m_report->data().accounts().GetAccount(i)->Selected = true;
        run();
        m_tab.layOut(*m_report);
        m_tab.resize(900, 500);
        m_tab.show();
        m_panel = m_tab.findChild<BalancesPanel*>();
        m_switch = m_tab.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"));
        // The balances are read when their view is first shown.
        m_modelTester =
            std::make_unique<QAbstractItemModelTester>(const_cast<BalancesModel*>(&m_panel->model()),
                                                       QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The tester is attached before this switch, so it watches the model while the model fills
        // for the first time. In Fatal mode a broken model rule ends the program rather than just
        // logging.
        m_switch->setCurrentIndex(BalancesView);
        QApplication::processEvents();
    }

    void run() { m_report->RunReport(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)); }

    QString caption() const { return m_panel->findChild<QLabel*>(QStringLiteral("balancesCaption"))->text(); }

    // Joins the display texts of one row with "|", so that a single comparison covers labels,
    // formats and column order.
    std::string rowText(int row) const
    {
        std::string text;
        for (int column = 0; column < BalanceColumns::Count; ++column)
            text += (column ? "|" : "") + m_panel->model().index(row, column).data().toString().toStdString();
        return text;
    }

    // The PDF's text as laid out.
    static std::string pdfText(const std::string& path)
    {
        // Needs the pdftotext program on the path; if it cannot start, the wait returns false and
        // the test fails. The last argument "-" sends the text to standard output, and "-layout"
        // keeps the cells of a row on one line.
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QString::fromStdString(path), "-"});
        EXPECT_TRUE(reader.waitForFinished(-1));
        return reader.readAllStandardOutput().toStdString();
    }

    std::string savedText(const std::string& path)
    {
        // Opened without text mode, so line ends and the bytes of a workbook are compared as they
        // are on disk.
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    MoneyFormatGuard m_format{DollarFormat()};
    FakeDialogs m_dialogs;
    // Members are destroyed in reverse order: the model tester goes first, then the tab with the
    // report it owns, and the connection they read from after both.
    Connection m_connection;
    ReportViews m_tab;
    TQVReport* m_report = nullptr;
    BalancesPanel* m_panel = nullptr;
    QTabBar* m_switch = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

TEST_F(BalancesPanelTest, ShowsEveryAccountThenTheNetWorthOfEachCurrency)
{
    ASSERT_NE(m_panel, nullptr);
    EXPECT_EQ(m_switch->tabText(BalancesView), QStringLiteral("Balances"));
    EXPECT_EQ(caption(), QStringLiteral("Reconciled balance"));
    // Three accounts, then a net worth line for dollars and one for yen.
    ASSERT_EQ(m_panel->model().rowCount(), 5);
    // Opening, money in, money out and closing add up: 100 + 10 - 50 = 60.
    EXPECT_EQ(rowText(0), "Checking|US Dollar|$100.00|$10.00|-$50.00|$60.00");
    EXPECT_EQ(rowText(2), "Yen cash|Yen|5,000 JPY|1,500 JPY|0 JPY|6,500 JPY");
    // Sums the dollar accounts only: Savings brings the closing 60.00 of Checking to 82.00, and
    // 130 + 15 - 63 = 82. Yen is not converted into it.
    EXPECT_EQ(rowText(3), "Net worth|US Dollar|$130.00|$15.00|-$63.00|$82.00");

    // A new run with every status but void reads the balances anew.
    m_report->data().setIncludeUnreconciled(true);
    run();
    // Lets the view catch up with the run before its texts are read.
    QApplication::processEvents();
    EXPECT_EQ(caption(), QStringLiteral("Balance"));
    // The wider run adds 7.00 of money out, so 57 replaces 50 and the closing balance drops from
    // 60 to 53.
    EXPECT_EQ(rowText(0), "Checking|US Dollar|$100.00|$10.00|-$57.00|$53.00");
}

TEST_F(BalancesPanelTest, MoneyInAndOutOpenTheirTransactions)
{
    struct Case
    {
        int row;
        int column;
        // The shown rows' dates and entered amounts; empty where the cell opens nothing.
        std::vector<std::string> rows;
    };
    // The amounts of a cell's rows add up to the cell where the currencies agree: 10 + 25 + 15 is
    // the 50.00 out of Checking. The yen cell shows 1,500 JPY, but its row holds the 10.00 entered
    // for the transfer. A closing balance and a net worth line open nothing.
    const Case cases[] = {
        // The split withdrawal shows its two parts.
        {0, BalanceColumns::MoneyOut, {"2024-03-05 10.00", "2024-03-20 25.00", "2024-03-20 15.00"}},
        {0, BalanceColumns::MoneyIn, {"2024-03-01 10.00"}},
        {1, BalanceColumns::MoneyIn, {"2024-03-15 5.00"}},
        {1, BalanceColumns::MoneyOut, {"2024-03-01 10.00", "2024-03-16 3.00"}},
        {2, BalanceColumns::MoneyIn, {"2024-03-05 10.00"}},
        {0, BalanceColumns::Closing, {}},
        {3, BalanceColumns::MoneyIn, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rowText(c.row) + " column " + std::to_string(c.column));
        // The result tells whether transactions were opened, so it must be false for the cases
        // without rows.
        EXPECT_EQ(m_panel->openCell(c.row, c.column), !c.rows.empty());
        if (c.rows.empty())
            continue;
        EXPECT_TRUE(m_report->isVisible());
        const ReportResult& result = *m_report->result();
        std::vector<std::string> shown;
        for (std::size_t row = 0; row < result.rowCount(); ++row)
            shown.push_back(std::string(result.text(row, 0)) + " " + PlainMoneyText(result.amount(row)));
        EXPECT_EQ(shown, c.rows);
        // Returning to the view must drop the narrowing, or the next case would start from the
        // rows of this one.
        m_switch->setCurrentIndex(BalancesView);
        QApplication::processEvents();
        EXPECT_FALSE(m_report->data().narrowing());
    }
}

TEST_F(BalancesPanelTest, ChartDrawsEachCurrencysBalancesAndOpensTheRowsUpToAPoint)
{
    // Reads the series from the chart at each call, because a change of period or currency changes
    // them. Each entry is a line's name and its number of points.
    const auto lines = [this] {
        std::vector<std::string> names;
        for (QAbstractSeries* series : m_panel->chart().chart()->series())
            names.push_back(series->name().toStdString() + " " +
                            std::to_string(static_cast<QLineSeries*>(series)->count()));
        return names;
    };
    // By default March gives a single point per line, and only the accounts of the chosen currency
    // are drawn, followed by their net worth.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Checking 1", "Savings 1", "Net worth 1"}));
    // The Sundays are March 3, 10, 17, 24 and 31.
    m_panel->setChartPeriod(BalancePeriod::Week);
    // Its five Sundays, the last one the range's end.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Checking 5", "Savings 5", "Net worth 5"}));
    auto* currency = m_panel->findChild<QComboBox*>(QStringLiteral("balancesChartCurrency"));
    ASSERT_EQ(currency->count(), 2);
    currency->setCurrentIndex(1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Yen cash 5", "Net worth 5"}));
    EXPECT_EQ(m_panel->chart().chart()->title(), QStringLiteral("Reconciled balance (Yen)"));

    // Yen cash on the second Sunday: the rows up to it hold its transfer in on the 5th.
    auto* yen = static_cast<QLineSeries*>(m_panel->chart().chart()->series().front());
    // Emitting the signal stands in for a double click. Point 1 is March 10, so the rows up to it
    // include the transfer of the 5th.
    emit yen->doubleClicked(yen->at(1));
    EXPECT_TRUE(m_report->isVisible());
    ASSERT_EQ(m_report->result()->rowCount(), 1u);
    EXPECT_EQ(m_report->result()->text(0, 0), "2024-03-05");
}

// The Over time view offers the balance only with accounts for lines: there it
// shows each account's balance at the end of the month and opens its rows up to it.
TEST_F(BalancesPanelTest, OverTimeShowsTheBalanceAtTheEndWhenItsLinesAreAccounts)
{
    m_switch->setCurrentIndex(OverTimeView);
    auto* overTime = m_tab.findChild<OverTimePanel*>();
    ASSERT_NE(overTime, nullptr);
    // Lives until the end of the test, so it checks the model through every change of options
    // below. The cast is needed because the panel hands out a const model.
    QAbstractItemModelTester tester(const_cast<OverTimeModel*>(&overTime->model()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* figures = overTime->findChild<QComboBox*>(QStringLiteral("overTimeFigure"));
    // The box's list has to be a standard item model, since only its items tell whether an entry
    // is enabled.
    auto& items = static_cast<QStandardItemModel&>(*figures->model());
    // Found by its stored value, so the test does not depend on the entry's position.
    const int balance = figures->findData(static_cast<int>(OverTimeFigure::BalanceAtEnd));
    ASSERT_GE(balance, 0);
    EXPECT_EQ(figures->itemText(balance), QStringLiteral("Balance at the end"));
    // Listed but disabled, as the view does not start with accounts for its lines.
    EXPECT_FALSE(items.item(balance)->isEnabled());

    overTime->setOptions({OverTimeRows::Account, OverTimePeriod::Month, OverTimeFigure::BalanceAtEnd});
    EXPECT_TRUE(items.item(balance)->isEnabled());
    const auto line = [&](int row) {
        std::string text;
        for (int column = 0; column < overTime->model().columnCount(); ++column)
            text += (column ? "|" : "") + overTime->shownIndex(row, column).data().toString().toStdString();
        return text;
    };
    ASSERT_EQ(overTime->shownRowCount(), 7);
    // The balances agree with the closing column of the balances view: 60.00 for Checking, 82.00
    // for the dollar total and 6,500 JPY.
    EXPECT_EQ(line(1), "Checking|$60.00|$60.00|$60.00");
    EXPECT_EQ(line(3), "Total|$82.00|$82.00|$82.00");
    EXPECT_EQ(line(5), "Yen cash|6,500 JPY|6,500 JPY|6,500 JPY");
    // Its transfers in and out and the two parts of its split withdrawal.
    EXPECT_TRUE(overTime->openCell(1, 1));
    EXPECT_EQ(m_report->result()->rowCount(), 4u);
    // Lifted directly, since this test does not go back through the view switch.
    m_report->setNarrowing(std::nullopt);

    // The pages hold the balances; a saved report keeps the figure.
    const std::string pdf = TempDir() + "/balances by month.pdf";
    m_dialogs.fileAnswers.push_back(FileChoice{pdf, 0, false});
    overTime->savePdf();
    const std::string text = pdfText(pdf);
    for (const char* expected : {"Over time: balance at the end by account and month", "Checking", "$60.00",
                                 "$82.00", "Yen cash", "6,500 JPY"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The options go into a view state, then into a saved report and back. They must come out
    // equal, and reading them must leave no notes.
    SavedReport saved;
    ReportViewState state;
    overTime->writeState(state);
    SaveViewState(state, saved);
    EXPECT_EQ(saved.overTimeFigure, "Balance at the end");
    std::vector<std::string> notes;
    EXPECT_EQ(SavedViewState(saved, notes).overTime, overTime->options());
    EXPECT_TRUE(notes.empty());

    // Lines of another kind cannot show a balance: the view falls back to the first figure.
    overTime->setOptions({OverTimeRows::Payee, OverTimePeriod::Month, OverTimeFigure::BalanceAtEnd});
    EXPECT_EQ(overTime->options().figure, OverTimeFigure::Net);
    // The box follows the fallback, so it does not go on showing an entry that is disabled again.
    EXPECT_EQ(figures->currentData().toInt(), static_cast<int>(OverTimeFigure::Net));
    EXPECT_FALSE(items.item(balance)->isEnabled());
}

TEST_F(BalancesPanelTest, ExportsAndPdfHoldTheFiguresShown)
{
    const std::string folder = TempDir();
    // The flag is the state of the save dialog's check box. The expected text is made from the
    // same balances with the same choice, so this checks the wiring rather than the CSV format.
    for (const bool plain : {false, true}) {
        const std::string path = folder + (plain ? "/plain.csv" : "/shown.csv");
        m_dialogs.fileAnswers.push_back(FileChoice{path, 0, plain});
        m_panel->exportFile();
        EXPECT_EQ(savedText(path), BalancesCsv(m_panel->model().balances(), CsvAmountsOf(plain)));
    }
    const std::string workbook = folder + "/balances.xlsx";
    m_dialogs.fileAnswers.push_back(FileChoice{workbook, 1, false});
    m_panel->exportFile();
    // A workbook is a zip archive, and those start with "PK"; its contents are not looked at here.
    EXPECT_EQ(savedText(workbook).substr(0, 2), "PK");

    const std::string pdf = folder + "/balances.pdf";
    m_dialogs.fileAnswers.push_back(FileChoice{pdf, 0, false});
    m_panel->savePdf();
    const std::string text = pdfText(pdf);
    // Each text is searched for on its own, so the test says nothing about their order on the
    // page.
    for (const char* expected : {"Reconciled balance, 3/1/24 - 3/31/24", "Opening", "Yen cash", "6,500 JPY",
                                 "Net worth", "-$63.00", "$82.00", "Page 1 of 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
} // namespace quillet::test
