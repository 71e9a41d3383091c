/*
 * Checks the status texts for row counts, selections and loading progress, each built for a
 * QLocale that is passed in, so digit grouping does not depend on the machine's settings.
 */
#include "reportview/counttext.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CountText, CountsInTheLocalesGroupingWithTheRightNoun)
{
    struct Case
    {
        const char* locale;
        std::size_t shown;
        std::size_t read;
        bool narrowed;
        const char* text;
    };
    // The noun follows the last number, the rows read: "0 of 1 transaction" but "1 of 1,200
    // transactions". Only a narrowed view names both counts.
    const Case cases[] = {
        {"en_US", 818941, 818941, false, "818,941 transactions"},
        {"de_DE", 818941, 818941, false, "818.941 transactions"},
        {"en_US", 1, 1, false, "1 transaction"},
        {"en_US", 0, 0, false, "0 transactions"},
        {"en_US", 3, 7, true, "3 of 7 transactions"},
        {"en_US", 0, 1, true, "0 of 1 transaction"},
        {"en_US", 1, 1200, true, "1 of 1,200 transactions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RowCountText(c.shown, c.read, c.narrowed, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.text));
    }
}

TEST(CountText, SaysASelectionOfTwoRowsOrMore)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(SelectionText(0, QStringLiteral("$0.00"), english), QString());
    // One selected row gives no text, as its sum would only repeat its amount.
    EXPECT_EQ(SelectionText(1, QStringLiteral("$4.00"), english), QString());
    EXPECT_EQ(SelectionText(1500, QStringLiteral("-$17.00"), english),
              QStringLiteral("1,500 selected, sum -$17.00"));
}

TEST(CountText, ReadingTellsTheRowsReadAgainstTheEstimateWhileItHolds)
{
    struct Case
    {
        std::size_t read;
        std::size_t expected;
        const char* text;
    };
    // The estimate appears once rows have arrived and only while they do not exceed it. 409600 of
    // 818000 is 50.07 percent, shown as 50. At 818000 the share stays at 99, because reading has
    // not ended, and at 820000 the estimate has proved too low and is dropped.
    const Case cases[] = {
        {0, 0, "Reading transactions\u2026 (Esc stops)"},
        {0, 818000, "Reading transactions\u2026 (Esc stops)"},
        {12288, 0, "Reading transactions\u2026 12,288 read (Esc stops)"},
        {409600, 818000, "Reading transactions\u2026 409,600 of about 818,000 (50%) (Esc stops)"},
        {818000, 818000, "Reading transactions\u2026 818,000 of about 818,000 (99%) (Esc stops)"},
        {820000, 818000, "Reading transactions\u2026 820,000 read (Esc stops)"},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadingText(c.read, c.expected, english), QString::fromUtf8(c.text));
    }
}

// Once the rows are in, Escape no longer stops the filling: the line no longer offers it.
TEST(CountText, FillingTellsTheRowsReadWithoutOfferingToStop)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // With no rows the count is left out, rather than shown as 0 transactions.
    EXPECT_EQ(FillingText(0, english), QString::fromUtf8("Filling the table\u2026"));
    EXPECT_EQ(FillingText(1, english), QString::fromUtf8("Filling the table with 1 transaction\u2026"));
    EXPECT_EQ(FillingText(818941, english),
              QString::fromUtf8("Filling the table with 818,941 transactions\u2026"));
    EXPECT_EQ(FillingText(818941, QLocale(QLocale::German, QLocale::Germany)),
              QString::fromUtf8("Filling the table with 818.941 transactions\u2026"));
}

} // namespace
} // namespace quillet
