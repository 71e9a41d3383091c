#pragma once

#include <string>
#include <vector>

namespace quillet {

// What a report holds, in one line: "Accounts: Cash, Bank; Filter: ...; Search: ...",
// the filter and the search only when there are any.
std::string ReportSubject(const std::vector<std::string>& accounts, const std::string& filter,
                          const std::string& search);

} // namespace quillet
