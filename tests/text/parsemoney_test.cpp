/*
 * Checks which texts read as Money and which are refused. Each case installs a format with its own
 * decimal mark and puts the same text through both readers: ParseMoney throws EConvertError where
 * TryParseMoney returns an empty optional. The last test joins reader and writer by reading back
 * what MoneyText wrote.
 */
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quillet {
namespace {

using test::MoneyFormatGuard;

// The other fields stay those of DollarFormat, with its "$" and its comma for groups. The refusals
// of "$12" and "1,234.50" therefore show that the reader does not accept them even when the format
// has them.
TMoneyFormat WithDecimalMark(const char* mark)
{
    TMoneyFormat format = test::DollarFormat();
    format.DecimalMark = mark;
    return format;
}

// The text is a std::string because one case holds a NUL in the middle; a plain pointer would lose
// what follows it.
struct AcceptedCase
{
    const char* decimalMark;
    std::string text;
    Money expected;
};

TEST(ParseMoneyTest, ReadsValidTexts)
{
    constexpr Money kMax = std::numeric_limits<Money>::max();
    constexpr Money kMin = std::numeric_limits<Money>::min();
    // A lone mark reads as zero, and an exponent without digits counts as 0, so "1e+" is 1. Digits
    // far behind the tie still count: 0.00025 goes to the even 2, but a 1 in the 24th decimal
    // lifts it to 3.
    const AcceptedCase cases[] = {
        {".", " 12.5 ", 125000},
        {".", "+1e2", 1000000},
        {".", "12.", 120000},
        {".", ".5", 5000},
        {".", ".", 0},
        {".", " -. ", 0},
        {".", "1E", 10000},
        {".", "1e+", 10000},
        {".", "-12.5", -125000},
        {".", "000000000000000000000000012", 120000},
        {".", "1e-4", 1},
        {".", "1.5E-3", 15},
        // Digits past the fourth decimal round, ties to even.
        {".", "0.00005", 0},
        {".", "0.00015", 2},
        {".", "0.00025", 2},
        {".", "0.000250000000000000000001", 3},
        {".", "-0.00015", -2},
        {".", "0.0000000000000000000000000000009", 0},
        {".", "12345678901234567890123e-20", 1234568},
        // The exponent stops once it reaches 500.
        {".", "0e500", 0},
        {".", "0e999", 0},
        {".", "1e-500", 0},
        {".", "1e-999", 0},
        {".", "922337203685477.5807", kMax},
        {".", "922337203685477.58074999", kMax},
        {".", "-922337203685477.5808", kMin},
        // 5808.5 goes to the even 5808, which is still in range.
        {".", "-922337203685477.58085", kMin},
        {".", "9.223372036854775807e14", kMax},
        {",", "12,5", 125000},
        {"€", "12€5", 125000},
        {"\u00a0", "12\u00a05", 125000},
        // A NUL character ends the text.
        {".", std::string("12\0xyz", 6), 120000},
        // No decimal mark at all: only whole numbers read.
        {"", "12", 120000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MoneyFormatGuard guard(WithDecimalMark(c.decimalMark));
        EXPECT_EQ(ParseMoney(c.text), c.expected);
        EXPECT_EQ(TryParseMoney(c.text), c.expected);
    }
}

struct RefusedCase
{
    const char* decimalMark;
    const char* text;
};

TEST(ParseMoneyTest, RefusesInvalidTexts)
{
    // In "1e-5000" the exponent stops at 500 and the last 0 is left over, which makes the text
    // invalid, whereas "1e-999" reads as zero. The limits apply after rounding:
    // 922337203685477.58075 is a tie that goes to 5808, one past the largest Money. Blanks around
    // a number are skipped, but tabs are not.
    const RefusedCase cases[] = {
        {".", ""},
        {".", " "},
        {".", "-"},
        {".", "+"},
        {".", "1,234.50"},
        {".", "$12"},
        {".", "12 000"},
        {".", "(12)"},
        {".", "12-"},
        {".", "+-1"},
        {".", "\t12"},
        {".", "12\t"},
        {".", "1.2.3"},
        {".", "e5"},
        {".", "1e5e"},
        {".", "1e5000"},
        {".", "1e-5000"},
        {".", "922337203685477.5808"},
        {".", "922337203685477.58075"},
        {".", "-922337203685477.58087"},
        {".", "1e15"},
        {".", "-1e15"},
        {".", "99999999999999999999999"},
        {",", "12.5"},
        {"€", "12.5"},
        // Half of a many-byte mark is no mark.
        {"€", "12\xE2\x82"},
        {"", "12.5"},
        {"", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MoneyFormatGuard guard(WithDecimalMark(c.decimalMark));
        EXPECT_THROW(ParseMoney(c.text), EConvertError);
        EXPECT_EQ(TryParseMoney(c.text), std::nullopt);
    }
}

TEST(ParseMoneyTest, ErrorMessageQuotesTheText)
{
    MoneyFormatGuard guard(WithDecimalMark("."));
    // Caught by hand because EXPECT_THROW checks the type of the exception but not its message.
    try {
        ParseMoney("12-");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'12-' is not a valid floating point value");
    }
}

TEST(ParseMoneyTest, ReadsBackWhatMoneyTextWritesWithoutGrouping)
{
    // Group mark and symbol are emptied because ParseMoney refuses both. Four decimals show the
    // full precision of Money, so even 1, written "0,0001", comes back unchanged.
    TMoneyFormat format = WithDecimalMark(",");
    format.GroupMark = "";
    format.CurrencySymbol = "";
    MoneyFormatGuard guard(format);
    for (const Money value : {Money{0}, Money{1}, Money{-1}, Money{123456789},
                              std::numeric_limits<Money>::min(), std::numeric_limits<Money>::max()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ParseMoney(MoneyText(value, 0, 4)), value);
    }
}

} // namespace
} // namespace quillet
