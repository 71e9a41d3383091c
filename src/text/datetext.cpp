/*
 * Writes a date value as text by following a picture such as "m/d/yy". ReadPicture cuts the
 * picture into elements, and AppendDateText splits the value once and writes each element in turn,
 * taking names, marks and am/pm texts from the global MoneyFormat. A long run of "d" makes it call
 * itself with one of the date pictures stored there. The public functions differ only in the
 * picture they pass, so a change to MoneyFormat shows in the next text written.
 */
#include "text/moneytext.h"

#include "text/calendar.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quillet {

namespace {

enum class Kind { Text, Day, Month, Year, Hour, Minute, Second, AmPm, DateMark, TimeMark, Era };

// One element of a picture: a run of one character, an AMPM mark or quoted text.
struct Element
{
    Kind kind = Kind::Text;
    int count = 1;
    // A view into the picture, which must outlive the element; quoted text is held without its
    // quotes.
    std::string_view text;
};

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAsciiLetter(char c)
{
    const char upper = UpperAscii(c);
    return upper >= 'A' && upper <= 'Z';
}

bool StartsWithAmPm(std::string_view text)
{
    if (text.size() < 4)
        return false;
    return std::equal(text.begin(), text.begin() + 4, "AMPM",
                      [](char a, char b) { return UpperAscii(a) == b; });
}

Kind KindOfRun(char upper, char previousLetter, int count)
{
    switch (upper) {
    case 'D':
        return Kind::Day;
    case 'M':
        // "m" and "mm" right after an hour (separators between do not count) are the minute.
        return previousLetter == 'H' && count <= 2 ? Kind::Minute : Kind::Month;
    case 'Y':
        return Kind::Year;
    case 'H':
        return Kind::Hour;
    case 'S':
        return Kind::Second;
    case 'E':
    case 'G':
        return Kind::Era;
    case '/':
        return Kind::DateMark;
    case ':':
        return Kind::TimeMark;
    default:
        return Kind::Text;
    }
}

std::vector<Element> ReadPicture(std::string_view picture)
{
    std::vector<Element> elements;
    // The last letter outside quotes, in upper case. Marks, blanks and quoted text leave it alone,
    // so in "h:mm" the "mm" still follows an hour, while in "h d mm" it follows a day and is the
    // month.
    char previousLetter = 0;
    std::size_t at = 0;
    while (at < picture.size()) {
        const char c = picture[at];
        if (c == '\'' || c == '"') {
            // A quote that is never closed runs to the end.
            const std::size_t close = std::min(picture.find(c, at + 1), picture.size());
            elements.push_back({Kind::Text, 1, picture.substr(at + 1, close - at - 1)});
            // After an unclosed quote this is one past the size, which ends the loop.
            at = close + 1;
            continue;
        }
        // Tested before the runs, since otherwise the "M" in "AMPM" would be read as a month. It
        // also replaces the previous letter, so "mm" after "h AMPM" is a month.
        if (StartsWithAmPm(picture.substr(at))) {
            elements.push_back({Kind::AmPm, 1, {}});
            previousLetter = 'A';
            at += 4;
            continue;
        }
        // A run is one exact character, so "Mm" makes two elements of count 1, while "mm" makes
        // one of count 2.
        const std::size_t end = std::min(picture.find_first_not_of(c, at), picture.size());
        const int count = static_cast<int>(end - at);
        const char upper = UpperAscii(c);
        elements.push_back({KindOfRun(upper, previousLetter, count), count, picture.substr(at, end - at)});
        if (IsAsciiLetter(c))
            previousLetter = upper;
        at = end;
    }
    return elements;
}

// The zeros fill up the digits alone and the sign comes in front: -5 with four digits is "-0005".
void AppendNumber(std::string& out, long long value, int minimumDigits)
{
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < static_cast<std::size_t>(minimumDigits))
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    if (value < 0)
        out += '-';
    out += digits;
}

void AppendRepeated(std::string& out, const std::string& mark, int count)
{
    for (int i = 0; i < count; ++i)
        out += mark;
}

