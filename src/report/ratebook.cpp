/*
 * Loads the base currency and the exchange rates from the file's tables once, then answers every
 * lookup from memory. RateBook::read takes the settings and currency rows first, because they
 * decide the base currency and whether history rows are fetched at all. History is then sorted by
 * day with repeats removed, which the binary search in rateOn depends on. convert turns a date
 * into a day number, asks rateOn for the rate and gives the amount in the base currency's digits.
 * A database error in the first two queries, or a missing base currency, leaves a reason text in
 * the book instead of throwing.
 */
#include "report/ratebook.h"

#include "db/dberror.h"
#include "db/rowset.h"
#include "db/schema.h"
#include "report/daynumber.h"
#include "report/tablecells.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// The names are upper-cased in the query, so read can compare them exactly however the file spells
// them. Either row may be missing and the order is open.
constexpr const char* SettingsSql = "SELECT upper(INFONAME) AS NAME, INFOVALUE FROM INFOTABLE_V1"
                                    " WHERE upper(INFONAME) IN ('BASECURRENCYID','USECURRENCYHISTORY')";
constexpr const char* CurrenciesSql = "SELECT * FROM CURRENCYFORMATS_V1";
constexpr const char* HistorySql = "SELECT CURRENCYID, CURRDATE, CURRVALUE FROM CURRENCYHISTORY_V1";
constexpr std::string_view BaseConvRate = "BASECONVRATE";

// Trims white space at both ends and upper-cases the rest, so " false " becomes "FALSE".
std::string Trimmed(std::string_view text)
{
    // The casts matter: isspace and toupper are undefined for the negative values a plain char can
    // hold.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Off only where the file says so.
bool HistoryOn(std::string_view setting)
{
    // An empty or unknown value therefore leaves history on.
    const std::string value = Trimmed(setting);
    return value != "FALSE" && value != "0";
}

} // namespace

