#pragma once

#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// The value of one unit of a currency in the base currency, kept exactly as the
// file writes it: units / 10^scale. The file's rates are decimal numbers, and
// keeping them so leaves no floating point between reading and converting.
struct ExchangeRate
{
    std::int64_t units = 1;
    int scale = 0;

    friend bool operator==(const ExchangeRate&, const ExchangeRate&) = default;
};

// Reads a rate as the engine writes a number: "1.0825", "110", "1.5e-05". Empty
// for a text that is no number, or one too large to convert with.
std::optional<ExchangeRate> ParseExchangeRate(std::string_view text);

// The rate as a plain decimal text without exponent: "1.0825", "0.000015".
std::string ExchangeRateText(const ExchangeRate& rate);

// The one rounding rule of every conversion: the amount times the rate, rounded
// half away from zero to the base currency's digits (0 to 4). Empty when the
// result lies beyond the Money range.
std::optional<Money> ConvertAmount(Money amount, const ExchangeRate& rate, int digits);

} // namespace quillet
