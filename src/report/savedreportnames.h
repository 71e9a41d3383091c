#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Before a saved report runs, its names are matched to those of the open
// database here, for the window and the command line alike: the window tells
// the names the database lacks and goes on, the command line refuses them.

// Whether a name in a saved report or on the command line is one the open
// database lists: an account as SameAccountName has it, a transaction type by
// its exact code.
using SameNames = bool (*)(std::string_view given, std::string_view listed);

bool SameCode(std::string_view given, std::string_view listed);

// The names that no entry of listed has, in their order.
std::vector<std::string> UnlistedNames(const std::vector<std::string>& names,
                                       const std::vector<std::string>& listed, SameNames same);

// Says which names the database lacks: "The database has no open account Loan, Savings.".
std::string UnlistedText(std::string_view what, const std::vector<std::string>& names);

// The open accounts a saved report selects: those it names, or every one
// where it names none.
struct SavedAccounts
{
    // One for each open account, in their order.
    std::vector<bool> chosen;
    // The names no open account has.
    std::vector<std::string> unknown;

    bool any() const;
};

SavedAccounts ChooseSavedAccounts(const std::vector<std::string>& names,
                                  const std::vector<std::string>& openAccounts);

} // namespace quillet
