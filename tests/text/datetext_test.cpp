/*
 * Pins down how dates are numbered and written as text. A DateValue counts days from 1899-12-30,
 * with the time of day as its fraction; the calendar tests check that numbering, and the later
 * ones check the text that pictures such as "dd/mm/yyyy" produce. Tests that write text first
 * install their settings through MoneyFormatGuard, because names, marks and default pictures come
 * from the global MoneyFormat. The cases sit in tables, and SCOPED_TRACE tells which row failed.
 */
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillet {
namespace {

using test::MoneyFormatGuard;

DateValue At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, double ms = 0)
{
    // 15:05:09 is 54309 seconds, or about 0.6286 of a day. Adding the fraction is right from day 0
    // on; the earlier dates in these tests are used at midnight only.
    return EncodeDate(year, month, day) + ((hour * 60.0 + minute) * 60.0 + second + ms / 1000.0) / 86400.0;
}

// A Thursday afternoon.
const DateValue kAugust14 = At(2008, 8, 14, 15, 5, 9);

struct CalendarCase
{
    int year;
    int month;
    int day;
    DateValue value;
};

TEST(CalendarTest, EncodesAndDecodesTheProlepticGregorianCalendar)
{
    // Days 60 and 61 are 28 February and 1 March 1900, as 1900 is no leap year. Year 0 exists: its
    // last day comes directly before 1 January of year 1.
    const CalendarCase cases[] = {
        {1899, 12, 30, 0},       {1899, 12, 31, 1},  {1899, 12, 29, -1},   {1900, 1, 1, 2},
        {1900, 2, 28, 60},       {1900, 3, 1, 61},   {2000, 2, 29, 36585}, {2008, 8, 14, 39674},
        {9999, 12, 31, 2958465}, {1, 1, 1, -693593}, {0, 12, 31, -693594}, {-1, 3, 1, -694265},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.value);
        const CalendarDate date = DecodeDate(c.value);
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
    }
}

TEST(CalendarTest, DecodesTheWholeDaysOfAValue)
{
    // The whole days count towards zero; the fraction is the time of day either way.
    const std::pair<DateValue, int> cases[] = {{39674.999, 14}, {-1.25, 29}, {-0.5, 30}, {0.5, 30}};
    // Rounding down would turn -1.25 into day -2, the 28th; dropping the fraction gives day -1,
    // the 29th. For the same reason -0.5 and 0.5 both fall on the 30th.
    for (const auto& [value, day] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(DecodeDate(value).day, day);
    }
}

TEST(CalendarTest, RefusesDatesThatDoNotExist)
{
    // Covers a day past the end of its month, 29 February in a century year without a leap day,
    // and months and days outside their range at both ends.
    const CalendarDate cases[] = {{2008, 2, 30}, {1900, 2, 29}, {2009, 13, 1}, {2009, 0, 1}, {2009, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day);
        EXPECT_THROW(EncodeDate(c.year, c.month, c.day), EConvertError);
    }
}

struct PictureCase
{
    DateValue date;
    const char* picture;
    const char* expected;
};

