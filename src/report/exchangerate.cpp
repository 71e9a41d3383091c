#include "report/exchangerate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <string>

namespace quillet {

namespace {

using Wide = __int128;

// Digits a units count keeps: every rate the engine writes has 15 significant digits at most.
constexpr int MostDigits = 18;
// 10^38 is the largest power of ten a Wide holds.
constexpr int MostPower = 38;
// Money counts ten-thousandths.
constexpr int MoneyDigits = 4;

constexpr std::array<Wide, MostPower + 1> PowersOfTen = [] {
    std::array<Wide, MostPower + 1> powers{1};
    for (std::size_t power = 1; power < powers.size(); ++power)
        powers[power] = powers[power - 1] * 10;
    return powers;
}();

// The magnitude divided by the step, rounded half up: the step is a power of ten.
template <typename Number> Number RoundedSteps(Number magnitude, Number step)
{
    const Number steps = magnitude / step;
    const Number rest = magnitude % step;
    return rest >= step - rest ? steps + 1 : steps;
}

} // namespace

std::optional<ExchangeRate> ParseExchangeRate(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t units = 0;
    int digits = 0;
    int scale = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        anyDigit = true;
        // Digits past those kept are dropped; before the point they still count as tens.
        if (digits == MostDigits) {
            if (!afterPoint)
                --scale;
            continue;
        }
        if (units != 0 || c != '0')
            ++digits;
        units = units * 10 + (c - '0');
        if (afterPoint)
            ++scale;
    }
    if (!anyDigit)
        return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E')
            return std::nullopt;
        const std::string exponentText(text.substr(at + 1));
        std::size_t used = 0;
        int exponent = 0;
        try {
            exponent = std::stoi(exponentText, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != exponentText.size() || exponentText.empty() ||
            !std::isdigit(static_cast<unsigned char>(exponentText.back())))
            return std::nullopt;
        if (exponent > MostPower || exponent < -MostPower)
            return exponent < 0 ? std::optional(ExchangeRate{0, 0}) : std::nullopt;
        scale -= exponent;
    }
    // A negative scale is made whole; a rate beyond the units range cannot convert.
    for (; scale < 0; ++scale) {
        if (units > std::numeric_limits<std::int64_t>::max() / 10)
            return std::nullopt;
        units *= 10;
    }
    // Trailing zeros after the point say nothing.
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    if (units == 0)
        scale = 0;
    return ExchangeRate{negative ? -units : units, scale};
}

std::string ExchangeRateText(const ExchangeRate& rate)
{
    std::string digits = std::to_string(rate.units < 0 ? -rate.units : rate.units);
    if (rate.scale > 0) {
        if (digits.size() <= static_cast<std::size_t>(rate.scale))
            digits.insert(0, static_cast<std::size_t>(rate.scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(rate.scale), 1, '.');
    }
    return rate.units < 0 ? "-" + digits : digits;
}

std::optional<Money> ConvertAmount(Money amount, const ExchangeRate& rate, int digits)
{
    digits = std::clamp(digits, 0, MoneyDigits);
    // The product is in ten-thousandths × 10^scale; the result is a whole count of
    // the base currency's smallest step, 10^(4 - digits) ten-thousandths.
    const int power = rate.scale + MoneyDigits - digits;
    // Every product is below 10^38 / 2, so a larger step rounds it to zero.
    if (power > MostPower)
        return 0;
    const Wide step = PowersOfTen[static_cast<std::size_t>(power)];
    const Wide product = static_cast<Wide>(amount) * rate.units;
    const Wide magnitude = product < 0 ? -product : product;
    // Most products and steps fit 64 bits, whose division is many times faster.
    const Wide steps =
        magnitude <= std::numeric_limits<std::uint64_t>::max() && power <= 19
            ? RoundedSteps(static_cast<std::uint64_t>(magnitude), static_cast<std::uint64_t>(step))
            : RoundedSteps(magnitude, step);
    const Wide result = steps * PowersOfTen[static_cast<std::size_t>(MoneyDigits - digits)];
    if (result > std::numeric_limits<Money>::max())
        return std::nullopt;
    return static_cast<Money>(product < 0 ? -result : result);
}

} // namespace quillet
