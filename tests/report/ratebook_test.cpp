// The file's exchange rates: which rate a currency has on a day, and the one
// rounding rule that turns an amount into the base currency.
#include "db/connection.h"
#include "report/daynumber.h"
#include "report/exchangerate.h"
#include "report/ratebook.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {
namespace {

// Euro is the base. Dollars have rates on the 10th and the 20th of January
// 2024, yen only from February on (in whole yen), francs only up to the 5th,
// pounds no history at all.
const std::string Currencies = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES
  (1, 'Euro', '', ' €', ',', '.', 100, 1, 'EUR'), (2, 'US Dollar', '$', '', '.', ',', 100, 0.95, 'USD'),
  (3, 'Pound', '£', '', '.', ',', 100, 1.15, 'GBP'), (4, 'Yen', '¥', '', '.', ',', 1, 0.0065, 'JPY'),
  (5, 'Franc', '', ' CHF', '.', '''', 100, 1.02, 'CHF');
INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE, CURRUPDTYPE) VALUES
  (2, '2024-01-20', 0.92, 1), (2, '2024-01-10', 0.9, 1), (4, '2024-02-01', 0.0062, 1), (4, '2024-03-01', 0.0061, 1),
  (5, '2024-01-05', 1.04, 1), (1, '2024-01-10', 7, 1);
)sql";

// Puts the currencies in front of the caller's statements, so that a test states just the settings
// it is about.
std::string FileWith(const std::string& info)
{
    return MakeCurrentFinanceDb(Currencies + info);
}

// The connection is local and gone when the book is returned, so the tests ask the book for rates
// with no connection of their own open.
std::shared_ptr<const RateBook> ReadBook(const std::string& path)
{
    Connection connection;
    connection.setPath(path);
    connection.Open();
    return RateBook::read(connection);
}

// Names currency 1, the euro, as the base. The file holds no USECURRENCYHISTORY row in this case,
// and the history is used all the same.
const std::string EuroBase = "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '1');";

struct RateCase
{
    const char* name;
    std::int64_t currency;
    const char* day;
    const char* rate;
    // The history's day the rate is taken from; empty for a fixed rate.
    const char* historyDay;
};

TEST(RateBookTest, TakesTheRateOfTheDayOrOfTheNearestDay)
{
    // A day between two history days takes the nearer one: the 12th is two days after the 10th,
    // and the 18th two days before the 20th. The 15th is five days from both and goes to the
    // earlier. The base currency stays at 1 although its own history says 7 for that day, and an
    // unknown currency also gets 1.
    const RateCase cases[] = {
        {"base currency", 1, "2024-01-10", "1", ""},
        {"exact day", 2, "2024-01-20", "0.92", "2024-01-20"},
        {"nearest before", 2, "2024-01-12", "0.9", "2024-01-10"},
        {"nearest after", 2, "2024-01-18", "0.92", "2024-01-20"},
        {"tie takes the earlier", 2, "2024-01-15", "0.9", "2024-01-10"},
        {"only earlier days", 2, "2024-12-31", "0.92", "2024-01-20"},
        {"before every day", 2, "2023-06-01", "0.9", "2024-01-10"},
        {"only later days", 4, "2024-01-15", "0.0062", "2024-02-01"},
        {"only an earlier day", 5, "2024-01-31", "1.04", "2024-01-05"},
        {"no history", 3, "2024-01-15", "1.15", ""},
        {"a date with a time", 2, "2024-01-19T23:59:00", "0.92", "2024-01-20"},
        {"no such currency", 99, "2024-01-15", "1", ""},
    };
    const auto book = ReadBook(FileWith(EuroBase));
    // A book without a base currency can't be asked for rates in a useful way, so the test stops
    // here and prints the reason.
    ASSERT_TRUE(book->usable()) << book->whyUnusable();
    EXPECT_TRUE(book->historyOn());
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // DayNumber also accepts a time after the date and drops it: 2024-01-19T23:59:00 counts as
        // the 19th, one day before the rate of the 20th.
        const RateBook::DayRate found = book->rateOn(c.currency, DayNumber(c.day));
        EXPECT_EQ(ExchangeRateText(found.rate), c.rate);
        // A fixed rate has no history day, which the table writes as an empty text.
        EXPECT_EQ(found.historyDay ? DayNumberText(*found.historyDay) : "", c.historyDay);
    }
}

TEST(RateBookTest, HistoryOffTakesTheFixedRates)
{
    // The settings carry their SQL quotes because they are pasted into the INSERT as they stand.
    // The word and the digit both work, and false may be in small letters.
    const struct
    {
        const char* setting;
        const char* dollarRate;
    } cases[] = {
        {"'FALSE'", "0.95"}, {"'0'", "0.95"}, {"'false'", "0.95"}, {"'TRUE'", "0.92"}, {"'1'", "0.92"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const auto book = ReadBook(FileWith(
            EuroBase + "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('USECURRENCYHISTORY', " +
            c.setting + ");"));
        EXPECT_EQ(ExchangeRateText(book->rateOn(2, DayNumber("2024-01-20")).rate), c.dollarRate);
        // The day asked for has a history rate of 0.92 and the fixed rate is 0.95, so the rate
        // alone tells which source was used; the history day must agree with it.
        EXPECT_EQ(book->rateOn(2, DayNumber("2024-01-20")).historyDay.has_value(),
                  std::string(c.dollarRate) == "0.92");
    }
}

TEST(RateBookTest, SaysWhichRowIsMissingWithoutABaseCurrency)
{
    // A missing row and a row that names an unknown currency both leave the book unusable, each
    // with its own message. Reading the book does not fail in either case.
    const auto none = ReadBook(FileWith(""));
    EXPECT_FALSE(none->usable());
    EXPECT_EQ(none->whyUnusable(), "The file names no base currency: INFOTABLE_V1 has no row BASECURRENCYID");

    const auto unknown =
        ReadBook(FileWith("INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '7');"));
    EXPECT_FALSE(unknown->usable());
    EXPECT_EQ(unknown->whyUnusable(),
              "The base currency of INFOTABLE_V1 row BASECURRENCYID (7) has no row in CURRENCYFORMATS_V1");

    // The described layout has no history table: the fixed rates serve.
    const auto described =
        ReadBook(MakeFinanceDb("INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, SCALE, "
                               "BASECONVRATE, CURRENCY_SYMBOL) VALUES"
                               " (1, 'Euro', 100, 1, 'EUR'), (2, 'US Dollar', 100, 0.95, 'USD');" +
                               EuroBase));
    ASSERT_TRUE(described->usable());
    EXPECT_EQ(described->base().label(), "EUR");
    EXPECT_EQ(ExchangeRateText(described->rateOn(2, DayNumber("2024-01-20")).rate), "0.95");
}

TEST(RateBookTest, ConvertsInTheBaseCurrencysDigits)
{
    // An amount counts ten-thousandths, so 123456 is 12.3456. The result keeps that unit but is
    // rounded to the base currency's digits: 11.357952 becomes 11.36, written 113600.
    const auto euro = ReadBook(FileWith(EuroBase));
    EXPECT_EQ(euro->base().digits, 2);
    EXPECT_EQ(euro->base().name, "Euro");
    // 12.3456 dollars at 0.92 are 11.357952 euros.
    EXPECT_EQ(euro->convert(123456, 2, "2024-01-20"), 113600);
    const auto yen =
        ReadBook(FileWith("INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '4');"));
    ASSERT_TRUE(yen->usable());
    // The scale of 1 in the currency's row gives no digits after the point, where the euro's scale
    // of 100 gives two.
    EXPECT_EQ(yen->base().digits, 0);
    // Once the euro is not the base its own history counts: 1.50 euros at 7 are
    // 10.5 yen, 11 in whole yen.
    EXPECT_EQ(yen->convert(15000, 1, "2024-01-20"), 110000);
    // Yen to yen has the rate 1, yet the rounding still applies: 1.5 yen become 2.
    EXPECT_EQ(yen->convert(15000, 4, "2024-01-20"), 20000);
}

TEST(ConvertAmountTest, RoundsHalfAwayFromZero)
{
    // With two digits the step is 100 ten-thousandths, with none it is 10,000, and with four it is
    // 1. So 10050 lies halfway between 10000 and 10100 and goes to 10100. The rate is applied
    // before rounding: 100 at 0.5 is 50, half a cent, and becomes 100, while -100 at 1.5 is -150
    // and becomes -200.
    const struct
    {
        const char* name;
        Money amount;
        const char* rate;
        int digits;
        Money converted;
    } cases[] = {
        {"half a cent up", 10050, "1", 2, 10100},
        {"half a cent of a negative amount down", -10050, "1", 2, -10100},
        {"just under half", 10049, "1", 2, 10000},
        {"just under half, negative", -10049, "1", 2, -10000},
        {"half made by the rate", 100, "0.5", 2, 100},
        {"negative half made by the rate", -100, "1.5", 2, -200},
        {"half a yen", 25000, "1", 0, 30000},
        {"minus half a yen", -25000, "1", 0, -30000},
        {"four digits keep every step", 12345, "0.5", 4, 6173},
        {"a tiny rate rounds to nothing", 10000, "1e-40", 2, 0},
        {"a large rate", 10000, "150.25", 2, 1502500},
        {"zero", 0, "0.92", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConvertAmount(c.amount, *ParseExchangeRate(c.rate), c.digits), c.converted);
    }
    // Twice the largest amount does not fit in 64 bits, so there is no result instead of a wrapped
    // one.
    EXPECT_EQ(ConvertAmount(INT64_MAX, *ParseExchangeRate("2"), 2), std::nullopt);
    // Here rounding alone leaves the range: the smallest amount ends in 5808 ten-thousandths, more
    // than half a unit, and the next whole unit away from zero is below INT64_MIN.
    EXPECT_EQ(ConvertAmount(INT64_MIN, *ParseExchangeRate("1"), 0), std::nullopt);
}

TEST(ConvertAmountTest, ReadsRatesAsTheEngineWritesThem)
{
    // The rate is written back in plain digits, without exponent, surrounding spaces or needless
    // zeros: 1.5e-05 comes out as 0.000015 and 110.0 as 110.
    const struct
    {
        const char* text;
        const char* rate;
    } cases[] = {{"0.92", "0.92"},        {"1", "1"},       {"110.0", "110"},
                 {"1.5e-05", "0.000015"}, {"2E+3", "2000"}, {" 0.9 ", "0.9"},
                 {"-1.25", "-1.25"},      {".5", "0.5"},    {"0.0062", "0.0062"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(ParseExchangeRate(c.text));
        EXPECT_EQ(ExchangeRateText(*ParseExchangeRate(c.text)), c.rate);
    }
    // An exponent needs digits, a second sign or point is refused, and 1e+99 is refused for its
    // size. Text after a readable start is not ignored: 1.2.3 does not pass as 1.2.
    for (const char* refused : {"", "abc", "1.2.3", "1e", "1e+99", "--1"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(ParseExchangeRate(refused), std::nullopt);
    }
}

} // namespace
} // namespace quillet::test
