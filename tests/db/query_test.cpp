/*
 * Compares the money read from a field's text with a slower reference: the text is read as a
 * double by std::from_chars and then scaled by FloatToMoney. The texts cover plain decimals,
 * exponents, many digits and malformed input, and both ways must agree on each one.
 */
#include "db/query.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace quillet {
namespace {

// A stored amount reads as its floating value scaled to Money, whether or not
// the text is a plain decimal that is read without it.
TEST(MoneyFromField, ReadsEveryTextAsItsFloatingValueScaled)
{
    for (const char* text : {"0",
                             "0.0",
                             "-0.0",
                             "0.05",
                             "-12.5",
                             "1234.56",
                             "100.0",
                             "12.345",
                             "-0.00005",
                             "0.00015",
                             "00012.5",
                             "99999999999.9999",
                             "-99999999999.99",
                             "123456789012.3456",
                             "9876543210987.6543",
                             "123456789012345.0",
                             "1.0e+14",
                             "2.5e-05",
                             "12.",
                             ".5",
                             "+3.5",
                             "1,5",
                             "12.5abc",
                             "abc",
                             "-",
                             ""}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        const std::string_view field(text);
        double value = 0;
        // The result is left unchecked on purpose of the comparison: what cannot be read, such as
        // "abc", "+3.5" or an empty text, leaves value at 0, while "12.5abc" gives 12.5 and "1,5"
        // gives 1.
        std::from_chars(field.data(), field.data() + field.size(), value);
        EXPECT_EQ(MoneyFromField(field), FloatToMoney(value));
    }
}

} // namespace
} // namespace quillet