// 'nested' is set while writing the short or long date picture for "ddddd" or "dddddd"; a picture that
// names itself is then not followed again.
void AppendDateText(std::string& out, DateValue date, std::string_view picture, bool nested)
{
    const std::vector<Element> elements = ReadPicture(picture);
    // The whole picture is searched before anything is written, because the mark may stand after
    // the hour it changes.
    const bool twelveHour =
        std::any_of(elements.begin(), elements.end(), [](const Element& e) { return e.kind == Kind::AmPm; });
    const DayAndTime split = SplitDateValue(date);
    const CalendarDate calendar = DateFromDayNumber(split.day);
    const int weekday = WeekdayOf(split.day);
    // For a fraction of 0.5625 there are 48600000 milliseconds: hour 13, then 810 % 60 = minute
    // 30, then second 0. Each division drops the rest, so 59.9 seconds are written as 59.
    const int hour = split.milliseconds / 3600000;
    const int minute = split.milliseconds / 60000 % 60;
    const int second = split.milliseconds / 1000 % 60;
    const TMoneyFormat& format = MoneyFormat;

    for (const Element& e : elements) {
        switch (e.kind) {
        case Kind::Text:
            out += e.text;
            break;
        // One or two letters give the number, three the short name, four the full name, five the
        // short date picture and six or more the long one.
        case Kind::Day:
            if (e.count <= 2)
                AppendNumber(out, calendar.day, e.count);
            else if (e.count == 3)
                out += format.DayAbbreviations[weekday];
            else if (e.count == 4)
                out += format.DayNames[weekday];
            else if (!nested)
                AppendDateText(out, date, e.count == 5 ? format.ShortDatePicture : format.LongDatePicture,
                               true);
            break;
        case Kind::Month:
            if (e.count <= 2)
                AppendNumber(out, calendar.month, e.count);
            else if (e.count == 3)
                out += format.MonthAbbreviations[calendar.month - 1];
            else
                out += format.MonthNames[calendar.month - 1];
            break;
        case Kind::Year:
            // Even a single "y" gives two digits, so 2005 is "05". Three or more give at least
            // four digits, and only they show the sign of a negative year.
            if (e.count <= 2)
                AppendNumber(out, std::abs(calendar.year) % 100, 2);
            else
                AppendNumber(out, calendar.year, 4);
            break;
        case Kind::Hour:
            // On the 12-hour clock hour 0 becomes 11 % 12 + 1 = 12, 12 stays 12 and 13 becomes 1.
            // Runs longer than two letters pad no further than two digits.
            AppendNumber(out, twelveHour ? (hour + 11) % 12 + 1 : hour, std::min(e.count, 2));
            break;
        case Kind::Minute:
            AppendNumber(out, minute, e.count);
            break;
        case Kind::Second:
            AppendNumber(out, second, std::min(e.count, 2));
            break;
        case Kind::AmPm:
            // Uses the 24-hour value, so noon takes the pm text and midnight the am text.
            out += hour < 12 ? format.AmText : format.PmText;
            break;
        case Kind::DateMark:
            // "/" stands for the format's own mark: with DateMark "." the picture "d/m" gives
            // "5.3" for 5 March.
            AppendRepeated(out, format.DateMark, e.count);
            break;
        case Kind::TimeMark:
            AppendRepeated(out, format.TimeMark, e.count);
            break;
        case Kind::Era:
            // The Gregorian calendar has no era of its own to write.
            break;
        }
    }
}

} // namespace

std::string DateText(DateValue date, std::string_view picture)
{
    std::string out;
    AppendDateText(out, date, picture, false);
    return out;
}

std::string ShortDateText(DateValue date)
{
    return DateText(date, MoneyFormat.ShortDatePicture);
}

// With the initial texts of TMoneyFormat, 45000.25 gives "3/15/23 6:00:00 am". A fraction of
// 0.00001 is 864 milliseconds, so the date stands alone.
std::string DateTimeText(DateValue date)
{
    std::string text = ShortDateText(date);
    // Midnight is judged on hours, minutes and seconds; the milliseconds are never written.
    if (SplitDateValue(date).milliseconds >= 1000)
        text.append(" ").append(DateText(date, MoneyFormat.LongTimePicture));
    return text;
}

} // namespace quillet
