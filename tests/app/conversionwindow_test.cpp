// The choice to convert every amount to the file's base currency in the
// window: where it is offered, what the total bar and the table then show, and
// that it is remembered.
#include "windowtesting.h"

#include "output/savedreportfile.h"
#include "report/reporttable.h"
#include "reportview/qvreport.h"
#include "reportview/shortenedlabel.h"
#include "reportview/totalbar.h"
#include "support/fixturedb.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QTableView>

namespace quillet::test {
namespace {

// Euros are the base; the dollars of Card have a rate on 2024-01-10.
const std::string TwoCurrencies = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES
  (1, 'Euro', '€', '', '.', ',', 100, 1, 'EUR'), (2, 'US Dollar', '$', '', '.', ',', 100, 0.95, 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Wallet', 'Cash', 'Open', 0, 1), (2, 'Card', 'Credit Card', 'Open', 0, 2);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1);
INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE) VALUES (2, '2024-01-10', 0.9);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 10, 'R', 1, '2024-01-05T12:00:00'),
  (2, 2, -1, 1, 'Withdrawal', 20.05, 'R', 1, '2024-01-12T12:00:00');
)sql";

// Kept apart from TwoCurrencies so that a test can leave the base currency out, or name one that
// does not exist.
const std::string EuroBase = "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '1');";

// The accessors look their widgets up again on each call, through the current window or its active
// report. That keeps them usable after a test has closed the window and opened another, when a
// stored pointer would dangle.
class ConversionWindowTest : public ReportWindowTest
{
protected:
    QAction* convertAction() const { return Control<QAction>(*window, "actConvertToBase"); }
    TotalBar& totalBar() const { return *Control<TotalBar>(*report(), "FTotalPanel"); }
    QString total() const { return Control<QLabel>(*report(), "FTotalLabel")->text(); }
    QString header(int column) const
    {
        return report()->findChild<QTableView*>()->model()->headerData(column, Qt::Horizontal).toString();
    }
    int columns() const { return report()->findChild<QTableView*>()->model()->columnCount(); }
};

TEST_F(ConversionWindowTest, TotalsReadInTheBaseCurrencyAndTheChoiceIsRemembered)
{
    // The path is kept because the same database is opened a second time further down.
    const std::string path = MakeCurrentFinanceDb(TwoCurrencies + EuroBase);
    openWindowOn(path);
    ASSERT_TRUE(convertAction()->isEnabled());
    EXPECT_EQ(convertAction()->text(), QStringLiteral("Con&vert to Euro"));
    EXPECT_FALSE(convertAction()->isChecked());
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    EXPECT_EQ(totalBar().caption(), QStringLiteral("Total:"));
    EXPECT_EQ(columns(), ReportTable::ColumnCount);
    // Without conversion the total adds euros and dollars as if they were one currency, and the
    // notice has to say so.
    EXPECT_TRUE(totalBar().notice()->text().startsWith(QStringLiteral("Adds amounts in")));

    convertAction()->trigger();
    // The report already open must follow the switch without a new click on btnNew. The dollars of
    // 12 January take the rate recorded for 10 January; the currency's own 0.95 would make them
    // 19.05 and the total -€29.05.
    EXPECT_EQ(totalBar().caption(), QStringLiteral("Total in Euro:"));
    // 10 euros and 20.05 dollars at 0.9, 18.045 rounded away from zero.
    EXPECT_EQ(total(), QStringLiteral("-€28.05"));
    EXPECT_EQ(totalBar().notice()->text(), QString());
    // The converted amounts stand in one extra column after the usual ones, so its index equals
    // ColumnCount. Its header uses the currency's symbol EUR, while the caption uses its name.
    EXPECT_EQ(columns(), ReportTable::ColumnCount + 1);
    EXPECT_EQ(header(ReportTable::ColumnCount), QStringLiteral("IN EUR"));

    // With each account in its own currency, their totals stand beside the one figure.
    Control<QAction>(*window, "actOwnCurrencies")->trigger();
    EXPECT_EQ(total(), QStringLiteral("-€28.05"));
    // The notice gives the amounts as they were booked, so the dollars appear as 20.05 and not as
    // the converted 18.05.
    EXPECT_EQ(totalBar().notice()->text(), QStringLiteral("-€10.00 \u00B7 -$20.05"));
    Control<QAction>(*window, "actOwnCurrencies")->trigger();

    // The first window is destroyed before the second opens, so the ticked choice can only come
    // from what was stored, not from a live action.
    window.reset();
    openWindowOn(path);
    EXPECT_TRUE(convertAction()->isChecked());
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    EXPECT_EQ(total(), QStringLiteral("-€28.05"));

    // A second trigger unticks the choice, and the open report must lose both the caption and the
    // extra column.
    convertAction()->trigger();
    EXPECT_EQ(totalBar().caption(), QStringLiteral("Total:"));
    EXPECT_EQ(columns(), ReportTable::ColumnCount);
}

TEST_F(ConversionWindowTest, ASavedReportKeepsTheConversion)
{
    openWindowOn(MakeCurrentFinanceDb(TwoCurrencies + EuroBase));
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    convertAction()->trigger();
    const std::string file = folder() + "/converted.qvr";
    fake.fileAnswers.push_back(FileChoice{file, 0});
    window->saveReportAs();
    // Checks the file itself first, so that a failure further down points to opening the report
    // rather than to saving it.
    EXPECT_TRUE(ReadSavedReport(file).convert);

    convertAction()->trigger();
    // If the choice were still on here, the check after opening the file would pass without the
    // file having done anything.
    ASSERT_FALSE(convertAction()->isChecked());
    window->openSavedReport(file);
    EXPECT_TRUE(convertAction()->isChecked());
    EXPECT_EQ(total(), QStringLiteral("-€28.05"));
}

TEST_F(ConversionWindowTest, IsNotOfferedWhereTheFileNamesNoUsableBaseCurrency)
{
    // Each case is a database and a part of the tool tip that must explain why conversion is not
    // offered. The second names currency 9 as the base, while TwoCurrencies has rows for 1 and 2
    // only.
    const struct
    {
        const char* name;
        std::string sql;
        const char* why;
    } cases[] = {
        {"no base currency", TwoCurrencies, "INFOTABLE_V1 has no row BASECURRENCYID"},
        {"a base currency without a row",
         TwoCurrencies + "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '9');",
         "has no row in CURRENCYFORMATS_V1"},
    };
    // With no file open there is a reason of its own, checked before the cases that do open one.
    openEmptyWindow();
    EXPECT_FALSE(convertAction()->isEnabled());
    EXPECT_EQ(convertAction()->toolTip(), QStringLiteral("No finance file is open"));
    window.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWindowOn(MakeCurrentFinanceDb(c.sql));
        EXPECT_FALSE(convertAction()->isEnabled());
        EXPECT_FALSE(convertAction()->isChecked());
        EXPECT_TRUE(convertAction()->toolTip().contains(QLatin1String(c.why)))
            << convertAction()->toolTip().toStdString();
        // Closes this case's window, so the next case starts with a new one on its own database.
        window.reset();
    }
}

} // namespace
} // namespace quillet::test
