/*
 * Works out once, in the constructor, which account and currency each result row belongs to. Every
 * row gets the index of its entering account, while received amounts go into a map holding only
 * the rows that have one. Later lookups try that map first and fall back to the entering account.
 */
#include "report/rowcurrencies.h"

#include "db/query.h"
#include "db/rowset.h"
#include "report/reportstatement.h"

#include <algorithm>
#include <charconv>

namespace quillet {

namespace {

// Gives 0 for text that does not start with a number or overflows, since from_chars then leaves id
// unchanged.
std::int64_t IdOf(std::string_view text)
{
    std::int64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

} // namespace

RowCurrencies::RowCurrencies(std::shared_ptr<const CurrencyBook> book, const RowSet& rows,
                             const std::vector<std::int64_t>& selectedIds, const TMoneyFormat& fileFormat)
    : m_book(std::move(book))
{
    // Pushed in currency order, because format() uses the currency number as the index.
    for (std::uint32_t currency = 0; currency < m_book->currencyCount(); ++currency)
        m_formats.push_back(m_book->format(currency, fileFormat));
    const int fromColumn = rows.columnIndex(FromIdColumn);
    const int toColumn = rows.columnIndex(ToIdColumn);
    const int receivedColumn = rows.columnIndex(ReceivedColumn);
    const auto selected = [&](std::int64_t id) {
        return std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end();
    };
    m_entered.resize(rows.rowCount(), CurrencyBook::NoAccount);
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::int64_t from = IdOf(rows.text(row, fromColumn));
        m_entered[row] = m_book->accountIndex(from);
        // The statement reads a received amount for transfers only.
        if (rows.isNull(row, receivedColumn) || selected(from))
            continue;
        const std::optional<Money> amount = TryMoneyFromField(rows.text(row, receivedColumn));
        const std::uint32_t to = m_book->accountIndex(IdOf(rows.text(row, toColumn)));
        // A file that does not keep the received amount leaves it 0.
        if (amount && *amount != 0 && to != CurrencyBook::NoAccount)
            m_received.emplace(static_cast<std::uint32_t>(row), Received{to, *amount});
    }
}

std::uint32_t RowCurrencies::shownCurrency(std::uint32_t row) const
{
    // A transfer from a EUR account to a USD account shows USD when only the target is selected
    // and its amount was kept, but EUR when the source is selected.
    const Received* shown = received(row);
    return m_book->currencyOf(shown ? shown->account : m_entered[row]);
}

// The pointer stays valid as long as this object, whose map is filled only in the constructor.
const RowCurrencies::Received* RowCurrencies::received(std::uint32_t row) const
{
    const auto found = m_received.find(row);
    return found == m_received.end() ? nullptr : &found->second;
}

} // namespace quillet
