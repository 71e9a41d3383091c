#pragma once

#include <memory>

namespace quillet {

class Query;
struct TQVRAccount;

// The account of the current row of the open-accounts statement: id, name,
// opening balance and currency id; the currency texts stay empty, Selected false.
std::unique_ptr<TQVRAccount> AccountFromRow(const Query& query);

} // namespace quillet
