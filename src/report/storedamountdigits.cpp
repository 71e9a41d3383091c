#include "report/storedamountdigits.h"

#include "db/query.h"
#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

namespace {

// Money keeps four decimals.
constexpr std::size_t MoneyDecimals = 4;
// Whole digits up to which a decimal text reads as money with no rounding of its own.
constexpr std::size_t ExactWholeDigits = 11;
// Money texts show no more decimals than this.
constexpr std::size_t MaxShownDecimals = 18;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string StoredAmountDigits(const TMoneyFormat& format, std::string_view text)
{
    const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = std::min(magnitude.find('.'), magnitude.size());
    const std::string_view whole = magnitude.substr(0, point);
    const std::string_view fraction = magnitude.substr(std::min(point + 1, magnitude.size()));
    const auto digits = static_cast<std::size_t>(format.CurrencyDigits);
    const std::size_t kept = std::min(digits, MoneyDecimals);
    const bool plain = digits <= MaxShownDecimals && !whole.empty() && whole.size() <= ExactWholeDigits &&
                       (whole == "0" || whole.front() != '0') && std::ranges::all_of(whole, IsDigit) &&
                       (point == magnitude.size() || !fraction.empty()) &&
                       std::ranges::all_of(fraction, IsDigit) &&
                       // Anything but zeros past the kept decimals would be rounded.
                       std::ranges::all_of(fraction.substr(std::min(kept, fraction.size())),
                                           [](char c) { return c == '0'; });
    if (!plain)
        return MoneyPlainDigits(format, MoneyFromField(text));
    std::string shown(whole.size() + digits, '0');
    const auto decimals = std::copy(whole.begin(), whole.end(), shown.begin());
    std::copy_n(fraction.begin(), std::min(digits, fraction.size()), decimals);
    return shown;
}

} // namespace quillet
