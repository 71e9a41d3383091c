#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// Ten-thousandths of the currency unit: 12.5 is held as 125000.
using Money = std::int64_t;
// Days since 30 December 1899; the fraction is the time of day.
using DateValue = double;

// The process-wide text settings. Texts are UTF-8; a one-character field
// holds one UTF-8 character, and an empty one stands for "none" (NUL).
struct TMoneyFormat
{
    std::string CurrencySymbol;
    std::uint8_t PositiveCurrencyOrder = 0;
    std::uint8_t NegativeCurrencyOrder = 0;
    std::string GroupMark = ",";
    std::string DecimalMark = ".";
    std::uint8_t CurrencyDigits = 0;
    // The decimals of the currency itself (its row's SCALE), when the file gives
    // them: numbers written for machines follow them rather than the locale's.
    std::optional<std::uint8_t> ScaleDigits;
    std::string DateMark = "/";
    std::string ShortDatePicture = "m/d/yy";
    std::string LongDatePicture = "mmmm d, yyyy";
    std::array<std::string, 12> MonthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> MonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> DayAbbreviations{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string TimeMark = ":";
    std::string AmText = "am";
    std::string PmText = "pm";
    std::string LongTimePicture = "h:mm:ss AMPM";
};

extern TMoneyFormat MoneyFormat;

// Fills MoneyFormat from the user's locale (QLocale::system()).
void LoadMoneyFormat();

// x * 10000 rounded to the nearest integer, ties to even. Throws EConvertError
// for a value beyond the Money range, an infinite one and NaN.
Money FloatToMoney(double x);
// The same, empty where FloatToMoney throws.
std::optional<Money> TryFloatToMoney(double x);

// a + b, or nothing when the sum leaves the Money range.
std::optional<Money> CheckedSum(Money a, Money b);

} // namespace quillet
