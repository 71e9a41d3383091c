/*
 * Works the type list, category tree and clear button of the report window and checks each result
 * in several places: the filter text kept by the report, the status bar panel that displays it and
 * the rows that remain. No report exists until btnNew is clicked, so a test that needs one clicks
 * it before using the filter controls. The first fixture opens a ledger whose panel repeats the
 * filter text; the second opens one with deeper categories, whose panel describes the filter in
 * words. Messages raised on the way gather in fake.log, where some tests look for them.
 */
#include "app/elidedlabel.h"
#include "app/lastresort.h"
#include "app/statusbar.h"
#include "reportview/qvreport.h"
#include "support/fixturedb.h"
#include "support/nestedledger.h"
#include "windowtesting.h"

#include <QCoreApplication>

namespace quillet {
namespace {

using test::Control;
using test::Entries;
using test::Lines;

// The range has to take in 2024-01-20, the date of the row with the oversized amount that one test
// inserts; with an earlier end the fill would not reach that row and no failure would show.
const QDate JanFirst(2024, 1, 1);
const QDate JanLast(2024, 1, 31);

class FilterPanelTest : public test::ReportWindowTest
{
protected:
    // Leaves the window without a report, which the first half of the btnClearFilter test relies
    // on. A test that opens another window has to set the dates again.
    void SetUp() override
    {
        openWindow(test::LedgerSql);
        setDates(JanFirst, JanLast);
    }
};

TEST_F(FilterPanelTest, FilterFollowsTheCheckedTypesAndTheSelectedNode)
{
    struct Case
    {
        const char* name;
        Lines toggles; // type toggles, before the node is selected
        Lines node;    // none when empty
        std::string filter;
        Lines rows;
    };
    // The checked types act as one group although the text has no brackets. In "types in list
    // order" only the Groceries row remains; if AND bound tighter than OR, as in SQL, all five
    // withdrawals would. A sub-category is matched by its own name without its parent, so
    // Travel/Snacks also brings the Snacks row of Food. Names match with letter case, which keeps
    // the food/ row of 2024-01-11 out of the Food case.
    const Case cases[] = {
        {"a type toggled on and off again",
         {"Withdrawal", "Withdrawal"},
         {},
         "",
         {"2024-01-03 -$12.00 Withdrawal Travel/Snacks", "2024-01-05 -$10.00 Withdrawal Food/Snacks",
          "2024-01-06 $100.00 Deposit /", "2024-01-07 $0.00 Transfer Transfer fees/",
          "2024-01-08 -$30.00 Withdrawal Travel/Fares", "2024-01-09 -$5.00 Withdrawal bills/Power",
          "2024-01-10 -$7.00 Withdrawal Food/Groceries", "2024-01-11 $3.00 Deposit food/"}},
        {"one type, then a category",
         {"Withdrawal"},
         {"Food"},
         "TRANSCODE='Withdrawal' AND CATEGNAME='Food'",
         {"2024-01-05 -$10.00 Withdrawal Food/Snacks", "2024-01-10 -$7.00 Withdrawal Food/Groceries"}},
        {"a category alone",
         {},
         {"Travel"},
         "CATEGNAME='Travel'",
         {"2024-01-03 -$12.00 Withdrawal Travel/Snacks", "2024-01-08 -$30.00 Withdrawal Travel/Fares"}},
        {"types in list order, then a sub-category",
         {"Transfer", "Withdrawal"},
         {"Food", "Groceries"},
         "TRANSCODE='Withdrawal' OR TRANSCODE='Transfer' AND SUBCATEGNAME='Groceries'",
         {"2024-01-10 -$7.00 Withdrawal Food/Groceries"}},
        {"a sub-category of two categories",
         {},
         {"Travel", "Snacks"},
         "SUBCATEGNAME='Snacks'",
         {"2024-01-03 -$12.00 Withdrawal Travel/Snacks", "2024-01-05 -$10.00 Withdrawal Food/Snacks"}},
        // Rows without a category have none, not an empty one.
        {"the category without a name", {}, {""}, "CATEGNAME=''", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new report starts with no type checked and no category condition, so toggles of the
        // previous case don't carry over and a single toggle checks a type.
        click("btnNew");
        for (const std::string& type : c.toggles)
            toggle("clbTransactionTypes", type);
        // A list holding one empty string is not empty: it selects the category without a name,
        // while {} selects nothing.
        if (!c.node.empty())
            selectNode(c.node);
        EXPECT_EQ(report()->Filter(), c.filter);
        EXPECT_EQ(filterPanel(), " Filter: " + c.filter);
        EXPECT_EQ(rows(*report()), c.rows);
    }
    EXPECT_TRUE(fake.log.empty());
}

// A long filter is cut short in its panel, with the whole text as the tooltip,
// instead of widening the window past the screen.
TEST_F(FilterPanelTest, LongFilterKeepsTheWindowWidth)
{
    const int width = window->width();
    click("btnNew");
    for (const char* type : {"Withdrawal", "Deposit", "Transfer"})
        toggle("clbTransactionTypes", type);
    selectNode({"Transfer fees"});
    // Layout changes are posted as events, so the window width and the panel geometry are settled
    // only once these have run.
    QCoreApplication::processEvents();

    const std::string filter = " Filter: TRANSCODE='Withdrawal' OR TRANSCODE='Deposit' OR "
                               "TRANSCODE='Transfer' AND CATEGNAME='Transfer fees'";
    EXPECT_EQ(filterPanel(), filter);
    EXPECT_EQ(window->width(), width);
    const auto panels = Control<TStatusBar>(*window, "sbarMain")->findChildren<ElidedLabel*>();
    // Has to stop the test on a mismatch, because the filter panel is then read by its fixed
    // index, 3.
    ASSERT_EQ(panels.size(), 4);
    const ElidedLabel& panel = *panels[3];
    EXPECT_LE(panel.geometry().right(), window->width());
    EXPECT_TRUE(panel.shownText().endsWith(QChar(0x2026))) << panel.shownText().toStdString();
    EXPECT_EQ(panel.toolTip().toStdString(), filter);
}

TEST_F(FilterPanelTest, CategoryTreeIsSortedByTheLocaleWithLetterCaseSignificant)
{
    click("btnNew");
    // Plain character order would put Food, Transfer fees and Travel before bills. Here letters
    // decide first and case only separates equal names, so food and Food stay two nodes, lower
    // case first. The indent of two spaces marks a sub-category.
    EXPECT_EQ(tree(), (Lines{"", "bills", "  Power", "food", "Food", "  Groceries", "  Snacks",
                             "Transfer fees", "Travel", "  Fares", "  Snacks"}));
}

// The synchronisation reads the types from the filter text and clears the tree's
// selection; the category condition lasts until a type toggle rebuilds the filter.
TEST_F(FilterPanelTest, ReturningToATabKeepsItsCategoryConditionUntilTheNextTypeToggle)
{
    toggle("clbAccounts", "Holiday");
    toggle("clbAccounts", "Savings");
    click("btnNew");
    selectNode({"Transfer fees"});
    // Toggling Holiday between the two clicks gives the second report other accounts than the
    // first, so going back to tab 0 has to restore the first one's tree.
    toggle("clbAccounts", "Holiday");
    click("btnNew");
    clickTab(0);

    // Brackets mark an unchecked type. Transfer comes back checked although nobody toggled it: the
    // types are looked up in the filter text, and CATEGNAME='Transfer fees' contains that word.
    EXPECT_EQ(Entries(*window, "clbTransactionTypes"), (Lines{"(Withdrawal)", "(Deposit)", "Transfer"}));
    EXPECT_EQ(tree(), (Lines{"", "Food", "  Groceries", "  Snacks", "Transfer fees", "Travel", "  Snacks"}));
    EXPECT_EQ(filterPanel(), " Filter: CATEGNAME='Transfer fees'");
    // The same transfer shows $0.00 with the accounts as first loaded; with the accounts chosen
    // here it shows -$20.00.
    EXPECT_EQ(rows(*report()), Lines{"2024-01-07 -$20.00 Transfer Transfer fees/"});

    // The rebuild starts from the checks, so Transfer, checked by the synchronisation, joins
    // Deposit in the new filter. The tree has no selection at this point, so the category
    // condition drops out and the deposit without a category appears.
    toggle("clbTransactionTypes", "Deposit");
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Deposit' OR TRANSCODE='Transfer'");
    EXPECT_EQ(rows(*report()),
              (Lines{"2024-01-06 $100.00 Deposit /", "2024-01-07 -$20.00 Transfer Transfer fees/"}));
}

TEST_F(FilterPanelTest, ClearEmptiesTheFilterOnlyWhenThereIsAReport)
{
    // No tab: the types keep the checks of the load step.
    click("btnClearFilter");
    EXPECT_EQ(Entries(*window, "clbTransactionTypes"), (Lines{"Withdrawal", "Deposit", "Transfer"}));
    EXPECT_EQ(filterPanel(), "Filter: <empty>");

    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    selectNode({"Food"});
    // Proves that the filter had removed rows, two being left of eight; otherwise the count of
    // eight after the clear would show nothing.
    ASSERT_EQ(rows(*report()).size(), 2u);
    click("btnClearFilter");
    // After a clear every type is unchecked, and an empty filter lets all rows through rather than
    // none.
    EXPECT_EQ(Entries(*window, "clbTransactionTypes"), (Lines{"(Withdrawal)", "(Deposit)", "(Transfer)"}));
    EXPECT_EQ(tree(), (Lines{"", "bills", "  Power", "food", "Food", "  Groceries", "  Snacks",
                             "Transfer fees", "Travel", "  Fares", "  Snacks"}));
    EXPECT_EQ(report()->Filter(), "");
    EXPECT_EQ(filterPanel(), " Filter: ");
    EXPECT_EQ(rows(*report()).size(), 8u);
}

// An amount beyond the money range fails every fill that reaches its row; the
// rebuilt filter is filled once, and its failure goes to the last-resort box.
TEST_F(FilterPanelTest, AFailureWhileFilteringEndsTheRebuildInTheLastResortBox)
{
    // Replaces the window opened by SetUp with one on the same ledger plus a single deposit of
    // 1e300.
    openWindow(
        std::string(test::LedgerSql) +
        "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT,"
        " STATUS, CATEGID, TRANSDATE) VALUES (30, 1, -1, 1, 'Deposit', 1e300, 'R', 2, '2024-01-20');");
    setDates(JanFirst, JanLast);
    click("btnNew");
    ASSERT_EQ(fake.log.size(), 1u);
    const std::string prefix = "Error: Failed  to run a report.\n\r";
    // The text after the prefix is the bare reason of the failure. It is cut out here so that the
    // last-resort message can be compared with the same reason, whatever its wording.
    ASSERT_EQ(fake.log[0].rfind(prefix, 0), 0u) << fake.log[0];
    const std::string failure = fake.log[0].substr(prefix.size());

    toggle("clbTransactionTypes", "Deposit");
    // The added row is a deposit, so this filter still reaches it and the fill fails again. The
    // report and the panel hold the new filter all the same.
    EXPECT_EQ(fake.log.back(), "fatal: " + LastResortText(failure));
    EXPECT_EQ(report()->Filter(), "TRANSCODE='Deposit'");
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Deposit'");

    // The empty filter reaches the row again; a filter that leaves it out fills without a failure.
    const std::size_t boxes = fake.log.size();
    toggle("clbTransactionTypes", "Deposit");
    EXPECT_EQ(fake.log.size(), boxes + 1);
    toggle("clbTransactionTypes", "Withdrawal");
    EXPECT_EQ(fake.log.size(), boxes + 1) << fake.log.back();
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'");
}

// A file of today's layout nests its categories as deep as it keeps them.
class NestedFilterPanelTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        // Makes the report here, once for each test; the cases below clear its filter instead of
        // opening further tabs.
        openWindowOn(test::MakeCurrentFinanceDb(test::NestedLedgerSql));
        setDates(JanFirst, JanLast);
        click("btnNew");
    }
};

TEST_F(NestedFilterPanelTest, TreeNestsAsDeepAsTheFileAndSortsEveryLevel)
{
    EXPECT_EQ(tree(), (Lines{"Bills", "  Groceries", "Food", "  Dining", "  Groceries", "    Organic", "Loop",
                             "Orphan"}));
}

TEST_F(NestedFilterPanelTest, ANodeKeepsItsRowsAndTheRowsOfEveryNodeUnderIt)
{
    struct Case
    {
        const char* name;
        Lines toggles;
        Lines node;
        std::string filter;
        std::string panel;
        Lines rows;
    };
    // A top category needs only CATEGNAME, since the rows below it carry the same top name. A
    // deeper node adds its path under the top one, joined with " : ": Food, Groceries, Organic
    // gives WITHIN 'Groceries : Organic'. WITHIN 'Groceries' takes Groceries itself and Groceries
    // : Organic but not Dining. The panel says "and below" just for nodes that have children, and
    // changes from Type to Types when two are checked.
    const Case cases[] = {
        {"a top category",
         {},
         {"Food"},
         "CATEGNAME='Food'",
         " Filter: Category: Food and below",
         {"2024-01-02 -$10.00 Withdrawal Food/", "2024-01-03 -$20.00 Withdrawal Food/Groceries",
          "2024-01-04 -$30.00 Withdrawal Food/Groceries : Organic",
          "2024-01-05 -$40.00 Withdrawal Food/Dining"}},
        // Bills has a Groceries of its own, which stays out.
        {"a middle category",
         {},
         {"Food", "Groceries"},
         "CATEGNAME='Food' AND SUBCATEGNAME WITHIN 'Groceries'",
         " Filter: Category: Food : Groceries and below",
         {"2024-01-03 -$20.00 Withdrawal Food/Groceries",
          "2024-01-04 -$30.00 Withdrawal Food/Groceries : Organic"}},
        {"the deepest category, with a type",
         {"Withdrawal"},
         {"Food", "Groceries", "Organic"},
         "TRANSCODE='Withdrawal' AND CATEGNAME='Food' AND SUBCATEGNAME WITHIN 'Groceries : Organic'",
         " Filter: Type: Withdrawal \u00b7 Category: Food : Groceries : Organic",
         {"2024-01-04 -$30.00 Withdrawal Food/Groceries : Organic"}},
        {"a category whose parent is missing",
         {},
         {"Orphan"},
         "CATEGNAME='Orphan'",
         " Filter: Category: Orphan",
         {"2024-01-07 $100.00 Deposit Orphan/"}},
        {"a category that is its own parent",
         {"Deposit", "Withdrawal"},
         {"Loop"},
         "TRANSCODE='Withdrawal' OR TRANSCODE='Deposit' AND CATEGNAME='Loop'",
         " Filter: Types: Withdrawal, Deposit \u00b7 Category: Loop",
         {"2024-01-08 -$7.00 Withdrawal Loop/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the clear, Withdrawal would still be checked from the third case, and the toggle
        // in the last case would uncheck it.
        click("btnClearFilter");
        for (const std::string& type : c.toggles)
            toggle("clbTransactionTypes", type);
        selectNode(c.node);
        EXPECT_EQ(report()->Filter(), c.filter);
        EXPECT_EQ(filterPanel(), c.panel);
        EXPECT_EQ(rows(*report()), c.rows);
    }
    EXPECT_TRUE(fake.log.empty());
}

} // namespace
} // namespace quillet
