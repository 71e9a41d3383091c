/*
 * Holds one SQL script that fills an empty finance schema with a small ledger whose category tree
 * includes broken links.
 */
#include "nestedledger.h"

namespace quillet::test {

// A category's path comes from following PARENTID up to -1: 3 leads to 2, then 1, giving Food :
// Groceries : Organic. Category 6 points to 99, which has no row, and 7 points to itself, so a
// walk up must stop at both. Food with all below it has 100 out and 3 in, a net of -97. The dates
// come with and without a time part.
const char* const NestedLedgerSql = R"sql(
INSERT INTO INFOTABLE_V1 (INFOID, INFONAME, INFOVALUE) VALUES (1, 'CATEG_DELIMITER', ' : '),
  (2, 'BASECURRENCYID', '1');
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,
  GROUP_SEPARATOR, SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES (1, 'Dollar', '$', '', '.', ',', 100, 1, 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Checking', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES
  (1, 'Food', 1, -1), (2, 'Groceries', 1, 1), (3, 'Organic', 1, 2), (4, 'Dining', 1, 1),
  (5, 'Bills', 1, -1), (6, 'Orphan', 1, 99), (7, 'Loop', 1, 7), (8, 'Groceries', 1, 5);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE, TOTRANSAMOUNT) VALUES
  (1, 1, -1, 1, 'Withdrawal', 10, 'R', 1, '2024-01-02T12:00:00', 10),
  (2, 1, -1, 1, 'Withdrawal', 20, 'R', 2, '2024-01-03T00:00:00', 20),
  (3, 1, -1, 1, 'Withdrawal', 30, 'R', 3, '2024-01-04T09:15:00', 30),
  (4, 1, -1, 1, 'Withdrawal', 40, 'R', 4, '2024-01-05', 40),
  (5, 1, -1, 1, 'Withdrawal', 5, 'R', 8, '2024-01-06T12:00:00', 5),
  (6, 1, -1, 1, 'Deposit', 100, 'R', 6, '2024-01-07T12:00:00', 100),
  (7, 1, -1, 1, 'Withdrawal', 7, 'R', 7, '2024-01-08T12:00:00', 7),
  (8, 1, -1, 1, 'Deposit', 3, 'R', 3, '2024-02-02T12:00:00', 3);
)sql";

} // namespace quillet::test
