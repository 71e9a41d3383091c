/*
 * Checks that a report saved to a file opens again with the same dates, accounts, filter, order
 * and view. Most tests set up a report in the window, queue a file name in the fake, call
 * saveReportAs, read the file back with ReadSavedReport to check what was stored, then call
 * openSavedReport and compare the new tab with the first. Two tests write the file themselves to
 * bring in values the window must report or refuse, and look for the message at the end of the
 * fake's log. The report() helper is asked again after each opening, because the report in front
 * has changed by then.
 */
#include "analysis/budgetpanel.h"
#include "analysis/overtimepanel.h"
#include "analysis/summarypanel.h"
#include "output/savedreportfile.h"
#include "reportview/qvreport.h"
#include "support/fixturedb.h"
#include "support/nestedledger.h"
#include "windowtesting.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTabBar>

#include <algorithm>

namespace quillet {
namespace {

using SavedReportWindowTest = test::ReportWindowTest;

TEST_F(SavedReportWindowTest, ASavedReportOpensAgainAsTheSameReportInANewTab)
{
    openWindow(test::LedgerSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    toggle("clbAccounts", "Savings");
    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    selectNode({"Food"});
    // Sorting by the same column a second time turns the order round, so the file has a direction
    // to keep as well as a column: RowOrder{1, true} below.
    report()->sortBy(1);
    report()->sortBy(1);
    const test::Lines shown = rows(*report());
    const std::string filter = filterPanel();
    ASSERT_EQ(shown.size(), 2u);

    const std::string file = folder() + "/food.qvr";
    fake.fileAnswers.push_back(FileChoice{file, 0});
    window->saveReportAs();
    const SavedReport saved = ReadSavedReport(file);
    EXPECT_EQ(saved.dates, (DateRange{QDate(2024, 1, 1), QDate(2024, 1, 31)}));
    EXPECT_EQ(saved.accounts, (std::vector<std::string>{"Cheque", "Holiday"}));
    EXPECT_EQ(saved.filter, (FilterChoice{{"Withdrawal"}, FilterChoice::Node::Category, "Food", ""}));

    // Another report in between, so nothing is left over from the first.
    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnNew");
    window->openSavedReport(file);
    // The January report, the February one and the reopened one: opening adds a tab and replaces
    // none.
    EXPECT_EQ(tabs().size(), 3u);
    EXPECT_EQ(tabs().back(), "food *");
    EXPECT_EQ(rows(*report()), shown);
    EXPECT_EQ(filterPanel(), filter);
    EXPECT_EQ(report()->order(), (RowOrder{1, true}));
    // Brackets mark an account that is switched off, so the account list has followed the reopened
    // report too.
    EXPECT_EQ(test::Entries(*window, "clbAccounts"), (test::Lines{"Cheque", "Holiday", "(Savings)"}));
    // Holds only if every line of the log begins with "save", so opening the file showed no
    // message. The last line is streamed only when the check fails, and then the log cannot be
    // empty.
    EXPECT_TRUE(std::none_of(fake.log.begin(), fake.log.end(), [](const std::string& line) {
        return line.rfind("save", 0) != 0;
    })) << fake.log.back();
    // The tab keeps the saved report's name once updated.
    click("btnUpdate");
    EXPECT_EQ(tabs().back(), "food *");
}

// A nested category's whole path is saved, and selects its node again.
TEST_F(SavedReportWindowTest, ANestedCategoryComesBackByItsPath)
{
    openWindowOn(test::MakeCurrentFinanceDb(test::NestedLedgerSql));
    setDates(QDate(2024, 1, 1), QDate(2024, 12, 31));
    click("btnNew");
    // Groceries also stands under Bills, so the node's own names would not settle which branch is
    // meant without the path from the top.
    selectNode({"Food", "Groceries", "Organic"});
    const test::Lines shown = rows(*report());
    ASSERT_EQ(shown.size(), 2u);

    const std::string file = folder() + "/organic.qvr";
    fake.fileAnswers.push_back(FileChoice{file, 0});
    window->saveReportAs();
    // The first name of the path is the category and the others are joined with " : " as the
    // subcategory, so Food, Groceries, Organic is kept as "Food" and "Groceries : Organic".
    EXPECT_EQ(ReadSavedReport(file).filter,
              (FilterChoice{{}, FilterChoice::Node::SubCategory, "Food", "Groceries : Organic"}));

    // Cleared first, so that the node found selected below has to come from the file.
    click("btnClearFilter");
    window->openSavedReport(file);
    EXPECT_EQ(rows(*report()), shown);
    EXPECT_EQ(filterPanel(), " Filter: Category: Food : Groceries : Organic");
    EXPECT_EQ(tree(), (test::Lines{"Bills", "  Groceries", "Food", "  Dining", "  Groceries", "    Organic *",
                                   "Loop", "Orphan"}));
}

TEST_F(SavedReportWindowTest, TheBudgetViewComesBackWithItsYear)
{
    // Two budget years give the panel a choice worth saving. The single entry belongs to the year
    // with id 2, which is 2024.
    openWindow(std::string(test::LedgerSql) + R"sql(
CREATE TABLE BUDGETYEAR_V1 (BUDGETYEARID INTEGER PRIMARY KEY, BUDGETYEARNAME TEXT NOT NULL);
CREATE TABLE BUDGETTABLE_V1 (BUDGETENTRYID INTEGER PRIMARY KEY, BUDGETYEARID INTEGER, CATEGID INTEGER,
  SUBCATEGID INTEGER, PERIOD TEXT, AMOUNT NUMERIC, NOTES TEXT, ACTIVE INTEGER);
INSERT INTO BUDGETYEAR_V1 VALUES (1, '2023'), (2, '2024');
INSERT INTO BUDGETTABLE_V1 VALUES (1, 2, 2, -1, 'Monthly', -50, '', 1);
)sql");
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    QWidget* tab = report()->parentWidget();
    tab->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->setCurrentIndex(3);
    auto* budget = tab->findChild<BudgetPanel*>();
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(budget->year(), 2024);
    auto* years = budget->findChild<QComboBox*>(QStringLiteral("budgetYear"));
    // Moves away from the 2024 the panel started with, so a reopened panel that passed over the
    // saved year would be noticed.
    years->setCurrentIndex(years->findText(QStringLiteral("2023")));
    const std::string file = folder() + "/budget.qvr";
    fake.fileAnswers.push_back(FileChoice{file, 0});
    window->saveReportAs();
    const SavedReport saved = ReadSavedReport(file);
    EXPECT_EQ(saved.view, SavedReport::View::Budget);
    EXPECT_EQ(saved.budget, "2023");

    window->openSavedReport(file);
    QWidget* opened = report()->parentWidget();
    // It has to be another tab: the old one already shows 2023 in the budget view and would pass
    // the checks below by itself.
    ASSERT_NE(opened, tab);
    EXPECT_EQ(opened->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->currentIndex(), 3);
    // Lets events already posted be handled before the year is read.
    QApplication::processEvents();
    EXPECT_EQ(opened->findChild<BudgetPanel*>()->year(), 2023);
}

// The command line refuses such a summary; the window says the same and shows the first choices.
TEST_F(SavedReportWindowTest, ASummaryGroupedTwiceByOneFieldIsToldAsTheCommandLineTellsIt)
{
    openWindow(test::LedgerSql);
    SavedReport saved;
    saved.dates = DateRange{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    saved.groupBy = "Payee";
    saved.thenBy = "Payee";
    saved.view = SavedReport::View::Summary;
    const std::string file = folder() + "/twice.qvr";
    // Writing the file directly brings the doubled field to the window without going through the
    // panel's own choices.
    WriteSavedReport(file, saved);
    window->openSavedReport(file);
    // Stops the test on an empty log, since back() needs at least one entry.
    ASSERT_FALSE(fake.log.empty());
    EXPECT_EQ(fake.log.back(),
              "Information: The summary cannot be grouped by Payee twice; the first choices are shown.");
    EXPECT_EQ(report()->parentWidget()->findChild<SummaryPanel*>()->grouping(), Grouping{});
}

TEST_F(SavedReportWindowTest, TheOverTimeViewComesBackWithItsLayout)
{
    openWindow(test::LedgerSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    QWidget* tab = report()->parentWidget();
    tab->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->setCurrentIndex(2);
    const OverTimeOptions layout{OverTimeRows::Account, OverTimePeriod::Quarter, OverTimeFigure::MoneyIn};
    tab->findChild<OverTimePanel*>()->setOptions(layout);
    const std::string file = folder() + "/grid.qvr";
    fake.fileAnswers.push_back(FileChoice{file, 0});
    window->saveReportAs();
    const SavedReport saved = ReadSavedReport(file);
    EXPECT_EQ(saved.view, SavedReport::View::OverTime);
    // The file keeps the layout as words, not as enum numbers: MoneyIn is stored as "Money in".
    EXPECT_EQ(saved.overTimeRows, "Account");
    EXPECT_EQ(saved.overTimeColumns, "Quarter");
    EXPECT_EQ(saved.overTimeFigure, "Money in");

    window->openSavedReport(file);
    QWidget* opened = report()->parentWidget();
    ASSERT_NE(opened, tab);
    EXPECT_EQ(opened->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->currentIndex(), 2);
    EXPECT_EQ(opened->findChild<OverTimePanel*>()->options(), layout);

    // Only the figure is made unknown. Account and Quarter are still valid, yet all three go back
    // to the first choices together.
    SavedReport odd = saved;
    odd.overTimeFigure = "Gross";
    WriteSavedReport(file, odd);
    window->openSavedReport(file);
    ASSERT_FALSE(fake.log.empty());
    EXPECT_EQ(fake.log.back(), "Information: The over-time grid's rows, columns or figure are not known; the "
                               "first choices are shown.");
    EXPECT_EQ(report()->parentWidget()->findChild<OverTimePanel*>()->options(), OverTimeOptions{});
}

TEST_F(SavedReportWindowTest, NamesWhatTheDatabaseLacksAndRefusesWhatItCannotRead)
{
    openWindow(test::LedgerSql);
    SavedReport saved;
    saved.dates = DateRange{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    // An account is found by its name in any letter case.
    saved.accounts = {"sAVINGS", "Gone"};
    // A list as long as this is cut short, so that the box fits the screen.
    for (int type = 0; type < 10000; ++type)
        saved.filter.types.push_back("T" + std::to_string(type));
    saved.view = SavedReport::View::Summary;
    const std::string file = folder() + "/old.qvr";
    WriteSavedReport(file, saved);
    window->openSavedReport(file);
    // Here sAVINGS has matched Savings and Gone is passed over, while the two accounts the file
    // does not name are switched off.
    EXPECT_EQ(test::Entries(*window, "clbAccounts"), (test::Lines{"(Cheque)", "(Holiday)", "Savings"}));
    ASSERT_FALSE(fake.log.empty());
    // Ten names are spelt out and the others counted: 10,000 - 10 = 9,990. Both kinds of missing
    // name share one message, accounts first.
    EXPECT_EQ(fake.log.back(), "Information: The database has no open account Gone. The database has no "
                               "transaction type T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, \u2026 and 9,990 "
                               "more.");
    // Missing names do not keep the report from opening in its saved view, the summary at index 1.
    EXPECT_EQ(window->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->currentIndex(), 1);

    const std::string broken = folder() + "/broken.qvr";
    QFile text(QString::fromStdString(broken));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // This is well-formed JSON with a number where a list belongs, so the refusal comes from
    // checking that member and not from parsing the text.
    text.write("{\"version\": 1, \"accounts\": 7}");
    text.close();
    window->openSavedReport(broken);
    EXPECT_EQ(fake.log.back(), "Error: Cannot open the saved report " + broken +
                                   ".\n\rThe saved report's \"accounts\" is not a list.");
    // Still the one tab opened from the first file: a refused file adds none.
    EXPECT_EQ(tabs().size(), 1u);
}

} // namespace
} // namespace quillet
