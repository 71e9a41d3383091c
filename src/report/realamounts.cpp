#include "report/realamounts.h"

#include "db/memoryblock.h"
#include "db/rowset.h"
#include "report/reportcolumns.h"

namespace quillet {

RealAmounts::RealAmounts(const RowSet& rows, const ReportColumns& columns)
    : m_decimalMark(MoneyFormat.DecimalMark), m_unread(rows.rowCount()), m_amountUnread(rows.rowCount())
{
    ResizeLarge(m_values, rows.rowCount());
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::optional<Money> value = columns.tryRealAmount(rows, row);
        if (value)
            m_values[row] = *value;
        else
            m_unread[row] = true;
        if (!columns.tryAmount(rows, row))
            m_amountUnread[row] = true;
        m_everyRowRead = m_everyRowRead && !m_unread[row] && !m_amountUnread[row];
    }
}

} // namespace quillet
