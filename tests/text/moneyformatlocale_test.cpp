/*
 * Checks how a QLocale becomes a TMoneyFormat, first field by field and then by comparing written
 * text with Qt's own output for the same locale. MoneyText, ShortDateText and DateText take no
 * format argument, so a MoneyFormatGuard has to install the converted format in the global
 * MoneyFormat before they are called. LoadMoneyFormat is tested on that same global, by spoiling
 * some fields and expecting the system locale's values afterwards. The last tests cover the step
 * from a Qt date format to a picture, where quoted text has to survive.
 */
#include "support/moneyformatguard.h"
#include "text/moneyformatlocale.h"
#include "text/moneytext.h"
#include "text/qtdateformat.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace quillet {
namespace {

// One locale and the fields expected from it. The two orders are numbers into the pattern tables
// tried in moneytext_test.cpp: positive order 3 writes "1,234.50 $" and negative order 8 writes
// "-1,234.50 $", the pair expected for de_DE.
struct LocaleCase
{
    const char* name;
    const char* symbol;
    int positiveOrder;
    int negativeOrder;
    const char* groupMark;
    const char* decimalMark;
    int currencyDigits;
    const char* dateMark;
    const char* shortDate;
    const char* longDate;
    const char* timeMark;
    const char* longTime;
    const char* amText;
    const char* januaryName;
    const char* mayAbbreviation;
    const char* sundayName;
    const char* sundayAbbreviation;
};

// Qt falls back to the C locale when it does not know a name, so a misspelt name would bring C
// data instead of an error.
QLocale LocaleNamed(const char* name)
{
    return QString(name) == "C" ? QLocale::c() : QLocale(QString::fromUtf8(name));
}

TEST(MoneyFormatFromLocaleTest, MapsTheLocaleItems)
{
    // The expected texts follow the locale data built into Qt, so a Qt with newer data may call
    // for changed rows here.
    const LocaleCase cases[] = {
        // C writes no group marks and has no date separator of its own.
        {"C", "", 1, 5, "", ".", 2, "/", "d MMM yyyy", "dddd, d MMMM yyyy", ":", "hh:mm:ss", "AM", "January",
         "May", "Sunday", "Sun"},
        {"en_US", "$", 0, 0, ",", ".", 2, "/", "M/d/yy", "dddd, MMMM d, yyyy", ":", "h:mm:ss AMPM", "AM",
         "January", "May", "Sunday", "Sun"},
        {"de_DE", "€", 3, 8, ".", ",", 2, ".", "dd.MM.yy", "dddd, d. MMMM yyyy", ":", "hh:mm:ss", "AM",
         "Januar", "Mai", "Sonntag", "So."},
        {"fr_FR", "€", 3, 15, "\u202f", ",", 2, "/", "dd/MM/yyyy", "dddd d MMMM yyyy", ":", "hh:mm:ss", "AM",
         "janvier", "mai", "dimanche", "dim."},
        {"ja_JP", "￥", 0, 0, ",", ".", 0, "/", "yyyy/MM/dd", "yyyy年M月d日dddd", ":", "h:mm:ss", "午前",
         "1月", "5月", "日曜日", "日"},
        {"ko_KR", "₩", 0, 0, ",", ".", 0, ".", "yy. M. d.", "yyyy년 M월 d일 dddd", ":", "AMPM h:mm:ss",
         "오전", "1월", "5월", "일요일", "일"},
        {"pt_BR", "R$", 2, 12, ".", ",", 2, "/", "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", ":", "hh:mm:ss",
         "AM", "janeiro", "mai.", "domingo", "dom."},
        {"sv_SE", "kr", 3, 8, "\u00a0", ",", 2, "-", "yyyy-MM-dd", "dddd d MMMM yyyy", ":", "hh:mm:ss", "fm",
         "januari", "maj", "söndag", "sön"},
        {"ar_EG", "ج.م.\u200f", 3, 8, "٬", "٫", 2, "/", "d\u200f/M\u200f/yyyy", "dddd، d MMMM yyyy", ":",
         "h:mm:ss AMPM", "ص", "يناير", "مايو", "الأحد", "الأحد"},
        // The 'h' between hour and minute is a letter, not a time mark.
        {"fr_CA", "$", 3, 15, "\u00a0", ",", 2, "-", "yyyy-MM-dd", "dddd d MMMM yyyy", ":", "hh:mm:ss",
         "a.m.", "janvier", "mai", "dimanche", "dim."},
        // A currency with no symbol of its own is written with its code.
        {"it_CH", "CHF", 3, 8, "’", ".", 2, ".", "dd.MM.yy", "dddd, d MMMM yyyy", ":", "hh:mm:ss", "AM",
         "gennaio", "mag", "domenica", "dom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMoneyFormat format = MoneyFormatFromLocale(LocaleNamed(c.name));
        EXPECT_EQ(format.CurrencySymbol, c.symbol);
        EXPECT_EQ(format.PositiveCurrencyOrder, c.positiveOrder);
        EXPECT_EQ(format.NegativeCurrencyOrder, c.negativeOrder);
        // Marks are compared as UTF-8 bytes, so the narrow no-break space of fr_FR (U+202F) and
        // the wider one of sv_SE (U+00A0) do not pass for each other.
        EXPECT_EQ(format.GroupMark, c.groupMark);
        EXPECT_EQ(format.DecimalMark, c.decimalMark);
        EXPECT_EQ(format.CurrencyDigits, c.currencyDigits);
        EXPECT_EQ(format.DateMark, c.dateMark);
        EXPECT_EQ(format.ShortDatePicture, c.shortDate);
        EXPECT_EQ(format.LongDatePicture, c.longDate);
        EXPECT_EQ(format.TimeMark, c.timeMark);
        EXPECT_EQ(format.LongTimePicture, c.longTime);
        EXPECT_EQ(format.AmText, c.amText);
        EXPECT_EQ(format.MonthNames[0], c.januaryName);
        EXPECT_EQ(format.MonthAbbreviations[4], c.mayAbbreviation);
        // Day lists start with Sunday at index 0, while QLocale numbers Monday 1 to Sunday 7. A
        // conversion that forgot the shift would put Monday here.
        EXPECT_EQ(format.DayNames[0], c.sundayName);
        EXPECT_EQ(format.DayAbbreviations[0], c.sundayAbbreviation);
    }
}

TEST(MoneyFormatFromLocaleTest, MoneyTextMatchesTheLocaleCurrencyText)
{
    // Large enough for two group marks. With no decimals, as for ja_JP, the .5 is a tie and goes
    // to the even 1234568, which is also what rounding half up gives.
    const double amount = 1234567.5;
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "pt_BR", "sv_SE", "ja_JP", "hu_HU", "nl_NL"}) {
        SCOPED_TRACE(name);
        const QLocale locale = LocaleNamed(name);
        // The guard needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, before MoneyText runs.
        test::MoneyFormatGuard guard(MoneyFormatFromLocale(locale));
        for (const double value : {amount, -amount}) {
            // The money patterns have a plain blank and "-" where Qt may write a no-break space or U+2212.
            const QString expected = locale.toCurrencyString(value).replace(QChar(0x2212), u'-');
            QString written = QString::fromStdString(MoneyText(FloatToMoney(value)));
            // U+00A0 becomes a plain blank on both sides, but U+202F is left alone, so a narrow
            // group mark still has to match exactly.
            EXPECT_EQ(written.replace(QChar(0xA0), u' ').toStdString(),
                      QString(expected).replace(QChar(0xA0), u' ').toStdString());
        }
    }
}

