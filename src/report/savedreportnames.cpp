/*
 * Matches the names in a saved report with those the database lists. The caller passes the
 * comparison as a function, so one search serves names compared by different rules.
 * ChooseSavedAccounts uses it both ways round: for each open account whether it is named, and for
 * each name whether an account has it.
 */
#include "report/savedreportnames.h"

#include "report/entities.h"
#include "text/shortlist.h"

#include <algorithm>
#include <iterator>

namespace quillet {

namespace {

bool IsListed(const std::string& name, const std::vector<std::string>& listed, SameNames same)
{
    return std::any_of(listed.begin(), listed.end(),
                       [&](const std::string& entry) { return same(name, entry); });
}

} // namespace

bool SameCode(std::string_view given, std::string_view listed)
{
    return given == listed;
}

std::vector<std::string> UnlistedNames(const std::vector<std::string>& names,
                                       const std::vector<std::string>& listed, SameNames same)
{
    // Keeps the order and any duplicates of names, so a name given twice is also reported twice.
    std::vector<std::string> missing;
    std::copy_if(names.begin(), names.end(), std::back_inserter(missing),
                 [&](const std::string& name) { return !IsListed(name, listed, same); });
    return missing;
}

std::string UnlistedText(std::string_view what, const std::vector<std::string>& names)
{
    return "The database has no " + std::string(what) + " " + ShortList(names) + ".";
}

bool SavedAccounts::any() const
{
    // False when there are no open accounts, as well as when no name matched one.
    return std::find(chosen.begin(), chosen.end(), true) != chosen.end();
}

SavedAccounts ChooseSavedAccounts(const std::vector<std::string>& names,
                                  const std::vector<std::string>& openAccounts)
{
    SavedAccounts accounts;
    // Pushes one entry per open account, so chosen and openAccounts share their indexes. With
    // accounts A, B, C and the name B, chosen is false, true, false.
    for (const std::string& account : openAccounts)
        accounts.chosen.push_back(names.empty() ||
                                  std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                                      return SameAccountName(name, account);
                                  }));
    accounts.unknown = UnlistedNames(names, openAccounts, SameAccountName);
    return accounts;
}

} // namespace quillet
