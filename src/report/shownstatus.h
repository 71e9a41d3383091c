#pragma once

#include <string>

namespace quillet {

class Query;

// The condition on CHECKINGACCOUNT_V1's rows that a report can show: the
// reconciled ones, or with includeUnreconciled every one but a void one; where
// the table keeps deleted rows (keepsDeleted), never a deleted one.
std::string ShownTransactionsCondition(bool includeUnreconciled, bool keepsDeleted);

// Whether CHECKINGACCOUNT_V1 keeps deleted rows, marked by a DELETEDTIME, read
// with 'query', a query of the database's connection.
bool KeepsDeletedTransactions(Query& query);

} // namespace quillet
