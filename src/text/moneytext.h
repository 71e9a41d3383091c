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
// The same under the given settings instead of MoneyFormat.
std::string MoneyText(const TMoneyFormat& format, Money value, int width = 0,
                      std::optional<int> decimals = std::nullopt);
// The amount in steps of the last digit MoneyText shows (cents for two currency
// digits), rounded as MoneyText rounds it: amounts that show the same are equal.
std::int64_t ShownMoneySteps(Money value);
// The same under the given settings instead of MoneyFormat.
std::int64_t ShownMoneySteps(const TMoneyFormat& format, Money value);
// MoneyText's digits with their group and decimal marks, without sign, symbol
// or brackets: the same for an amount and its negation.
std::string MoneyDigitsText(const TMoneyFormat& format, Money value);
// MoneyDigitsText without its marks: the digits alone.
std::string MoneyPlainDigits(const TMoneyFormat& format, Money value);
// The amount as a spreadsheet reads it, for example -1234.50: with the digits of
// the currency (ScaleDigits), else the locale's but at least two, rounded half to
// even, "." before them and no symbol or group marks.
std::string PlainMoneyText(Money value);
// The same under 'format'.
std::string PlainMoneyText(const TMoneyFormat& format, Money value);
// "%9.2f" is FixedText(v, 9, 2).
std::string FixedText(long double value, int width, int decimals);
// Strict reading under MoneyFormat.DecimalMark; throws NotValidMoney(text).
Money ParseMoney(std::string_view text);
// The failure of a text that gives no money amount: "'%s' is not a valid
// floating point value", the text up to a NUL in place of %s.
EConvertError NotValidMoney(std::string_view text);
// A plain decimal as the engine writes a number ("-1234.5"), read exactly: an
// optional minus, one to maxWholeDigits whole digits, then a point and one to
// four decimals if any. Nothing for any other text.
std::optional<Money> ReadPlainDecimal(std::string_view text, std::size_t maxWholeDigits);
// The same reading, empty for a text ParseMoney refuses: the grid tries it on every cell it paints.
std::optional<Money> TryParseMoney(std::string_view text);
// A number as the database engine writes it, with "." as its decimal point,
// turned into a text that ParseMoney reads under the current DecimalMark.
std::string WithDecimalMark(std::string_view engineText);

std::string DateText(DateValue date, std::string_view picture);
std::string ShortDateText(DateValue date);
std::string DateTimeText(DateValue date);
std::string IntegerText(std::int64_t value);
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
