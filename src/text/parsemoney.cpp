/*
 * Turns decimal texts into Money, a 64-bit count of ten-thousandths, without going through
 * floating point. TryParseMoney gathers the digits and a power of ten, ScaleHalfEven makes one
 * integer of them, and ParseMoney turns an empty result into an exception. ReadPlainDecimal is a
 * separate, stricter route that refuses surplus decimals instead of rounding them. WithDecimalMark
 * and TryParseMoney both consult MoneyFormat.DecimalMark, so a converted text has to be read
 * before that setting changes.
 */
#include "text/moneytext.h"

#include <algorithm>
#include <limits>

namespace quillet {

namespace {

// Exponent digits are read only while the exponent is below this, so it ends at 4999 at most (499,
// then a 9) and cannot overflow.
constexpr int kExponentStop = 500;
// A Money magnitude has at most 19 digits, and every 19-digit count fits std::uint64_t.
constexpr std::int64_t kMaxMagnitudeDigits = 19;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// digits × 10^scale rounded to the nearest integer, ties to even; nothing when it has more than 19 digits.
std::optional<std::uint64_t> ScaleHalfEven(std::string_view digits, std::int64_t scale)
{
    // Without leading zeros the size counts significant digits. For a text of zeros the search
    // gives npos, and the minimum then removes everything.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return 0;
    // How many digits stand before the point after scaling: "100005" with scale -1 gives 5, so
    // "10000" is kept and "5" is dropped.
    const std::int64_t wholeLength = static_cast<std::int64_t>(digits.size()) + scale;
    if (wholeLength > kMaxMagnitudeDigits)
        return std::nullopt;
    // Below one tenth: the first dropped digit is a leading zero.
    if (wholeLength < 0)
        return 0;

    const auto kept = static_cast<std::size_t>(std::min<std::int64_t>(wholeLength, digits.size()));
    std::uint64_t result = 0;
    for (const char c : digits.substr(0, kept))
        result = result * 10 + static_cast<std::uint64_t>(c - '0');
    for (std::int64_t i = static_cast<std::int64_t>(kept); i < wholeLength; ++i)
        result *= 10;

    // For "1.00005" the dropped "5" is a tie and 10000 is even, so it stays; "1.00015" leaves
    // 10001, which is odd and becomes 10002.
    const std::string_view dropped = digits.substr(kept);
    if (dropped.empty())
        return result;
    const bool aboveHalf =
        dropped.front() > '5' ||
        (dropped.front() == '5' && dropped.find_first_not_of('0', 1) != std::string_view::npos);
    const bool exactlyHalf = dropped.front() == '5' && !aboveHalf;
    if (aboveHalf || (exactlyHalf && result % 2 != 0))
        ++result;
    return result;
}

} // namespace

std::optional<Money> TryParseMoney(std::string_view text)
{
    const std::string_view input = text.substr(0, text.find('\0'));
    const std::string_view mark = MoneyFormat.DecimalMark;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < input.size() && input[at] == ' ')
            ++at;
    };
    // The input was cut at its first NUL, so a NUL from here can only mean the end of the text.
    const auto next = [&] { return at < input.size() ? input[at] : '\0'; };

    skipBlanks();
    const bool negative = next() == '-';
    if (next() == '-' || next() == '+')
        ++at;

    std::string digits;
    std::int64_t fractionDigits = 0;
    bool numberSeen = false;
    while (IsDigit(next())) {
        digits += input[at++];
        numberSeen = true;
    }
    // An empty mark is ruled out first because every text starts with the empty text. A mark
    // without digits counts as a number and reads as zero.
    if (!mark.empty() && input.substr(at).starts_with(mark)) {
        at += mark.size();
        numberSeen = true;
        while (IsDigit(next())) {
            digits += input[at++];
            ++fractionDigits;
        }
    }
    if (!numberSeen)
        return std::nullopt;

    // The digits after the letter are optional: "1E" leaves the exponent at 0 and reads as 1.
    std::int64_t exponent = 0;
    if (next() == 'E' || next() == 'e') {
        ++at;
        const bool negativeExponent = next() == '-';
        if (next() == '-' || next() == '+')
            ++at;
        // A digit left over after the stop makes the text invalid below.
        while (exponent < kExponentStop && IsDigit(next()))
            exponent = exponent * 10 + (input[at++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    skipBlanks();
    if (at != input.size())
        return std::nullopt;

    // The 4 converts to ten-thousandths. "12.5e1" has digits "125", one fractional digit and
    // exponent 1, so the scale is 4 and the result 1250000, which is 125.
    const std::optional<std::uint64_t> magnitude = ScaleHalfEven(digits, exponent - fractionDigits + 4);
    // The negative range reaches one further than the positive one, to 2^63.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<Money>::max()) + (negative ? 1 : 0);
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    // The conversion wraps, which gives the smallest Money value for a magnitude of 2^63.
    return negative ? static_cast<Money>(0 - *magnitude) : static_cast<Money>(*magnitude);
}

std::string WithDecimalMark(std::string_view engineText)
{
    // With no mark the NUL ends the reading there, as it ends any text ParseMoney reads.
    const std::string mark = MoneyFormat.DecimalMark.empty() ? std::string(1, '\0') : MoneyFormat.DecimalMark;
    std::string result;
    result.reserve(engineText.size() + mark.size());
    for (const char c : engineText) {
        if (c == '.')
            result += mark;
        else
            result += c;
    }
    return result;
}

Money ParseMoney(std::string_view text)
{
    if (const std::optional<Money> value = TryParseMoney(text))
        return *value;
    throw NotValidMoney(text);
}

EConvertError NotValidMoney(std::string_view text)
{
    const std::string_view input = text.substr(0, text.find('\0'));
    return EConvertError("'" + std::string(input) + "' is not a valid floating point value");
}

// The sums below have no overflow check, so maxWholeDigits has to bound them: 14 whole digits and
// 4 decimals make 18 digits, which fit a Money.
std::optional<Money> ReadPlainDecimal(std::string_view text, std::size_t maxWholeDigits)
{
    constexpr std::size_t MaxFractionDigits = 4;
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > maxWholeDigits || !std::all_of(whole.begin(), whole.end(), IsDigit))
        return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > MaxFractionDigits ||
                                            !std::all_of(fraction.begin(), fraction.end(), IsDigit)))
        return std::nullopt;
    Money value = 0;
    for (const char c : whole)
        value = value * 10 + (c - '0');
    // Missing decimals count as zeros, so that the result is in ten-thousandths: "-1234.5" gives
    // 1234, then 12345000, negated at the end.
    for (std::size_t i = 0; i < MaxFractionDigits; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return negative ? -value : value;
}

} // namespace quillet
