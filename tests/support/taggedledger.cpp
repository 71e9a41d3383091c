/*
 * Holds the SQL that fills a finance file with a small ledger in which tags sit on whole
 * transactions and on one part of a split.
 */
#include "taggedledger.h"

namespace quillet::test {

// Transaction 4 has category -1 because its splits carry the categories, and their 20 and 10 must
// add up to its 30. A TAGLINK_V1 row finds its owner by REFTYPE and REFID together, so
// 'TransactionSplit', 6 tags the Fun split alone.
const char* const TaggedLedgerSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Cash', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1), (2, 'Fun', 1, -1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 100, 'R', 1, '2025-03-01'), (2, 1, -1, 1, 'Withdrawal', 10, 'R', 2, '2025-03-02'),
  (3, 1, -1, 1, 'Deposit', 7, 'R', 2, '2025-04-03'), (4, 1, -1, 1, 'Withdrawal', 30, 'R', -1, '2025-04-04');
INSERT INTO SPLITTRANSACTIONS_V1 (SPLITTRANSID, TRANSID, CATEGID, SPLITTRANSAMOUNT, NOTES) VALUES
  (5, 4, 1, 20, ''), (6, 4, 2, 10, '');
INSERT INTO TAG_V1 (TAGID, TAGNAME, ACTIVE) VALUES (1, 'trip', 1), (2, 'Tax', 1);
INSERT INTO TAGLINK_V1 (REFTYPE, REFID, TAGID) VALUES ('Transaction', 1, 1), ('Transaction', 1, 2),
  ('Transaction', 2, 1), ('TransactionSplit', 6, 2);
)sql";

} // namespace quillet::test
