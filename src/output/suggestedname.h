#pragma once

#include "text/money.h"

#include <string>

namespace quillet {

// What a save dialog suggests for a report: "household 2024-01-01 to 2024-01-31.csv"
// for the database household.qvb, "report ..." without a database. what names
// the view or the rows narrowed to ("summary", "Food / Groceries, March 2024"),
// empty for all the transactions; a mark a file name cannot hold becomes "-".
std::string SuggestedFileName(const std::string& databasePath, const std::string& what, DateValue from,
                              DateValue to, const std::string& suffix);

} // namespace quillet
