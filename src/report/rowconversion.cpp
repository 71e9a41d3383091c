#include "report/rowconversion.h"

#include "db/rowset.h"
#include "report/currencybook.h"
#include "report/daynumber.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowcurrencies.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace quillet {

RowConversion::RowConversion(std::shared_ptr<const RateBook> rates, const CurrencyBook& book,
                             const RowCurrencies* currencies, const RowSet& rows,
                             const ReportColumns& columns, const RealAmounts& amounts,
                             const TMoneyFormat& fileFormat)
    : m_rates(std::move(rates)), m_format(m_rates->baseFormat(fileFormat))
{
    const std::size_t count = rows.rowCount();
    m_amounts.resize(count);
    m_failed.resize(count);
    m_rateOfRow.resize(count);
    const std::uint32_t soleCurrency = book.soleCurrency();
    // A day's rate of a currency, by currency << 32 | day. Rows come in date
    // order, so the rates of the last date are also kept by currency alone.
    std::unordered_map<std::uint64_t, std::uint32_t> usedByKey;
    constexpr std::uint32_t NotYet = UINT32_MAX;
    std::vector<std::uint32_t> usedOnLastDay(book.currencyCount(), NotYet);
    std::string_view lastDate;
    std::optional<int> lastDay;
    for (std::uint32_t row = 0; row < count; ++row) {
        const std::string_view date = columns.text(rows, row, ReportColumns::DateColumn).substr(0, 10);
        if (date != lastDate || row == 0) {
            lastDate = date;
            lastDay = DayNumber(date);
            std::fill(usedOnLastDay.begin(), usedOnLastDay.end(), NotYet);
        }
        const RowCurrencies::Received* received = currencies ? currencies->received(row) : nullptr;
        const std::uint32_t currency = received     ? book.currencyOf(received->account)
                                       : currencies ? book.currencyOf(currencies->enteredAccount(row))
                                                    : soleCurrency;
        std::uint32_t& used = usedOnLastDay[currency];
        if (used == NotYet) {
            const std::uint64_t key = std::uint64_t(currency) << 32 | std::uint32_t(lastDay.value_or(-1));
            const auto [entry, added] = usedByKey.try_emplace(key, static_cast<std::uint32_t>(m_used.size()));
            if (added)
                m_used.push_back(m_rates->rateOn(book.currency(currency).id, lastDay));
            used = entry->second;
        }
        m_rateOfRow[row] = used;
        const std::optional<Money> amount = received ? std::optional(received->amount) : amounts.at(row);
        const std::optional<Money> converted =
            amount ? ConvertAmount(*amount, m_used[used].rate, m_rates->base().digits) : std::nullopt;
        m_failed[row] = !converted;
        m_amounts[row] = converted.value_or(0);
    }
}

} // namespace quillet