TEST(MoneyFormatFromLocaleTest, DatePicturesWriteWhatTheLocaleWrites)
{
    // A day above 12 shows up a swap of day and month, and the one-digit month tells "M" (8) from
    // "MM" (08).
    const QDate date(2008, 8, 14);
    const DateValue value = EncodeDate(2008, 8, 14);
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "es_ES", "pt_BR", "ru_RU", "ja_JP", "ko_KR",
                             "hu_HU", "lt_LT", "he_IL", "bg_BG", "zh_CN"}) {
        SCOPED_TRACE(name);
        const QLocale locale = LocaleNamed(name);
        test::MoneyFormatGuard guard(MoneyFormatFromLocale(locale));
        EXPECT_EQ(ShortDateText(value), locale.toString(date, QLocale::ShortFormat).toStdString());
        // The picture "dddddd" stands for the whole long date picture of the installed format,
        // hence the comparison with Qt's long format.
        EXPECT_EQ(DateText(value, "dddddd"), locale.toString(date, QLocale::LongFormat).toStdString());
    }
}

TEST(LoadMoneyFormatTest, ReplacesEveryFieldWithTheSystemLocale)
{
    // Spoils a plain string, a picture and one array element, so a field that LoadMoneyFormat left
    // alone would keep its odd value and fail below.
    TMoneyFormat changed = test::DollarFormat();
    changed.CurrencySymbol = "XYZ";
    changed.ShortDatePicture = "yyyy";
    changed.MonthNames[0] = "Month one";
    test::MoneyFormatGuard guard(changed);
    LoadMoneyFormat();
    // Converted afresh from the system locale, so the test does not depend on the language of the
    // machine it runs on.
    const TMoneyFormat expected = MoneyFormatFromLocale(QLocale::system());
    EXPECT_EQ(MoneyFormat.CurrencySymbol, expected.CurrencySymbol);
    EXPECT_EQ(MoneyFormat.ShortDatePicture, expected.ShortDatePicture);
    EXPECT_EQ(MoneyFormat.MonthNames, expected.MonthNames);
}

