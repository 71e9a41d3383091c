/*
 * Builds the SQL condition for the transactions a report counts, and looks up whether the table
 * has the column that part of it needs.
 */
#include "report/shownstatus.h"

#include "db/query.h"

namespace quillet {

std::string ShownTransactionsCondition(bool includeUnreconciled, bool keepsDeleted)
{
    // In SQL a NULL compared with 'V' is not true, so rows without a status need their own test to
    // be kept.
    std::string condition = includeUnreconciled
                                ? "(CHECKINGACCOUNT_V1.STATUS IS NULL OR CHECKINGACCOUNT_V1.STATUS<>'V')"
                                : "CHECKINGACCOUNT_V1.STATUS='R'";
    if (keepsDeleted)
        condition += " AND (CHECKINGACCOUNT_V1.DELETEDTIME IS NULL OR CHECKINGACCOUNT_V1.DELETEDTIME='')";
    return condition;
}

bool KeepsDeletedTransactions(Query& query)
{
    query.Close();
    // Yields a row only if the column exists, so reaching Eof at once means it does not.
    query.setSql("SELECT 1 FROM pragma_table_info('CHECKINGACCOUNT_V1') WHERE name='DELETEDTIME'");
    query.Open();
    query.First();
    const bool keeps = !query.Eof();
    query.Close();
    return keeps;
}

} // namespace quillet
