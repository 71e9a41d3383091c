/*
 * Reads the two amounts of every result row in parallel, one task per row store, and records which
 * texts do not read as money. The tasks write values straight into their own range of one shared
 * vector, while the unread marks come back through futures and are joined in store order, so every
 * vector is indexed by result row.
 */
#include "report/realamounts.h"

#include "db/memoryblock.h"
#include "db/query.h"
#include "db/rowset.h"
#include "db/rowstore.h"
#include "report/realamount.h"
#include "report/reportcolumns.h"

#include <future>

namespace quillet {

namespace {

// Whether each row of a store lacks a REALAMOUNT and a TRANSAMOUNT that read as money.
struct StoreUnread
{
    std::vector<bool> realAmount;
    std::vector<bool> amount;
    bool any = false;
};

} // namespace

RealAmounts::RealAmounts(const RowSet& rows, const ReportColumns& columns)
    : m_decimalMark(MoneyFormat.DecimalMark)
{
    // Sized before any task starts: the tasks write into it at once, so it must not grow or move
    // later.
    ResizeLarge(m_values, rows.rowCount());
    m_unread.reserve(rows.rowCount());
    m_amountUnread.reserve(rows.rowCount());
    const int realAmountColumn = columns.source(ReportColumns::RealAmountColumn);
    const int amountColumn = columns.source(ReportColumns::AmountColumn);
    // Each store (a part of the read) on a core of its own, in row order: no row is looked for.
    const auto readStore = [&](std::size_t index, std::size_t firstRow) {
        const RowStore& store = rows.store(index);
        // Each task has marks of its own because vector<bool> packs its bits: two stores writing
        // neighbouring rows of one vector could touch the same byte.
        StoreUnread unread{std::vector<bool>(store.rowCount()), std::vector<bool>(store.rowCount())};
        bool null = false;
        for (std::size_t storeRow = 0; storeRow < store.rowCount(); ++storeRow) {
            if (const std::optional<Money> value =
                    TryReadRealAmount(store.text(storeRow, realAmountColumn, null)))
                m_values[firstRow + storeRow] = *value;
            else
                unread.realAmount[storeRow] = unread.any = true;
            if (!TryMoneyFromField(store.text(storeRow, amountColumn, null)))
                unread.amount[storeRow] = unread.any = true;
        }
        return unread;
    };
    std::vector<std::future<StoreUnread>> stores;
    std::size_t firstRow = 0;
    for (std::size_t index = 0; index < rows.storeCount(); ++index) {
        // The first store is deferred, so it runs on the calling thread at get() while the others
        // are already being read.
        stores.push_back(std::async(index == 0 ? std::launch::deferred : std::launch::async, readStore, index,
                                    firstRow));
        firstRow += rows.store(index).rowCount();
    }
    for (std::future<StoreUnread>& store : stores) {
        // Taken in store order, which keeps the marks in row order; an exception from a task
        // passes on here.
        const StoreUnread unread = store.get();
        m_unread.insert(m_unread.end(), unread.realAmount.begin(), unread.realAmount.end());
        m_amountUnread.insert(m_amountUnread.end(), unread.amount.begin(), unread.amount.end());
        m_everyRowRead = m_everyRowRead && !unread.any;
    }
}

} // namespace quillet
