#pragma once

#include "text/money.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillet {

// A text that does not read as a number.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// "%m" is MoneyText(v); "%9.2m" is MoneyText(v, 9, 2).
std::string MoneyText(Money value, int width = 0, std::optional<int> decimals = std::nullopt);
// "%9.2f" is FixedText(v, 9, 2).
std::string FixedText(long double value, int width, int decimals);
// Strict reading under MoneyFormat.DecimalMark; throws EConvertError.
Money ParseMoney(std::string_view text);
// The same reading, empty for a text ParseMoney refuses: the grid tries it on every cell it paints.
std::optional<Money> TryParseMoney(std::string_view text);

std::string DateText(DateValue date, std::string_view picture);
std::string ShortDateText(DateValue date);
std::string DateTimeText(DateValue date);
std::string IntegerText(std::int32_t value);
// 'text' with every apostrophe doubled.
std::string QuoteText(std::string_view text);

struct CalendarDate
{
    int year = 1899;
    int month = 12;
    int day = 30;
};

// Conversions between DateValue and the proleptic Gregorian calendar.
DateValue EncodeDate(int year, int month, int day);
CalendarDate DecodeDate(DateValue date);
// A date as the finance file stores it, yyyy-mm-dd; nothing for any other text,
// also for a day that its month does not have.
std::optional<CalendarDate> ParseStoredDate(std::string_view text);

} // namespace quillet
