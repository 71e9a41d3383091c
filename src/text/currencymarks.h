#pragma once

#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The texts of a currency row that decide how its amounts are written.
struct CurrencyMarks
{
    std::string prefixSymbol;
    std::string suffixSymbol;
    std::string decimalPoint;
    std::string groupSeparator;
};

// Overwrites the money fields of 'format' with a currency: the prefix symbol
// before the amount, else the suffix symbol after it. The marks are the first
// characters of the currency's texts; an empty text, or one that starts with a
// digit, keeps the mark as it was.
void ApplyCurrencyMarks(TMoneyFormat& format, const CurrencyMarks& marks);

// The currency digits of a currency row's SCALE (100 gives 2): nothing for a
// text that is not 1, 10, 100, 1000 or 10000.
std::optional<std::uint8_t> DigitsOfScale(std::string_view scale);

} // namespace quillet
