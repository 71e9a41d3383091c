/*
 * Makes the databases of the conversion tests as SQL text and runs a report over one of them. The
 * three files share one block of rows and differ only in two settings, so a different result comes
 * from the setting alone. The strings are built from one another, so their order here matters.
 */
#include "conversioncases.h"

namespace quillet::test {

namespace {

const std::string Currencies = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES
  (1, 'Euro', '€', '', '.', ',', 100, 1, 'EUR'), (2, 'US Dollar', '$', '', '.', ',', 100, 0.95, 'USD'),
  (3, 'Yen', '¥', '', '.', ',', 1, 0.0065, 'JPY'), (4, 'Pound', '£', '', '.', ',', 100, 1.15, 'GBP');
UPDATE ACCOUNTLIST_V1 SET CURRENCYID=3 WHERE ACCOUNTNAME='Bank';
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES (5, 'Card', 'Open', 0, 4);
CREATE TABLE CURRENCYHISTORY_V1 (CURRHISTID INTEGER PRIMARY KEY, CURRENCYID INTEGER NOT NULL,
  CURRDATE TEXT NOT NULL, CURRVALUE NUMERIC NOT NULL, CURRUPDTYPE INTEGER);
INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE) VALUES
  (2, '2024-01-10', 0.9), (2, '2024-01-20', 0.92), (3, '2024-02-01', 0.0062);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE, TOTRANSAMOUNT) VALUES
  (1, 2, -1, 1, 'Withdrawal', 1000, 'R', 1, '2024-01-05', NULL),
  (2, 5, -1, 1, 'Withdrawal', 10, 'R', 2, '2024-01-08', NULL),
  (3, 1, -1, 1, 'Withdrawal', 5.55, 'R', 1, '2024-01-09', NULL),
  (4, 4, -1, 1, 'Withdrawal', 10.05, 'R', 1, '2024-01-12', NULL),
  (5, 4, -1, 1, 'Withdrawal', 20, 'R', 2, '2024-01-15', NULL),
  (6, 4, -1, 2, 'Deposit', 50, 'R', 2, '2024-01-18', NULL),
  (7, 4, -1, 1, 'Withdrawal', 100, 'R', 1, '2024-01-20', NULL),
  (8, 4, 1, 1, 'Transfer', 30, 'R', NULL, '2024-01-25', 27.5);
)sql";

const std::string Base = "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '1');";

} // namespace

const std::string ConvertingSql = Currencies + Base;
// The history rows stay in the file, yet the rates taken must be those of BASECONVRATE: 20 dollars
// give 19.00 euros, not 18.00.
const std::string ConvertingWithoutHistorySql =
    ConvertingSql + "INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('USECURRENCYHISTORY', 'FALSE');";
const std::string ConvertingWithoutBaseSql = Currencies;

ReportData& ConversionTest::RunConverting(const std::string& sql, const std::vector<std::string>& accounts,
                                          bool convert)
{
    ReportData& report = MakeReport(sql);
    Select(accounts);
    report.setConvert(convert);
    // The period picks the transactions, not the rates: the yen of the 5th still take the rate of
    // 1 February.
    Run(2024, 1, 1, 2024, 1, 31);
    return report;
}

} // namespace quillet::test
