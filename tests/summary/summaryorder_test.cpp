/*
 * Checks the order SummaryNameOrder gives the groups of a tree, with the names compared under a
 * fixed locale. Each test tree is printed as an indented outline, so that one string shows both
 * the order among siblings and that every group stays under its parent.
 */
#include "summarytesting.h"

#include "report/reportresult.h"
#include "summary/summaryorder.h"
#include "summary/summarytree.h"

#include <QLocale>

namespace quillet::test {
namespace {

// The groups of the order as "name" lines, each level indented under its group.
std::string Outline(const SummaryTree& tree, const std::vector<int>& order)
{
    std::string outline;
    for (const int id : order) {
        // Two spaces for every group between this one and the root, so a group directly below the
        // root is not indented.
        for (int group = tree.node(id).parent; group != SummaryTree::Root; group = tree.node(group).parent)
            outline += "  ";
        // The brackets keep a group with an empty name visible, as "[]".
        outline += "[" + tree.node(id).name + "]\n";
    }
    return outline;
}

// Under the C locale names go by their characters; under any other, by its collation.
struct LocaleGuard
{
    // 'saved' is constructed before this body runs and so holds the default locale from before the
    // change, which the destructor puts back.
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved); }

    QLocale saved;
};

TEST(SummaryNameOrder, NamesGoByTheCollationWithNumbersInOrderAtEveryLevel)
{
    // Set for the whole test, so the result does not depend on the locale of the machine.
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const OwnSummaryData own(R"sql(
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (5, 'Flat 10'), (6, 'flat 2'), (7, 'Flat 9');
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (1, 1, -1, 5, 'Withdrawal', 1, 'R', 2, 4, '2024-11-01'),
  (2, 1, -1, 6, 'Withdrawal', 2, 'R', 2, 2, '2024-02-01'),
  (3, 2, -1, 7, 'Withdrawal', 3, 'R', 1, 3, '2024-10-01'),
  (4, 2, -1, 5, 'Withdrawal', 4, 'R', 1, 1, '2024-02-01'),
  (5, 1, -1, -1, 'Deposit', 5, 'R', -1, -1, '2024-01-01');
)sql");
    const SummaryTree byPayee = GroupRows(*own.report->result(), {GroupField::Payee, GroupField::Category});
    // By characters "Flat 10" would come before "Flat 9", and "flat 2" after both, since small
    // letters follow capitals. Here case does not separate them and the numbers compare as 2, 9,
    // 10. The row without payee and category gives the two empty names, which come first.
    EXPECT_EQ(Outline(byPayee, SummaryNameOrder(byPayee)), "[]\n"
                                                           "  []\n"
                                                           "[flat 2]\n"
                                                           "  [Bills]\n"
                                                           "    [Power]\n"
                                                           "[Flat 9]\n"
                                                           "  [Food]\n"
                                                           "    [Dining]\n"
                                                           "[Flat 10]\n"
                                                           "  [Bills]\n"
                                                           "    [Water]\n"
                                                           "  [Food]\n"
                                                           "    [Groceries]\n");
    const SummaryTree byMonth = GroupRows(*own.report->result(), {GroupField::Month, {}});
    // The rows are stored out of date order, and the two of February share one group, so five rows
    // make four months.
    EXPECT_EQ(Outline(byMonth, SummaryNameOrder(byMonth)), "[2024-01]\n[2024-02]\n[2024-10]\n[2024-11]\n");
}

} // namespace
} // namespace quillet::test
