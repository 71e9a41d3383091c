/*
 * Checks that StoredAmountDigits, working from the stored text of an amount, gives the same digits
 * as the longer way of reading it as money and writing it out. ShownDigitsOf is that longer way
 * and serves as the expected value for MoneyPlainDigits too.
 */
#include "db/query.h"
#include "report/storedamountdigits.h"
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {
namespace {

// The shown digits as the table makes them: read as money, written, marks taken out.
std::string ShownDigitsOf(const TMoneyFormat& format, std::string_view text)
{
    // Sign, marks and symbol all drop out here: "1234.56" with two currency digits gives "123456".
    std::string digits;
    for (const char c : MoneyDigitsText(format, MoneyFromField(text)))
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// No result is spelled out, only agreement is asked for, also for texts that are no number. Money
// is held in ten-thousandths, so 0.00015 lies half way between two steps and both ways must round
// it alike. The settings 6 and 18 ask for more decimals than money holds.
TEST(StoredAmountDigits, AreTheDigitsTheTableShowsForEveryTextAndCurrencyDigits)
{
    const char* const texts[] = {"0",
                                 "0.0",
                                 "-0.0",
                                 "0.05",
                                 "-12.5",
                                 "1234.56",
                                 "100.0",
                                 "12.345",
                                 "12.3450",
                                 "-0.00005",
                                 "0.00015",
                                 "99999999999.99",
                                 "-123456789012.5",
                                 "123456789012345.0",
                                 "1.0e+14",
                                 "2.5e-05",
                                 "00012.5",
                                 "12.",
                                 ".5",
                                 "+3.5",
                                 "1,5",
                                 "abc",
                                 "-",
                                 ""};
    TMoneyFormat format = DollarFormat();
    format.GroupMark = "'";
    format.DecimalMark = ",";
    for (const int digits : {0, 1, 2, 3, 4, 6, 18}) {
        format.CurrencyDigits = static_cast<std::uint8_t>(digits);
        for (const char* text : texts) {
            SCOPED_TRACE(std::string("digits ") + std::to_string(digits) + ", text '" + text + "'");
            EXPECT_EQ(StoredAmountDigits(format, text), ShownDigitsOf(format, text));
            EXPECT_EQ(MoneyPlainDigits(format, MoneyFromField(text)), ShownDigitsOf(format, text));
        }
    }
}

} // namespace
} // namespace quillet::test
