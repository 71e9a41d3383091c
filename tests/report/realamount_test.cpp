/*
 * Checks the reading of real amounts against a slower way of doing the same. Both take a number's
 * text with "." in it and must give the same money, or both refuse it, whatever decimal mark is
 * set.
 */
#include "report/realamount.h"
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {
namespace {

// The reading as written out: every "." replaced by the decimal mark, then ParseMoney.
std::optional<Money> SlowReading(std::string_view text, const std::string& mark)
{
    // An empty mark puts in a zero character, not nothing; otherwise "12.5" would turn into "125"
    // and read as a valid amount.
    std::string marked;
    for (const char c : text)
        marked += c == '.' ? (mark.empty() ? std::string(1, '\0') : mark) : std::string(1, c);
    return TryParseMoney(marked);
}

TEST(RealAmount, ReadsAsTheMarkedTextReadsUnderEveryDecimalMark)
{
    // The loop below changes the shared MoneyFormat, so the guard is made first and lasts until
    // the test ends.
    MoneyFormatGuard guard(DollarFormat());
    const char* const texts[] = {"0.0",
                                 "-12.5",
                                 "12.25",
                                 "1234.5678",
                                 "-0.0001",
                                 "7",
                                 "0.00005",
                                 "1.0e+15",
                                 "-2.5e-3",
                                 "99999999999999.99",
                                 "123456789012345.0",
                                 "12.",
                                 ".5",
                                 "",
                                 "-",
                                 "1,5",
                                 "1 .5",
                                 "+3.5",
                                 "12.34567"};
    // Marks that collide with number syntax are included: under "e" the text "12.25" becomes
    // "12e25", and under "5" it becomes "12525".
    const char* const marks[] = {".", ",", "", "--", " ", "e", "5"};
    for (const char* mark : marks) {
        MoneyFormat.DecimalMark = mark;
        for (const char* text : texts) {
            SCOPED_TRACE(std::string("mark '") + mark + "', text '" + text + "'");
            // No result is written out by hand; for each of the 133 pairs the slow reading decides
            // whether a value or an exception is expected.
            const std::optional<Money> expected = SlowReading(text, mark);
            if (expected) {
                EXPECT_EQ(ReadRealAmount(text), *expected);
            } else {
                EXPECT_THROW(ReadRealAmount(text), EConvertError);
            }
        }
    }
}

} // namespace
} // namespace quillet::test
