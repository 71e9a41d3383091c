#include "text/moneytext.h"

#include "text/currencypatterns.h"
#include "text/utf8length.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quillet {

namespace {

constexpr int kMaxDecimals = 18;
constexpr int kMoneyDecimals = 4;

std::string PadLeft(std::string text, int width)
{
    const std::size_t length = Utf8Length(text);
    if (width > 0 && length < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - length, ' ');
    return text;
}

// 'digits' with 'mark' between groups of three, counted from the right.
std::string Grouped(std::string_view digits, std::string_view mark)
{
    if (mark.empty())
        return std::string(digits);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += mark;
        out += digits[i];
    }
    return out;
}

// The whole digits of 'scaled' (a count of 10^-fractionDigits units), then, when 'decimals' is above 0, the
// decimal mark, the fractional digits and zeros up to 'decimals' places. An empty 'groupMark' groups nothing.
std::string NumberBody(std::string scaled, int fractionDigits, int decimals, std::string_view groupMark,
                       std::string_view decimalMark)
{
    const auto fractionLength = static_cast<std::size_t>(fractionDigits);
    if (scaled.size() <= fractionLength)
        scaled.insert(0, fractionLength + 1 - scaled.size(), '0');
    const std::string_view digits(scaled);
    const std::string_view whole = digits.substr(0, digits.size() - fractionLength);
    std::string body = Grouped(whole, groupMark);
    if (decimals > 0) {
        body.append(decimalMark).append(digits.substr(whole.size()));
        body.append(static_cast<std::size_t>(decimals - fractionDigits), '0');
    }
    return body;
}

std::uint64_t DivideHalfEven(std::uint64_t value, std::uint64_t divisor)
{
    std::uint64_t quotient = value / divisor;
    const std::uint64_t twiceRemainder = value % divisor * 2;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// Adds one to a text of decimal digits.
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// A money value rounded to 'decimals' places, ties to even: its sign, and its
// digits without marks, at least one of them whole and 'decimals' after it.
struct RoundedMoney
{
    bool negative;
    std::string digits;
    int decimals;

    // The digits with the group mark between groups of three whole digits and the decimal mark.
    std::string body(std::string_view groupMark, std::string_view decimalMark) const
    {
        return NumberBody(digits, decimals, decimals, groupMark, decimalMark);
    }
};

RoundedMoney RoundMoney(Money value, int decimals)
{
    const int d = std::clamp(decimals, 0, kMaxDecimals);
    const int r = std::min(d, kMoneyDecimals);
    std::uint64_t divisor = 1;
    for (int i = r; i < kMoneyDecimals; ++i)
        divisor *= 10;
    // Unsigned arithmetic: the magnitude of the smallest Money value does not fit a Money.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::uint64_t rounded = DivideHalfEven(magnitude, divisor);

    // A search writes these for every row, so they are written straight into one text.
    std::array<char, 24> written;
    const char* const end = std::to_chars(written.data(), written.data() + written.size(), rounded).ptr;
    const auto length = static_cast<std::size_t>(end - written.data());
    const std::size_t leadingZeros = std::max<std::size_t>(length, static_cast<std::size_t>(r) + 1) - length;
    std::string digits(leadingZeros + length + static_cast<std::size_t>(d - r), '0');
    std::copy(static_cast<const char*>(written.data()), end,
              digits.begin() + static_cast<std::ptrdiff_t>(leadingZeros));
    // A negative amount that rounds to zero is written without a sign.
    return {value < 0 && rounded != 0, std::move(digits), d};
}

} // namespace

std::string MoneyText(const TMoneyFormat& format, Money value, int width, std::optional<int> decimals)
{
    const RoundedMoney rounded = RoundMoney(value, decimals.value_or(format.CurrencyDigits));
    const std::string body = rounded.body(format.GroupMark, format.DecimalMark);

    const std::string_view pattern =
        rounded.negative ? kNegativeCurrencyPatterns[std::min<std::size_t>(format.NegativeCurrencyOrder, 15)]
                         : kPositiveCurrencyPatterns[std::min<std::size_t>(format.PositiveCurrencyOrder, 3)];
    std::string text;
    for (const char c : pattern) {
        if (c == '$')
            text += format.CurrencySymbol;
        else if (c == '*')
            text += body;
        else
            text += c;
    }
    return PadLeft(std::move(text), width);
}

