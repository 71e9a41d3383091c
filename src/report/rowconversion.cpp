#include "report/rowconversion.h"

#include "db/rowset.h"
#include "report/currencybook.h"
#include "report/daynumber.h"
#include "report/parallelparts.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowcurrencies.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace quillet {

namespace {

// Rows a part converts at least: fewer are not worth a thread.
constexpr std::size_t MinimumPartRows = 64 * 1024;

} // namespace

// What one part of the rows reads, and where its converted rows go.
struct RowConversion::Part
{
    const CurrencyBook& book;
    const RowCurrencies* currencies;
    const RowSet& rows;
    const ReportColumns& columns;
    const RealAmounts& amounts;
    // The part's rates, which its rows' indexes point into until they are joined.
    std::vector<RateBook::DayRate> used;
};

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
    const std::size_t partCount = PartCount(count, MinimumPartRows);
    std::vector<Part> parts(partCount, Part{book, currencies, rows, columns, amounts, {}});
    const auto firstRow = [&](std::size_t part) {
        return static_cast<std::uint32_t>(count * part / partCount);
    };
    RunInParts(partCount,
               [&](std::size_t part) { convert(parts[part], firstRow(part), firstRow(part + 1)); });
    // Each part's rates join the one list; its rows' indexes move up by the rates before them.
    for (std::size_t part = 0; part < partCount; ++part) {
        const auto offset = static_cast<std::uint32_t>(m_used.size());
        m_used.insert(m_used.end(), parts[part].used.begin(), parts[part].used.end());
        for (std::uint32_t row = firstRow(part); offset > 0 && row < firstRow(part + 1); ++row)
            m_rateOfRow[row] += offset;
    }
}

void RowConversion::convert(Part& part, std::uint32_t first, std::uint32_t end)
{
    const CurrencyBook& book = part.book;
    const std::uint32_t soleCurrency = book.soleCurrency();
    // A day's rate of a currency, by currency << 32 | day. Rows come in date
    // order, so the rates of the last date are also kept by currency alone.
    std::unordered_map<std::uint64_t, std::uint32_t> usedByKey;
    constexpr std::uint32_t NotYet = UINT32_MAX;
    std::vector<std::uint32_t> usedOnLastDay(book.currencyCount(), NotYet);
    std::string_view lastDate;
    std::optional<int> lastDay;
    for (std::uint32_t row = first; row < end; ++row) {
        const std::string_view date =
            part.columns.text(part.rows, row, ReportColumns::DateColumn).substr(0, 10);
        if (date != lastDate || row == first) {
            lastDate = date;
            lastDay = DayNumber(date);
            std::fill(usedOnLastDay.begin(), usedOnLastDay.end(), NotYet);
        }
        const RowCurrencies::Received* received = part.currencies ? part.currencies->received(row) : nullptr;
        const std::uint32_t currency = received ? book.currencyOf(received->account)
                                       : part.currencies
                                           ? book.currencyOf(part.currencies->enteredAccount(row))
                                           : soleCurrency;
        std::uint32_t& used = usedOnLastDay[currency];
        if (used == NotYet) {
            const std::uint64_t key = std::uint64_t(currency) << 32 | std::uint32_t(lastDay.value_or(-1));
            const auto [entry, added] =
                usedByKey.try_emplace(key, static_cast<std::uint32_t>(part.used.size()));
            if (added)
                part.used.push_back(m_rates->rateOn(book.currency(currency).id, lastDay));
            used = entry->second;
        }
        m_rateOfRow[row] = used;
        const std::optional<Money> amount = received ? std::optional(received->amount) : part.amounts.at(row);
        const std::optional<Money> converted =
            amount ? ConvertAmount(*amount, part.used[used].rate, m_rates->base().digits) : std::nullopt;
        m_failed[row] = !converted;
        m_amounts[row] = converted.value_or(0);
    }
}

} // namespace quillet
