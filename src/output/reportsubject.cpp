/*
 * Joins the accounts, the filter and the search, in that order, into one line with "; " between
 * the parts present.
 */
#include "output/reportsubject.h"

namespace quillet {

namespace {

void Append(std::string& line, const char* name, const std::string& value)
{
    if (!line.empty())
        line += "; ";
    line += name;
    line += value;
}

} // namespace

std::string ReportSubject(const std::vector<std::string>& accounts, const std::string& filter,
                          const std::string& search)
{
    std::string names;
    for (const std::string& account : accounts)
        names += (names.empty() ? "" : ", ") + account;
    std::string line;
    // Added even for an empty list, so the line then begins with "Accounts: " and no name.
    Append(line, "Accounts: ", names);
    if (!filter.empty())
        Append(line, "Filter: ", filter);
    if (!search.empty())
        Append(line, "Search: ", search);
    return line;
}

} // namespace quillet
