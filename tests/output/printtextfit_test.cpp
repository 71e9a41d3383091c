/*
 * Runs WrapText over a table of texts, widths and line limits, with a measuring function that
 * needs no font, so the expected breaks can be counted by hand.
 */
#include "output/printtextfit.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// One unit per character, so widths are character counts.
double Characters(const QString& text)
{
    // Counts code points, not UTF-16 units: the emoji is two QChars but one character here, so
    // "ab" plus the emoji just fills a width of 3.
    return static_cast<double>(text.toUcs4().size());
}

TEST(WrapTextTest, BreaksAfterBlanksAndHyphensAndInsideLongWords)
{
    // "Grocery Store-" has 14 characters and fits 15. A long word starts on a new line and is cut
    // every 8: 8 + 8 + 4. \r breaks a line while \n vanishes, and a limit of 0 gives an empty
    // list.
    const struct
    {
        QString text;
        double width;
        int maxLines;
        QStringList lines;
    } cases[] = {
        {"Short", 10, 3, {"Short"}},
        {"Grocery Store-Market Downtown", 15, 3, {"Grocery Store-", "Market Downtown"}},
        {"Supermarket Anderson Brothers", 15, 3, {"Supermarket", "Anderson", "Brothers"}},
        {"Supercalifragilistic", 8, 3, {"Supercal", "ifragili", "stic"}},
        {"Hi Supercalifragilistic", 8, 4, {"Hi", "Supercal", "ifragili", "stic"}},
        {"abc      def", 5, 3, {"abc", "def"}},
        {"Paid in cash\rreceipt lost", 40, 3, {"Paid in cash", "receipt lost"}},
        {"one\ntwo\r\nthree", 40, 3, {"onetwo", "three"}},
        {"\rhidden", 40, 3, {"", "hidden"}},
        // A character outside the basic plane is never cut in two.
        {QString::fromUtf8("ab\xF0\x9F\x98\x80"
                           "cd"),
         3,
         3,
         {QString::fromUtf8("ab\xF0\x9F\x98\x80"), "cd"}},
        {"Grocery Store-Market Downtown", 15, 1, {"Grocery Store-"}},
        {"Paid in cash\rreceipt lost", 40, 1, {"Paid in cash"}},
        {"Anything", 40, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.maxLines));
        EXPECT_EQ(WrapText(c.text, c.width, c.maxLines, Characters), c.lines);
    }
}

} // namespace
} // namespace quillet