TEST(DateTextTest, WritesEveryPictureElement)
{
    // The length of a run of letters chooses the form, and capitals count the same: "d" gives 5
    // where "dd" gives 05. Five d's stand for the short date picture, six or more for the long
    // one. Quoted text is copied, an unclosed quote runs to the end, and the doubled quote in
    // 'it''s' merely closes and reopens, giving "its". The letters g and e write nothing.
    const PictureCase cases[] = {
        {kAugust14, "yyyy-mm-dd", "2008-08-14"},
        {kAugust14, "dd/mm/yyyy", "14/08/2008"},
        {At(2009, 3, 5), "dd/mm/yyyy", "05/03/2009"},
        {At(2009, 3, 5), "d/m/yy", "5/3/09"},
        {kAugust14, "DD/MM/YYYY", "14/08/2008"},
        {kAugust14, "ddd dddd", "Thu Thursday"},
        {kAugust14, "mmm mmmm mmmmm", "Aug August August"},
        {kAugust14, "y yy yyy yyyyy", "08 08 2008 2008"},
        {At(999, 1, 2), "yyyy yy", "0999 99"},
        {At(-1, 3, 1), "yyyy", "-0001"},
        {kAugust14, "ddddd", "8/14/08"},
        {kAugust14, "dddddd", "August 14, 2008"},
        {kAugust14, "dddddddd", "August 14, 2008"},
        {kAugust14, "'dd' \"mm\" yyyy", "dd mm 2008"},
        {kAugust14, "yyyy 'it''s'", "2008 its"},
        {kAugust14, "yyyy \"'\"", "2008 '"},
        {kAugust14, "yyyy 'never closed", "2008 never closed"},
        {kAugust14, "d. x-t, 2008年", "14. x-t, 2008年"},
        {kAugust14, "yyyy年m月d日", "2008年8月14日"},
        {kAugust14, "ggg ee yyyy", "  2008"},
        // A Sunday: the name tables start on Sunday.
        {At(2008, 8, 17), "dddd ddd", "Sunday Sun"},
        {At(2008, 8, 16), "dddd ddd", "Saturday Sat"},
        {At(1899, 12, 30), "dddd", "Saturday"},
        {At(1899, 12, 29), "dddd", "Friday"},
    };
    // Needed even for pictures without marks, since month and weekday names are settings too.
    MoneyFormatGuard guard(test::DollarFormat());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(DateText(c.date, c.picture), c.expected);
    }
}

TEST(DateTextTest, TimeElements)
{
    // An "m" means minutes only after an hour, while "n" is no element and is copied. AMPM
    // switches the hour to twelve-hour form wherever it stands, even before the hour. Times are
    // rounded to the millisecond first: 9.9996 seconds become 10, while 9.9994 become 9.999 and
    // are written as 09.
    const PictureCase cases[] = {
        {kAugust14, "hh:mm:ss", "15:05:09"},
        {At(2008, 8, 14, 9, 5, 9), "h:m:s", "9:5:9"},
        {At(2008, 8, 14, 9, 5, 9), "hh:nn", "09:nn"},
        // Separators between the hour and the "m" do not count; quoted text does not either.
        {kAugust14, "h mm", "15 05"},
        {kAugust14, "h 'x' m", "15 x 5"},
        // Any other letter, or a third "m", makes it the month again.
        {kAugust14, "h x mm", "15 x 08"},
        {kAugust14, "hh:mm:mm", "15:05:08"},
        {kAugust14, "h:mmm", "15:Aug"},
        {kAugust14, "mm/dd hh", "08/14 15"},
        {kAugust14, "h:mm AMPM", "3:05 pm"},
        {kAugust14, "ampm hh:mm", "pm 03:05"},
        {kAugust14, "AmPm", "pm"},
        {At(2008, 8, 14, 0, 30), "h:mm AMPM", "12:30 am"},
        {At(2008, 8, 14, 12, 0), "h AMPM", "12 pm"},
        {At(2008, 8, 14, 11, 59, 59), "h AMPM", "11 am"},
        {At(2008, 8, 14, 15, 5, 9, 999.6), "hh:mm:ss", "15:05:10"},
        {At(2008, 8, 14, 15, 5, 9, 999.4), "hh:mm:ss", "15:05:09"},
        // The date stays the value's whole days even when the time is within half a millisecond of midnight.
        {39674.99999999999, "yyyy-mm-dd hh:mm:ss", "2008-08-14 23:59:59"},
        {-1.25, "yyyy-mm-dd hh:mm", "1899-12-29 06:00"},
    };
    MoneyFormatGuard guard(test::DollarFormat());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(DateText(c.date, c.picture), c.expected);
    }
}

struct MarkCase
{
    const char* dateMark;
    const char* timeMark;
    const char* expected;
};