std::int64_t ShownMoneySteps(Money value)
{
    return ShownMoneySteps(MoneyFormat, value);
}

std::int64_t ShownMoneySteps(const TMoneyFormat& format, Money value)
{
    std::uint64_t divisor = 1;
    for (int i = std::min<int>(format.CurrencyDigits, kMoneyDecimals); i < kMoneyDecimals; ++i)
        divisor *= 10;
    if (divisor == 1)
        return value;
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto steps = static_cast<std::int64_t>(DivideHalfEven(magnitude, divisor));
    return value < 0 ? -steps : steps;
}

std::string MoneyDigitsText(const TMoneyFormat& format, Money value)
{
    return RoundMoney(value, format.CurrencyDigits).body(format.GroupMark, format.DecimalMark);
}

std::string MoneyPlainDigits(const TMoneyFormat& format, Money value)
{
    return RoundMoney(value, format.CurrencyDigits).digits;
}

std::string MoneyText(Money value, int width, std::optional<int> decimals)
{
    return MoneyText(MoneyFormat, value, width, decimals);
}

std::string FixedText(long double value, int width, int decimals)
{
    if (std::isnan(value))
        return PadLeft("NAN", width);
    if (std::isinf(value))
        return PadLeft(value < 0 ? "-INF" : "INF", width);
    const int places = std::clamp(decimals, 0, kMaxDecimals);

    // Rounded from the exact binary value to 18 significant digits, ties to even: "-d.ddd…de+x",
    // with a one-byte point whatever the C library's locale writes for one.
    char buffer[64];
    const char* const printedEnd =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17).ptr;
    std::string_view printed(buffer, static_cast<std::size_t>(printedEnd - buffer));
    const bool negative = printed.front() == '-';
    if (negative)
        printed.remove_prefix(1);
    const std::size_t exponentAt = printed.find('e');
    const std::string significant = std::string(printed.substr(0, 1)) + std::string(printed.substr(2, 17));
    long exponent = 0;
    const std::string_view exponentText = printed.substr(exponentAt + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+'),
                    exponentText.data() + exponentText.size(), exponent);

    // The digits of 'significant' that stand in front of the point once the value is scaled by 10^places;
    // the next one decides the rounding, half away from zero.
    const long kept = exponent + 1 + places;
    const auto significantLength = static_cast<long>(significant.size());
    std::string scaled;
    if (kept >= significantLength) {
        scaled = significant + std::string(static_cast<std::size_t>(kept - significantLength), '0');
    } else if (kept >= 0) {
        scaled = significant.substr(0, static_cast<std::size_t>(kept));
        if (significant[static_cast<std::size_t>(kept)] >= '5')
            Increment(scaled);
    }
    scaled.erase(0, scaled.find_first_not_of('0'));
    const bool zero = scaled.empty();
    std::string text = negative && !zero ? "-" : "";
    text += NumberBody(zero ? "0" : scaled, places, places, {}, MoneyFormat.DecimalMark);
    return PadLeft(std::move(text), width);
}

std::string PlainMoneyText(Money value)
{
    return PlainMoneyText(MoneyFormat, value);
}

std::string PlainMoneyText(const TMoneyFormat& format, Money value)
{
    // Without the currency's own digits, never fewer than the cents a report's amounts carry.
    constexpr int Cents = 2;
    const RoundedMoney rounded = RoundMoney(
        value, format.ScaleDigits ? *format.ScaleDigits : std::max<int>(format.CurrencyDigits, Cents));
    const std::string body = rounded.body({}, ".");
    return rounded.negative ? "-" + body : body;
}

std::string IntegerText(std::int64_t value)
{
    return std::to_string(value);
}

std::string QuoteText(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += '\'';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}

} // namespace quillet
