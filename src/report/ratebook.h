#pragma once

#include "report/exchangerate.h"
#include "text/currencymarks.h"
#include "text/money.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

class Connection;

// The currency every amount converts to: the file's base currency.
struct BaseCurrency
{
    std::int64_t id = 0;
    std::string name;
    // CURRENCY_SYMBOL, such as EUR; empty where the file has none.
    std::string code;
    CurrencyMarks marks;
    // Decimal digits of its amounts, from SCALE; 2 where SCALE says nothing.
    int digits = 2;

    // What a column of converted amounts is headed by: the code, else the name.
    std::string label() const { return code.empty() ? name : code; }
};

// The file's exchange rates: every currency's value in the base currency, by
// day where the file keeps a history and history is on, else its one fixed
// rate. Read once per report; a lookup never goes back to the file.
class RateBook
{
public:
    // The rate of a currency on a day, and the history's day it was taken from;
    // no day for the base currency and for a fixed rate.
    struct DayRate
    {
        ExchangeRate rate;
        std::optional<int> historyDay;
    };

    // A file whose rates cannot be read gives a book that says why.
    static std::shared_ptr<const RateBook> read(Connection& connection);

    // Whether the file names a base currency that it has a row for.
    bool usable() const { return m_whyUnusable.empty(); }
    // Why amounts cannot be converted, naming the missing row; empty when they can.
    const std::string& whyUnusable() const { return m_whyUnusable; }
    const BaseCurrency& base() const { return m_base; }
    // The base currency's format: the file's with the base currency's marks and digits.
    TMoneyFormat baseFormat(const TMoneyFormat& fileFormat) const;
    // USECURRENCYHISTORY; on where the file does not say.
    bool historyOn() const { return m_historyOn; }

    // The rate of the currency (a CURRENCYID) on the day (a DayNumber): 1 for the
    // base currency; with history on, the history's row of that day, else of the
    // nearest day, the earlier on a tie and a later one only where no earlier day
    // exists; else BASECONVRATE. A currency without a row, or a fixed rate that
    // is no number, counts 1; a history row whose day or rate does not read is passed over.
    DayRate rateOn(std::int64_t currencyId, std::optional<int> day) const;
    // The amount in the base currency, rounded by ConvertAmount; empty beyond the Money range.
    std::optional<Money> convert(Money amount, std::int64_t currencyId, std::string_view date) const;

private:
    struct CurrencyRates
    {
        ExchangeRate fixed;
        // By day, each day once.
        std::vector<std::pair<int, ExchangeRate>> history;
    };

    void readBase(const std::string& baseId, const class RowSet& currencies);

    std::string m_whyUnusable;
    BaseCurrency m_base;
    bool m_historyOn = true;
    std::unordered_map<std::int64_t, CurrencyRates> m_rates;
};

} // namespace quillet