TEST(DateTextTest, SlashAndColonFollowTheMarks)
{
    // A mark may be empty or take more than one byte, as the no-break space does.
    const MarkCase cases[] = {
        {"/", ":", "14/08/2008 15:05:09"},
        {".", ".", "14.08.2008 15.05.09"},
        {"", "", "14082008 150509"},
        {"\u00a0", "h", "14\u00a008\u00a02008 15h05h09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TMoneyFormat format = test::DollarFormat();
        format.DateMark = c.dateMark;
        format.TimeMark = c.timeMark;
        // Created inside the loop, so the previous settings are back before the next case installs
        // its own.
        MoneyFormatGuard guard(format);
        EXPECT_EQ(DateText(kAugust14, "dd/mm/yyyy hh:mm:ss"), c.expected);
        // Quoted marks are written as they are.
        EXPECT_EQ(DateText(kAugust14, "'/:'"), "/:");
    }
}

TEST(DateTextTest, PictureNamingItselfIsFollowedOnce)
{
    TMoneyFormat format = test::DollarFormat();
    format.ShortDatePicture = "ddddd|dddddd|yyyy";
    format.LongDatePicture = "dddddd d";
    MoneyFormatGuard guard(format);
    // The short picture is followed once; inside it both "ddddd" and "dddddd" write nothing, which
    // leaves the two bars and the year. Without that stop the picture would expand itself forever.
    EXPECT_EQ(DateText(kAugust14, "ddddd"), "||2008");
    // The inner "dddddd" is empty, so only the blank and the day remain.
    EXPECT_EQ(DateText(kAugust14, "dddddd"), " 14");
}

TEST(DateTextTest, OutOfRangeValuesStillGiveText)
{
    MoneyFormatGuard guard(test::DollarFormat());
    // NaN is written as day 0. For infinity and -1e300 the wording is left open, and the test asks
    // only for some text.
    EXPECT_EQ(DateText(std::numeric_limits<double>::quiet_NaN(), "yyyy-mm-dd"), "1899-12-30");
    EXPECT_FALSE(DateText(std::numeric_limits<double>::infinity(), "yyyy-mm-dd hh").empty());
    EXPECT_FALSE(DateText(-1e300, "yyyy-mm-dd").empty());
}

TEST(DateTextTest, ShortDateTextUsesTheShortPicture)
{
    TMoneyFormat format = test::DollarFormat();
    format.ShortDatePicture = "M/d/yyyy";
    MoneyFormatGuard guard(format);
    // The single "M" and "d" of this picture write no leading zeros, whatever the default short
    // picture would do.
    EXPECT_EQ(ShortDateText(kAugust14), "8/14/2008");
}

struct DateTimeCase
{
    DateValue date;
    const char* timePicture;
    const char* expected;
};

TEST(DateTimeTextTest, WritesTheTimeUnlessItIsMidnight)
{
    // Midnight is judged by whole seconds: 00:00:01 is written, 0.4 seconds past is not. Just
    // before midnight the time is not rounded up into the next day, so 23:59:59.9999 stays
    // 11:59:59 PM.
    const DateTimeCase cases[] = {
        {kAugust14, "h:mm:ss AMPM", "8/14/2008 3:05:09 PM"},
        {kAugust14, "hh:mm:ss", "8/14/2008 15:05:09"},
        {kAugust14, "AMPM h:mm:ss", "8/14/2008 PM 3:05:09"},
        {At(2008, 8, 14, 0, 30), "h:mm:ss AMPM", "8/14/2008 12:30:00 AM"},
        {At(2008, 8, 14, 0, 0, 1), "hh:mm:ss", "8/14/2008 00:00:01"},
        {At(2008, 8, 14), "h:mm:ss AMPM", "8/14/2008"},
        // Milliseconds are not written, so less than a second past midnight is midnight.
        {At(2008, 8, 14, 0, 0, 0, 400), "hh:mm:ss", "8/14/2008"},
        {At(2008, 8, 14, 23, 59, 59, 999.9), "h:mm:ss AMPM", "8/14/2008 11:59:59 PM"},
    };
    TMoneyFormat format = test::DollarFormat();
    format.ShortDatePicture = "M/d/yyyy";
    // AMPM takes its wording from these two settings, so they are set to capitals to match the
    // expected texts.
    format.AmText = "AM";
    format.PmText = "PM";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Must be set before the guard is built, because the guard copies the format into
        // MoneyFormat at that point.
        format.LongTimePicture = c.timePicture;
        MoneyFormatGuard guard(format);
        EXPECT_EQ(DateTimeText(c.date), c.expected);
    }
}

} // namespace
} // namespace quillet
