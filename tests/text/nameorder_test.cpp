#include "text/nameorder.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    const NameOrder order;
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return order.compare(a, b) < 0; });
    return names;
}

// Letters with accents sort with their letter, numbers by their value, and the
// C locale, which has no collation, by code point; UTF-8 bytes above 0x7F never
// come before ASCII ones.
TEST(NameOrder, AccentedLettersSortWithTheirLetterAndNumbersByValue)
{
    const std::vector<std::string> names{"Zoo",    "Éclair", "Flat 10", "Automobile",
                                         "Flat 2", "eclair", "Ärger"};
    const struct
    {
        QLocale locale;
        std::vector<std::string> sorted;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         {"Ärger", "Automobile", "eclair", "Éclair", "Flat 2", "Flat 10", "Zoo"}},
        {QLocale(QLocale::French, QLocale::France),
         {"Ärger", "Automobile", "eclair", "Éclair", "Flat 2", "Flat 10", "Zoo"}},
        {QLocale::c(), {"Automobile", "Flat 10", "Flat 2", "Zoo", "eclair", "Ärger", "Éclair"}},
    };
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(Sorted(names), c.sorted);
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace quillet