struct FormatCase
{
    const char* qtFormat;
    const char* dateMark;
    const char* picture;
};

TEST(DatePictureFromQtFormatTest, KeepsLiteralTextLiteral)
{
    // Qt writes an apostrophe as two in a row, while a picture puts it between double quotes:
    // 'l''an' becomes 'l', then "'", then 'an'. Text that holds double quotes goes between
    // apostrophes instead.
    const FormatCase cases[] = {
        {"M/d/yy", "/", "M/d/yy"},
        // A slash that is not the date mark must stay a slash.
        {"dd/MM/yy", ".", "dd'/'MM'/'yy"},
        {"dddd, d 'de' MMMM", "/", "dddd, d 'de' MMMM"},
        {"d 'h:' MMMM", "/", "d 'h:' MMMM"},
        {"yyyy 'm'. MMMM d 'd'.", "/", "yyyy 'm'. MMMM d 'd'."},
        {"d MMMM yyyy 'г'.", "/", "d MMMM yyyy г."},
        {"d''MMM", "/", "d\"'\"MMM"},
        {"d 'l''an' yyyy", "/", "d 'l'\"'\"'an' yyyy"},
        {"d \"x\" M", "/", "d '\"x\"' M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qtFormat);
        EXPECT_EQ(DatePictureFromQtFormat(QString::fromUtf8(c.qtFormat), c.dateMark), c.picture);
    }
}

TEST(DatePictureFromQtFormatTest, PictureWritesWhatQtWrites)
{
    // Day and month both have one digit, so "d" and "dd" write different texts: 4 and 04.
    const QDate date(2008, 8, 4);
    const DateValue value = EncodeDate(2008, 8, 4);
    const QLocale locale = QLocale::c();
    test::MoneyFormatGuard guard(MoneyFormatFromLocale(locale));
    for (const char* qtFormat :
         {"dd/MM/yy", "d 'h:' MMMM", "d''MMM", "d 'l''an' yyyy", "d \"x\" M", "yyyy-M-d"}) {
        SCOPED_TRACE(qtFormat);
        // The conversion gets the mark of the installed format, the same one DateText writes for a
        // slash. With two different marks, "dd/MM/yy" could come out with the wrong separator.
        EXPECT_EQ(DateText(value, DatePictureFromQtFormat(QString::fromUtf8(qtFormat), MoneyFormat.DateMark)),
                  locale.toString(date, QString::fromUtf8(qtFormat)).toStdString());
    }
}

} // namespace
} // namespace quillet
