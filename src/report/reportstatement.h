#pragma once

#include "text/money.h"

#include <string>
#include <string_view>

namespace quillet {

class TQVRAccounts;

// The statement that lists a report's transactions; ":FromAccIds", ":ToAccIds",
// ":StartDate" and ":EndDate" are filled in by ReportStatement.
extern const std::string_view ReportStatementTemplate;

// The account conditions of the selected accounts, in list order, joined by " OR ";
// both empty when no account is selected. Too many accounts for SQLite's
// expression depth give the same conditions as one IN list each.
struct AccountLists
{
    std::string from;
    std::string to;
};

AccountLists SelectedAccountLists(const TQVRAccounts& accounts);

// The template with its four marks replaced, in that order and at every occurrence.
std::string ReportStatement(const AccountLists& lists, DateValue startDate, DateValue endDate);

} // namespace quillet
