#include "text/moneyformatlocale.h"

#include "text/currencypatterns.h"
#include "text/qtdateformat.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <vector>

namespace quillet {

namespace {

// Stands for the currency symbol in the locale's currency texts; a private-use character is never part of
// a number or a sign.
const QString kSymbolStandIn = QStringLiteral("\uE000");
// Large enough to be grouped in every locale.
constexpr double kSampleAmount = 1234567.5;

// One character; empty for an empty text, 'fallback' for a longer one.
std::string OneCharacter(const QString& text, const std::string& fallback)
{
    if (text.isEmpty())
        return {};
    return text.toUcs4().size() == 1 ? text.toStdString() : fallback;
}

std::string TextOr(const QString& text, const std::string& fallback)
{
    return text.isEmpty() ? fallback : text.toStdString();
}

// A currency text read as a money pattern, and the number of decimals it was written with.
struct CurrencyShape
{
    std::string pattern;
    int fractionDigits = 0;
};

// The locale's currency text of an amount with the symbol as "$", the number as "*", every run of blanks as
// one blank and the minus sign as "-"; direction marks and the like are left out.
CurrencyShape ShapeOf(const QLocale& locale, double amount)
{
    const QString text = locale.toCurrencyString(amount, kSymbolStandIn);
    QString minus = locale.negativeSign();
    minus.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();

    CurrencyShape shape;
    bool inNumber = false;
    bool afterPoint = false;
    qsizetype at = 0;
    // A separator belongs to the number only with a digit after it: a blank group mark may also stand
    // between the number and the symbol.
    const auto separatorInNumber = [&](const QString& separator) {
        const QStringView rest = QStringView(text).mid(at);
        return inNumber && !separator.isEmpty() && rest.startsWith(separator) &&
               at + separator.size() < text.size() && text[at + separator.size()].isDigit();
    };
    while (at < text.size()) {
        const QChar c = text[at];
        if (c.isDigit()) {
            if (!inNumber)
                shape.pattern += '*';
            inNumber = true;
            shape.fractionDigits += afterPoint;
            ++at;
        } else if (separatorInNumber(point)) {
            afterPoint = true;
            at += point.size();
        } else if (separatorInNumber(group)) {
            at += group.size();
        } else {
            inNumber = false;
            const QStringView rest = QStringView(text).mid(at);
            qsizetype length = 1;
            if (rest.startsWith(kSymbolStandIn)) {
                shape.pattern += '$';
                length = kSymbolStandIn.size();
            } else if (!minus.isEmpty() && rest.startsWith(minus)) {
                shape.pattern += '-';
                length = minus.size();
            } else if (c.isSpace()) {
                if (!shape.pattern.ends_with(' '))
                    shape.pattern += ' ';
            } else if (c == u'(' || c == u')') {
                shape.pattern += static_cast<char>(c.unicode());
            }
            at += length;
        }
    }
    return shape;
}

template <std::size_t N>
std::uint8_t OrderOf(const std::string& pattern, const std::array<std::string_view, N>& patterns)
{
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    return found == patterns.end() ? 0 : static_cast<std::uint8_t>(found - patterns.begin());
}

void FillCurrency(TMoneyFormat& format, const QLocale& locale)
{
    // Some locales name their currency only by its code, and write that code in their currency texts.
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    format.CurrencySymbol =
        (symbol.isEmpty() ? locale.currencySymbol(QLocale::CurrencyIsoCode) : symbol).toStdString();
    const CurrencyShape positive = ShapeOf(locale, kSampleAmount);
    format.PositiveCurrencyOrder = OrderOf(positive.pattern, kPositiveCurrencyPatterns);
    format.NegativeCurrencyOrder =
        OrderOf(ShapeOf(locale, -kSampleAmount).pattern, kNegativeCurrencyPatterns);
    format.CurrencyDigits = static_cast<std::uint8_t>(positive.fractionDigits);
    format.GroupMark = locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)
                           ? std::string()
                           : OneCharacter(locale.groupSeparator(), format.GroupMark);
    format.DecimalMark = OneCharacter(locale.decimalPoint(), format.DecimalMark);
}

void FillDates(TMoneyFormat& format, const QLocale& locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    format.DateMark = SeparatorMark(SplitQtFormat(shortFormat), u"dMy", format.DateMark);
    format.ShortDatePicture = DatePictureFromQtFormat(shortFormat, format.DateMark);
    format.LongDatePicture = DatePictureFromQtFormat(locale.dateFormat(QLocale::LongFormat), format.DateMark);
    for (int month = 1; month <= 12; ++month) {
        auto& name = format.MonthNames[month - 1];
        name = TextOr(locale.monthName(month, QLocale::LongFormat), name);
        auto& abbreviation = format.MonthAbbreviations[month - 1];
        abbreviation = TextOr(locale.monthName(month, QLocale::ShortFormat), abbreviation);
    }
    for (int day = 0; day < 7; ++day) {
        // Qt counts Monday as 1 and Sunday as 7; the names here start on Sunday.
        const int qtDay = day == 0 ? 7 : day;
        format.DayNames[day] = TextOr(locale.dayName(qtDay, QLocale::LongFormat), format.DayNames[day]);
        format.DayAbbreviations[day] =
            TextOr(locale.dayName(qtDay, QLocale::ShortFormat), format.DayAbbreviations[day]);
    }
}

// The long time picture keeps three things of the locale's long time format: whether the hour has a
// leading zero, whether it runs on the 12-hour clock, and whether the am/pm text comes before the hour.
void FillTime(TMoneyFormat& format, const QLocale& locale)
{
    const std::vector<QtFormatPart> parts = SplitQtFormat(locale.timeFormat(QLocale::LongFormat));
    format.TimeMark = SeparatorMark(parts, u"hH", format.TimeMark);
    format.AmText = TextOr(locale.amText(), format.AmText);
    format.PmText = TextOr(locale.pmText(), format.PmText);

    const auto hour = FindQtField(parts, u"hH");
    if (hour == parts.end())
        return;
    const auto amPm = FindQtField(parts, u"aA");
    // Qt's "H" is the 24-hour clock even when an am/pm text is shown.
    const bool twelveHour = amPm != parts.end() && hour->text.front() == u'h';
    std::string picture = hour->text.size() >= 2 ? "hh:mm:ss" : "h:mm:ss";
    if (twelveHour)
        picture = amPm < hour ? "AMPM " + picture : picture + " AMPM";
    format.LongTimePicture = picture;
}

} // namespace

TMoneyFormat MoneyFormatFromLocale(const QLocale& locale)
{
    TMoneyFormat format;
    FillCurrency(format, locale);
    FillDates(format, locale);
    FillTime(format, locale);
    return format;
}

} // namespace quillet
