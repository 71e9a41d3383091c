#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A day as a whole DateValue, so that days can be subtracted.
// Read from the first ten characters, "YYYY-MM-DD", of a date with or without a
// time; empty for a text that is no such date.
std::optional<int> DayNumber(std::string_view date);
// The day written "YYYY-MM-DD".
std::string DayNumberText(int day);

} // namespace quillet
