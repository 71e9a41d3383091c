/*
 * Checks how names kept in a saved report are matched with those that exist now: accounts
 * regardless of letter case, transaction types by their exact code. Names without a match are
 * handed back in their saved order.
 */
#include "report/savedreportnames.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// One character for each open account, in the order of the open list: "x.." chooses the first of
// three.
std::string Flags(const std::vector<bool>& chosen)
{
    std::string flags;
    for (const bool one : chosen)
        flags += one ? 'x' : '.';
    return flags;
}

TEST(SavedReportNames, ChoosesTheNamedOpenAccountsAndTellsTheUnknownInTheirOrder)
{
    // The last two differ only by a trailing blank, so trimming either name would choose both.
    const std::vector<std::string> open = {"Cash", "épargne", "Checking", "Checking "};
    const struct
    {
        const char* title;
        std::vector<std::string> saved;
        const char* chosen;
        std::vector<std::string> unknown;
    } cases[] = {
        {"none named is every account", {}, "xxxx", {}},
        {"case folded beyond ASCII", {"ÉPARGNE", "cash"}, "xx..", {}},
        {"a trailing space is part of the name", {"Checking "}, "...x", {}},
        {"the rest are chosen", {"Savings", "Cash", "Loan"}, "x...", {"Savings", "Loan"}},
        {"none known chooses none", {"Savings"}, "....", {"Savings"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const SavedAccounts accounts = ChooseSavedAccounts(c.saved, open);
        EXPECT_EQ(Flags(accounts.chosen), c.chosen);
        EXPECT_EQ(accounts.unknown, c.unknown);
        EXPECT_EQ(accounts.any(), std::string(c.chosen).find('x') != std::string::npos);
    }
    // With no account open, even "every account" chooses none.
    EXPECT_FALSE(ChooseSavedAccounts({}, {}).any());
}

TEST(SavedReportNames, MatchesATransactionTypeByItsExactCode)
{
    const std::vector<std::string> listed = {"Withdrawal", "Deposit", "Transfer"};
    EXPECT_EQ(UnlistedNames({"Deposit", "deposit", "Transfer ", "Withdrawal"}, listed, SameCode),
              (std::vector<std::string>{"deposit", "Transfer "}));
    // Against an empty list every name is unlisted.
    EXPECT_EQ(UnlistedNames({"Deposit"}, {}, SameCode), std::vector<std::string>{"Deposit"});
}

} // namespace
} // namespace quillet