std::shared_ptr<const RateBook> RateBook::read(Connection& connection)
{
    namespace col = schema::col;
    auto book = std::make_shared<RateBook>();
    std::shared_ptr<const RowSet> settings, currencies;
    try {
        settings = ReadAll(connection, SettingsSql);
        currencies = ReadAll(connection, CurrenciesSql);
    } catch (const EDatabaseError& failure) {
        // The text makes usable() false; the book goes back without any rates, so rateOn gives the
        // default rate for every currency.
        book->m_whyUnusable = std::string("The file's currencies cannot be read: ") + failure.what();
        return book;
    }
    // A missing row and an empty value end alike: both reach readBase as "" and make the book
    // unusable.
    std::optional<std::string> baseId;
    for (std::size_t row = 0; row < settings->rowCount(); ++row) {
        if (settings->text(row, 0) == "BASECURRENCYID")
            baseId = std::string(settings->text(row, 1));
        else
            book->m_historyOn = HistoryOn(settings->text(row, 1));
    }
    // A rate that does not parse is stored as ExchangeRate{}, so the currency still has an entry
    // and counts 1.
    for (std::size_t row = 0; row < currencies->rowCount(); ++row)
        book->m_rates[IntegerOf(Cell(*currencies, row, col::CurrencyId))].fixed =
            ParseExchangeRate(Cell(*currencies, row, BaseConvRate)).value_or(ExchangeRate{});
    // Comes before the history test, so that a book returned early with history off already has
    // its base currency.
    book->readBase(baseId.value_or(""), *currencies);
    if (!book->m_historyOn)
        return book;
    try {
        const std::shared_ptr<const RowSet> history = ReadAll(connection, HistorySql);
        for (std::size_t row = 0; row < history->rowCount(); ++row) {
            const std::optional<int> day = DayNumber(history->text(row, 1));
            const std::optional<ExchangeRate> rate = ParseExchangeRate(history->text(row, 2));
            if (day && rate)
                book->m_rates[IntegerOf(history->text(row, 0))].history.emplace_back(*day, *rate);
        }
    } catch (const EDatabaseError&) {
        // A file without a history table converts at the fixed rates.
    }
    // The sort must be stable: days 10, 5, 10 become 5, 10, 10 with the two tens in the order
    // read, and unique then keeps the first of them.
    for (auto& [id, rates] : book->m_rates) {
        std::stable_sort(rates.history.begin(), rates.history.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A day written twice keeps its first row.
        rates.history.erase(std::unique(rates.history.begin(), rates.history.end(),
                                        [](const auto& a, const auto& b) { return a.first == b.first; }),
                            rates.history.end());
    }
    return book;
}

void RateBook::readBase(const std::string& baseId, const RowSet& currencies)
{
    namespace col = schema::col;
    if (baseId.empty()) {
        m_whyUnusable = "The file names no base currency: INFOTABLE_V1 has no row BASECURRENCYID";
        return;
    }
    m_base.id = IntegerOf(baseId);
    // The first row with the base id is taken; leaving here without a reason text is what makes
    // the book usable.
    for (std::size_t row = 0; row < currencies.rowCount(); ++row) {
        if (IntegerOf(Cell(currencies, row, col::CurrencyId)) != m_base.id)
            continue;
        m_base.name = Cell(currencies, row, col::CurrencyName);
        m_base.code = Cell(currencies, row, col::CurrencyCode);
        m_base.marks = {std::string(Cell(currencies, row, col::PfxSymbol)),
                        std::string(Cell(currencies, row, col::SfxSymbol)),
                        std::string(Cell(currencies, row, col::DecimalPoint)),
                        std::string(Cell(currencies, row, col::GroupSeparator))};
        m_base.digits = DigitsOfScale(Cell(currencies, row, col::Scale)).value_or(2);
        return;
    }
    m_whyUnusable = "The base currency of INFOTABLE_V1 row BASECURRENCYID (" + baseId +
                    ") has no row in CURRENCYFORMATS_V1";
}

TMoneyFormat RateBook::baseFormat(const TMoneyFormat& fileFormat) const
{
    // Whatever the marks and digits below do not replace stays as the file's own format has it.
    TMoneyFormat format = fileFormat;
    ApplyCurrencyMarks(format, m_base.marks);
    format.CurrencyDigits = static_cast<std::uint8_t>(m_base.digits);
    format.ScaleDigits = static_cast<std::uint8_t>(m_base.digits);
    return format;
}

RateBook::DayRate RateBook::rateOn(std::int64_t currencyId, std::optional<int> day) const
{
    // Tested before the table, so the base currency converts at 1 whatever its own BASECONVRATE or
    // history rows hold.
    if (currencyId == m_base.id)
        return {};
    const auto found = m_rates.find(currencyId);
    if (found == m_rates.end())
        return {};
    const auto& history = found->second.history;
    // No switch is tested here: with history off, read never fills the vectors, so they are empty
    // and the fixed rate applies.
    if (history.empty() || !day)
        return {found->second.fixed, std::nullopt};
    // Finds the first entry on or after the day. With entries on days 10 and 20, day 14 takes 10
    // (4 against 6), day 15 ties and takes 10, day 16 takes 20, day 5 takes 10 and day 25 takes
    // 20.
    const auto later = std::lower_bound(history.begin(), history.end(), *day,
                                        [](const auto& entry, int d) { return entry.first < d; });
    auto chosen = later;
    if (later == history.end()) {
        // There is a last entry to step back to, because an empty history has returned above.
        chosen = std::prev(later);
    } else if (later->first != *day && later != history.begin()) {
        const auto earlier = std::prev(later);
        // The earlier day wins a tie.
        if (*day - earlier->first <= later->first - *day)
            chosen = earlier;
    }
    return {chosen->second, chosen->first};
}

std::optional<Money> RateBook::convert(Money amount, std::int64_t currencyId, std::string_view date) const
{
    // A date that DayNumber cannot read gives no day, so the amount converts at the fixed rate.
    return ConvertAmount(amount, rateOn(currencyId, DayNumber(date)).rate, m_base.digits);
}

} // namespace quillet
