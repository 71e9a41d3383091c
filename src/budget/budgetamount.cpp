/*
 * Converts a budget entry's decimal text and period into an amount per month. ReadDecimal keeps
 * the text as an exact integer with a scale, and MonthAmount does the whole calculation as one
 * integer fraction, so that rounding happens once, at the final division. 128-bit integers give
 * the products room beyond the Money range.
 */
#include "budget/budgetamount.h"

#include <array>
#include <utility>

namespace quillet {

namespace {

using Wide = __int128;

// A decimal text as digits and a power of ten: "-12.5e1" is -125 / 10^0.
struct Decimal
{
    // The value is digits / 10^scale; a negative scale multiplies instead.
    Wide digits = 0;
    int scale = 0;
};

// Reads [-+]digits[.digits][e[-+]digits] as the engine writes numbers; at most
// 30 significant digits, which is well past what a stored REAL holds.
std::optional<Decimal> ReadDecimal(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    Decimal number;
    int digitCount = 0;
    bool fraction = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        // Leading zeros count too. Thirty digits stay below 10^30, which leaves a 128-bit integer
        // room for the later factors.
        if (++digitCount > 30)
            return std::nullopt;
        number.digits = number.digits * 10 + (c - '0');
        number.scale += fraction ? 1 : 0;
    }
    // Refuses an empty text, a lone sign or a lone point.
    if (digitCount == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            negativeExponent = text[at++] == '-';
        int exponent = 0;
        const std::size_t first = at;
        // Stops once the exponent reaches 100, which keeps it from overflowing; a digit left over
        // then fails the check for the end of the text.
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && exponent < 100; ++at)
            exponent = exponent * 10 + (text[at] - '0');
        if (at == first)
            return std::nullopt;
        // "1.25e1" has digits 125 and scale 2 - 1 = 1, so 12.5.
        number.scale += negativeExponent ? exponent : -exponent;
    }
    if (at != text.size())
        return std::nullopt;
    if (negative)
        number.digits = -number.digits;
    return number;
}

// Used with both signs, so the lowest 64-bit value is out of range.
constexpr Wide MoneyLimit = Wide(INT64_MAX);

} // namespace

int TimesAYear(std::string_view period)
{
    static constexpr std::array<std::pair<std::string_view, int>, 11> Periods = {{
        {"None", 0},
        {"Weekly", 52},
        {"Fortnightly", 26},
        {"Bi-Weekly", 26},
        {"Monthly", 12},
        {"Every 2 Months", 6},
        {"Bi-Monthly", 6},
        {"Quarterly", 4},
        {"Half-Yearly", 2},
        {"Yearly", 1},
        {"Daily", 365},
    }};
    for (const auto& [name, times] : Periods)
        if (name == period)
            return times;
    // A factor of 0 makes the month amount 0 for any amount that can be read.
    return 0;
}

std::optional<Money> MonthAmount(std::string_view amount, int timesAYear)
{
    std::optional<Decimal> number = ReadDecimal(amount);
    if (!number)
        return std::nullopt;
    // In ten-thousandths: digits × times × 10^(4 - scale) / 12.
    Wide numerator = number->digits * timesAYear;
    Wide denominator = 12;
    // "100" weekly: 100 × 52 × 10^4 = 52000000, and divided by 12 that is 4333333, or 433.3333.
    for (int shift = 4 - number->scale; shift > 0; --shift) {
        numerator *= 10;
        // Checked after each factor of ten, so the product is given up long before 128 bits could
        // overflow.
        if (numerator > MoneyLimit * 12 || numerator < -MoneyLimit * 12)
            return std::nullopt;
    }
    // The numerator stays below 4 × 10^32, so a denominator of 12 × 10^33 or more leaves nothing.
    if (number->scale - 4 > 32)
        return Money(0);
    for (int shift = number->scale - 4; shift > 0; --shift)
        denominator *= 10;
    Wide quotient = numerator / denominator;
    const Wide rest = numerator % denominator;
    // Division cuts towards zero and the rest takes the numerator's sign. "0.0006" yearly is 6 /
    // 12: quotient 0, rest 6, and 2 × 6 >= 12 rounds it up to 1; "-0.0006" gives -1.
    if (2 * (rest < 0 ? -rest : rest) >= denominator)
        quotient += numerator < 0 ? -1 : 1;
    if (quotient > MoneyLimit || quotient < -MoneyLimit)
        return std::nullopt;
    return static_cast<Money>(quotient);
}

} // namespace quillet
