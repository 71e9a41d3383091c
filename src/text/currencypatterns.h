#pragma once

#include <array>
#include <string_view>

namespace quillet {

// Money patterns by currency order: "$" is the currency symbol, "*" the number body; "(", ")", "-" and the
// blank stand for themselves.
inline constexpr std::array<std::string_view, 4> kPositiveCurrencyPatterns{"$*", "*$", "$ *", "* $"};
inline constexpr std::array<std::string_view, 16> kNegativeCurrencyPatterns{
    "($*)", "-$*",  "$-*",  "$*-",  "(*$)", "-*$",  "*-$",   "*$-",
    "-* $", "-$ *", "* $-", "$ *-", "$ -*", "*- $", "($ *)", "(* $)"};

} // namespace quillet
