/*
 * Reads both amounts of every result row in a single pass, so that later lookups need only a row
 * number. A text that gives no value throws nothing here: it sets a flag for its row and the pass
 * goes on.
 */
#include "report/realamounts.h"

#include "db/memoryblock.h"
#include "db/query.h"
#include "db/rowset.h"
#include "db/rowstore.h"
#include "report/realamount.h"
#include "report/reportcolumns.h"

namespace quillet {

RealAmounts::RealAmounts(const RowSet& rows, const ReportColumns& columns)
    : m_decimalMark(MoneyFormat.DecimalMark), m_unread(rows.rowCount()), m_amountUnread(rows.rowCount())
{
    ResizeLarge(m_values, rows.rowCount());
    const int realAmountColumn = columns.source(ReportColumns::RealAmountColumn);
    const int amountColumn = columns.source(ReportColumns::AmountColumn);
    // Store by store, in row order: no row is looked for.
    std::size_t row = 0;
    for (std::size_t index = 0; index < rows.storeCount(); ++index) {
        const RowStore& store = rows.store(index);
        bool null = false;
        // The result row runs on across stores: after a first store of 3 rows, store row 0 of the
        // second is result row 3.
        for (std::size_t storeRow = 0; storeRow < store.rowCount(); ++storeRow, ++row) {
            if (const std::optional<Money> value =
                    TryReadRealAmount(store.text(storeRow, realAmountColumn, null)))
                m_values[row] = *value;
            else
                m_unread[row] = true;
            // Only whether the amount reads is kept; its value is dropped.
            if (!TryMoneyFromField(store.text(storeRow, amountColumn, null)))
                m_amountUnread[row] = true;
            m_everyRowRead = m_everyRowRead && !m_unread[row] && !m_amountUnread[row];
        }
    }
}

} // namespace quillet
