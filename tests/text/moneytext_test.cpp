/*
 * Checks how amounts become text and how floating-point values become Money. The format reaches
 * MoneyText and FixedText through a MoneyFormatGuard rather than an argument, so a test builds a
 * TMoneyFormat, changes the fields it is about and constructs the guard before it asks for a text.
 * The two families round differently: Money texts and FloatToMoney take ties to the even digit,
 * while FixedText takes them away from zero. Integer and quoted texts are covered as well.
 */
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace quillet {
namespace {

using test::DollarFormat;
using test::MoneyFormatGuard;

// Money counts ten-thousandths of a unit, so 12345000 / 10000 is 1234.5; the amount is long enough
// to need a group mark.
constexpr Money kAmount = 12345000; // 1234.5

struct PatternCase
{
    // An int, so that SCOPED_TRACE prints a number; the format's field is a std::uint8_t, which
    // streams as a character.
    int order;
    const char* expected;
};

// The order chooses the side of the symbol and whether a blank parts it from the digits.
TEST(MoneyTextTest, WritesEveryPositivePattern)
{
    const PatternCase cases[] = {
        {0, "$1,234.50"},
        {1, "1,234.50$"},
        {2, "$ 1,234.50"},
        {3, "1,234.50 $"},
        // Orders past the table take its last pattern.
        {4, "1,234.50 $"},
        {255, "1,234.50 $"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TMoneyFormat format = DollarFormat();
        format.PositiveCurrencyOrder = static_cast<std::uint8_t>(c.order);
        MoneyFormatGuard guard(format);
        EXPECT_EQ(MoneyText(kAmount), c.expected);
    }
}

// Negative amounts have a table of their own, which also places the minus sign or the brackets.
// Its last pattern is 15, and orders 16 and 255 fall back to that one.
TEST(MoneyTextTest, WritesEveryNegativePattern)
{
    const PatternCase cases[] = {
        {0, "($1,234.50)"},   {1, "-$1,234.50"},     {2, "$-1,234.50"},    {3, "$1,234.50-"},
        {4, "(1,234.50$)"},   {5, "-1,234.50$"},     {6, "1,234.50-$"},    {7, "1,234.50$-"},
        {8, "-1,234.50 $"},   {9, "-$ 1,234.50"},    {10, "1,234.50 $-"},  {11, "$ 1,234.50-"},
        {12, "$ -1,234.50"},  {13, "1,234.50- $"},   {14, "($ 1,234.50)"}, {15, "(1,234.50 $)"},
        {16, "(1,234.50 $)"}, {255, "(1,234.50 $)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TMoneyFormat format = DollarFormat();
        format.NegativeCurrencyOrder = static_cast<std::uint8_t>(c.order);
        MoneyFormatGuard guard(format);
        EXPECT_EQ(MoneyText(-kAmount), c.expected);
    }
}

// The two orders are set separately because a format keeps the positive and the negative pattern
// apart; a change to one leaves the other as it was.
TEST(MoneyTextTest, SymbolBehindWithoutBlank)
{
    TMoneyFormat format = DollarFormat();
    format.CurrencySymbol = "€";
    format.PositiveCurrencyOrder = 1;
    format.NegativeCurrencyOrder = 5;
    MoneyFormatGuard guard(format);
    EXPECT_EQ(MoneyText(kAmount), "1,234.50€");
    EXPECT_EQ(MoneyText(-kAmount), "-1,234.50€");
}

struct RoundingCase
{
    Money value;
    int currencyDigits;
    // Without a value the format's CurrencyDigits decide; a value overrides them, even when it is
    // 0.
    std::optional<int> decimals;
    const char* expected;
};

// 1250 is 0.125 and goes down to 0.12, while 1350 is 0.135 and goes up to 0.14, since both end on
// an even digit. A carry may lengthen the number: 999.995 becomes 1,000.00 and gains a group mark.
// Decimals beyond 18 are held at 18, as the case with 40 shows.
TEST(MoneyTextTest, RoundsToTheWrittenDecimalsTiesToEven)
{
    constexpr Money kMax = std::numeric_limits<Money>::max();
    // The lowest Money has no positive counterpart in its type, so code that merely negates it
    // before writing the digits would overflow.
    constexpr Money kMin = std::numeric_limits<Money>::min();
    const RoundingCase cases[] = {
        {1250, 2, std::nullopt, "$0.12"},
        {1350, 2, std::nullopt, "$0.14"},
        // A negative amount that rounds to zero is written without a sign.
        {-50, 2, std::nullopt, "$0.00"},
        {-150, 2, std::nullopt, "-$0.02"},
        {-5000, 0, std::nullopt, "$0"},
        {12350, 2, 2, "$1.24"},
        {12450, 2, 2, "$1.24"},
        {9999950, 2, 2, "$1,000.00"},
        {kAmount, 0, std::nullopt, "$1,234"},
        {12355000, 0, std::nullopt, "$1,236"},
        {kAmount, 3, std::nullopt, "$1,234.500"},
        {12345678, 2, 4, "$1,234.5678"},
        {12345678, 2, 18, "$1,234.567800000000000000"},
        {12345678, 2, 40, "$1,234.567800000000000000"},
        {0, 2, std::nullopt, "$0.00"},
        {kMax, 2, 4, "$922,337,203,685,477.5807"},
        {kMin, 2, 4, "-$922,337,203,685,477.5808"},
        {kMin, 2, 0, "-$922,337,203,685,478"},
        {kMax, 2, 2, "$922,337,203,685,477.58"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // -1 in the trace stands for a case that names no decimals.
        SCOPED_TRACE(c.decimals.value_or(-1));
        TMoneyFormat format = DollarFormat();
        format.CurrencyDigits = static_cast<std::uint8_t>(c.currencyDigits);
        MoneyFormatGuard guard(format);
        EXPECT_EQ(MoneyText(c.value, 0, c.decimals), c.expected);
    }
}

struct WidthCase
{
    Money value;
    int width;
    const char* expected;
};

// "$5.00" has five characters, so width 9 puts four blanks before it and width 4 changes nothing.
// "-$1,234.50" has ten and stays whole at width 9.
TEST(MoneyTextTest, PadsOnTheLeftToTheWidthAndNeverCuts)
{
    const WidthCase cases[] = {
        {50000, 9, "    $5.00"}, {-kAmount, 9, "-$1,234.50"}, {50000, 5, "$5.00"},
        {50000, 4, "$5.00"},     {50000, 0, "$5.00"},
    };
    MoneyFormatGuard guard(DollarFormat());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(MoneyText(c.value, c.width, 2), c.expected);
    }
}

// "5.00€" is five characters but seven bytes in UTF-8, so a count of bytes would add two blanks
// instead of four. The second text has nine characters in thirteen bytes and still gets its one
// blank at width 10.
TEST(MoneyTextTest, WidthCountsCharactersNotBytes)
{
    TMoneyFormat format = DollarFormat();
    format.CurrencySymbol = "€";
    format.PositiveCurrencyOrder = 1;
    format.GroupMark = "\u202f";
    MoneyFormatGuard guard(format);
    EXPECT_EQ(MoneyText(50000, 9, 2), "    5.00€");
    EXPECT_EQ(MoneyText(kAmount, 10, 2), " 1\u202f234.50€");
}

struct MarkCase
{
    const char* groupMark;
    const char* decimalMark;
    const char* expected;
};

// The amount is 1,234,567.5, long enough for two group marks. With an empty decimal mark the
// decimals follow the whole part directly, which gives 56750 at the end.
TEST(MoneyTextTest, WritesTheGroupAndDecimalMarks)
{
    const MarkCase cases[] = {
        {",", ".", "$1,234,567.50"},
        // An empty mark stands for none.
        {"", ".", "$1234567.50"},
        {",", "", "$1,234,56750"},
        {".", ",", "$1.234.567,50"},
        {"\u202f", ",", "$1\u202f234\u202f567,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TMoneyFormat format = DollarFormat();
        format.GroupMark = c.groupMark;
        format.DecimalMark = c.decimalMark;
        MoneyFormatGuard guard(format);
        EXPECT_EQ(MoneyText(12345675000), c.expected);
    }
}

// The digits a search looks in first: those MoneyText writes, marks left out,
// whatever the rounding, padding and number of currency digits.
TEST(MoneyTextTest, PlainDigitsAreTheWrittenDigitsWithoutMarks)
{
    TMoneyFormat format = DollarFormat();
    format.GroupMark = "'";
    format.DecimalMark = ",";
    // The values include ties at several of these lengths: with 3 digits, 15 is 0.0015 and 25 is
    // 0.0025, and both round to 0.002. The two functions must agree on such cases, or a search
    // would look for digits that are not written.
    for (const int digits : {0, 1, 2, 3, 4, 6, 18}) {
        format.CurrencyDigits = static_cast<std::uint8_t>(digits);
        for (const Money value : {Money(0), Money(5), Money(-50), Money(125000), Money(-12345675000),
                                  Money(15), Money(25), Money(99999), Money(9000000000000000000)}) {
            SCOPED_TRACE(std::to_string(digits) + " digits, " + std::to_string(value));
            std::string written;
            // Keeping only ASCII digits drops both marks and whatever sign the text may have. The
            // format is passed directly here, so no guard is needed.
            for (const char c : MoneyDigitsText(format, value))
                if (c >= '0' && c <= '9')
                    written += c;
            EXPECT_EQ(MoneyPlainDigits(format, value), written);
        }
    }
}

struct FixedCase
{
    long double value;
    int width;
    int decimals;
    const char* decimalMark;
    const char* expected;
};

// The value is first brought to 18 significant digits and then rounded at the wanted decimal, with
// halves going away from zero: 0.125 gives 0.13, where MoneyText writes the same amount as 0.12. A
// result of zero loses its sign, and NAN and INF are padded like numbers.
TEST(FixedTextTest, RoundsHalfAwayFromZeroAfterEighteenDigits)
{
    const FixedCase cases[] = {
        {0.0L, 9, 2, ".", "     0.00"},
        {0.0L, 9, 2, ",", "     0,00"},
        {-0.0L, 0, 2, ".", "0.00"},
        {-0.004L, 9, 2, ".", "     0.00"},
        {0.125L, 0, 2, ".", "0.13"},
        {-0.125L, 0, 2, ".", "-0.13"},
        {2.5L, 0, 0, ".", "3"},
        {-2.5L, 0, 0, ".", "-3"},
        {0.49L, 0, 0, ".", "0"},
        // 1.005L lies a hair below 1.005; at 18 digits it is 1.005 exactly and rounds up.
        {1.005L, 0, 2, ".", "1.01"},
        // The double nearest 1.005 is still below it at 18 digits.
        {static_cast<long double>(1.005), 0, 2, ".", "1.00"},
        {99.995L, 0, 2, ".", "100.00"},
        {1234567.891L, 0, 2, ".", "1234567.89"},
        {123456789.5L, 9, 2, ".", "123456789.50"},
        {123.456L, 0, 18, ".", "123.456000000000000000"},
        {1e-20L, 0, 2, ".", "0.00"},
        {12.5L, 6, 1, "", "   125"},
        {std::numeric_limits<long double>::quiet_NaN(), 5, 2, ".", "  NAN"},
        {-std::numeric_limits<long double>::infinity(), 0, 2, ".", "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TMoneyFormat format = DollarFormat();
        format.DecimalMark = c.decimalMark;
        MoneyFormatGuard guard(format);
        EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.expected);
    }
}

// The C library's locale may write its decimal point as two bytes (ps_AF: U+066B);
// the texts take their digits without it.
TEST(FixedTextTest, DigitsDoNotDependOnTheCLibrarysDecimalPoint)
{
    // A null locale only asks for the current one. The name is copied because a later setlocale
    // call may overwrite the returned text.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale leaves the locale unchanged, so the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "ps_AF.UTF-8"))
        GTEST_SKIP() << "no ps_AF locale";
    // The locale belongs to the whole process; the destructor puts it back even when FAIL leaves
    // the test early, so later tests do not run under ps_AF.
    const struct Restore
    {
        std::string locale;
        ~Restore() { std::setlocale(LC_NUMERIC, locale.c_str()); }
    } restore{before};
    MoneyFormatGuard guard(DollarFormat());
    EXPECT_EQ(FixedText(-1234.5L, 0, 2), "-1234.50");
    EXPECT_EQ(FixedText(0.0L, 9, 2), "     0.00");
    EXPECT_EQ(FixedText(99.995L, 0, 2), "100.00");
    // Caught by hand because the message matters too: its number must show a plain point under
    // this locale.
    try {
        FloatToMoney(1.5e20);
        FAIL() << "not refused";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'1.5e+20' is out of the money range");
    }
}

// The format in force has a group mark, which integers must ignore. The lowest value is included
// because its magnitude does not fit a std::int32_t.
TEST(IntegerTextTest, WritesSignAndDigitsWithoutGrouping)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {-5, "-5"},
        {0, "0"},
        {1234567, "1234567"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
    };
    MoneyFormatGuard guard(DollarFormat());
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(IntegerText(value), expected);
}

// The result is an SQL text literal: a lone apostrophe becomes four, two for itself and two around
// it. Other UTF-8 characters pass through unchanged.
TEST(QuoteTextTest, DoublesEveryApostrophe)
{
    const std::pair<const char*, const char*> cases[] = {
        {"O'Brien", "'O''Brien'"},
        {"", "''"},
        {"'", "''''"},
        {"Zoë's €", "'Zoë''s €'"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QuoteText(text), expected);
}

// The value is multiplied by 10000 first: 0.12345 becomes 1234.5 and goes down to 1234, while
// 1.23455 becomes 12345.5 and goes up to 12346.
TEST(FloatToMoneyTest, RoundsTheScaledValueTiesToEven)
{
    const std::pair<double, Money> cases[] = {
        {12.5, 125000},
        {-7.25, -72500},
        {0.0, 0},
        // Each of these is an exact half once scaled.
        {0.00025, 2},
        {0.00035, 4},
        {-0.00025, -2},
        {0.12345, 1234},
        {1.23455, 12346},
        {9e14, 9000000000000000000},
        {-9e14, -9000000000000000000},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FloatToMoney(value), expected);
    }
}

// 1e15 scales to 1e19, above the largest 64-bit value of about 9.22e18, whereas 9e14 in the test
// before still fits.
TEST(FloatToMoneyTest, RefusesValuesOutsideTheMoneyRange)
{
    for (const double value :
         {1e15, -1e15, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(FloatToMoney(value), EConvertError);
    }
}

} // namespace
} // namespace quillet
