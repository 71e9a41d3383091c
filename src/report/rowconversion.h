#pragma once

#include "report/ratebook.h"
#include "text/money.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillet {

class CurrencyBook;
class RealAmounts;
class ReportColumns;
class RowCurrencies;
class RowSet;

// Every row of a run in the base currency: its signed amount times the rate of
// its currency on its date, rounded once by ConvertAmount. A transfer shown on
// its receiving side converts what its target received, in the target's
// currency. Made once per run, in parts on several cores; each part looks each
// currency and day up once.
class RowConversion
{
public:
    // currencies: the rows' currencies where the accounts keep several; null
    // where every row is in the book's sole currency.
    RowConversion(std::shared_ptr<const RateBook> rates, const CurrencyBook& book,
                  const RowCurrencies* currencies, const RowSet& rows, const ReportColumns& columns,
                  const RealAmounts& amounts, const TMoneyFormat& fileFormat);

    const RateBook& rates() const { return *m_rates; }
    // The format converted amounts are written in.
    const TMoneyFormat& format() const { return m_format; }
    // Empty for a row whose amount does not read or converts beyond the Money range.
    std::optional<Money> amount(std::uint32_t row) const
    {
        return m_failed[row] != 0 ? std::nullopt : std::optional<Money>(m_amounts[row]);
    }
    // The rate the row was converted at, and the history's day it is of.
    const RateBook::DayRate& rateOf(std::uint32_t row) const { return m_used[m_rateOfRow[row]]; }

private:
    struct Part;
    // Converts rows [first, end) of the part's rows.
    void convert(Part& part, std::uint32_t first, std::uint32_t end);

    std::shared_ptr<const RateBook> m_rates;
    TMoneyFormat m_format;
    std::vector<Money> m_amounts;
    // A byte per row, not a bit: parts write their rows at the same time.
    std::vector<std::uint8_t> m_failed;
    std::vector<std::uint32_t> m_rateOfRow;
    // Each currency and day's rate once.
    std::vector<RateBook::DayRate> m_used;
};

} // namespace quillet
