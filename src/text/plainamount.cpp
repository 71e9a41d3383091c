/*
 * Converts between plain decimal text and Money in integer arithmetic, so no binary rounding
 * enters. Parsing consumes the text from the front, sign, whole digits, then decimals, and
 * succeeds only when nothing is left over.
 */
#include "text/plainamount.h"

namespace quillet {

namespace {

constexpr int MaxWholeDigits = 15;
constexpr int MaxDecimals = 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<Money> ParsePlainAmount(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    Money whole = 0;
    int digits = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1), ++digits)
        whole = whole * 10 + (text.front() - '0');
    if (digits == 0 || digits > MaxWholeDigits)
        return std::nullopt;
    Money fraction = 0;
    int decimals = 0;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1), ++decimals)
            fraction = fraction * 10 + (text.front() - '0');
        if (decimals == 0 || decimals > MaxDecimals)
            return std::nullopt;
    }
    if (!text.empty())
        return std::nullopt;
    // Scales the fraction to ten-thousandths: "12.5" leaves 5 with one decimal, three more factors
    // make it 5000, and the amount becomes 125000.
    for (int i = decimals; i < MaxDecimals; ++i)
        fraction *= 10;
    Money amount = 0;
    // Fifteen digits can still be too many: 999999999999999 times 10,000 exceeds the 64-bit
    // maximum of about 9.22e18.
    if (__builtin_mul_overflow(whole, Money{10'000}, &amount) || __builtin_add_overflow(amount, fraction, &amount))
        return std::nullopt;
    return negative ? -amount : amount;
}

std::string PlainAmountText(Money amount)
{
    const bool negative = amount < 0;
    // The Money range's lowest value has no positive counterpart; its digits are taken one by one.
    const auto size = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string decimals = std::to_string(size % 10'000);
    // Restores the leading zeros to_string drops: 1000050 leaves "50", padded to "0050", then
    // trimmed to "005", giving "100.005".
    decimals.insert(0, 4 - decimals.size(), '0');
    while (decimals.size() > 2 && decimals.back() == '0')
        decimals.pop_back();
    return (negative ? "-" : "") + std::to_string(size / 10'000) + "." + decimals;
}

} // namespace quillet
