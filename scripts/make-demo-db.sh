#!/usr/bin/env bash
# Writes a small demonstration finance database: four open accounts in two
# currencies and a closed one, a year of transactions up to today with
# categories, payees and some unreconciled rows.
# Usage: scripts/make-demo-db.sh OUTPUT.qvb
set -euo pipefail
out=${1:?usage: $0 OUTPUT.qvb}
here=$(cd "$(dirname "$0")" && pwd)

# The finance tables exactly as the test fixtures create them.
schema=$(cat "$here/../tests/support/financeschema.sql")

rm -f "$out"
sqlite3 "$out" <<SQL
$schema
BEGIN;
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,
  GROUP_SEPARATOR, UNIT_NAME, CENT_NAME, SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES
  (1, 'Euro', '', ' €', ',', '.', 'euro', 'cent', 100, 0.6, 'EUR'),
  (2, 'Australian Dollar', '\$', '', '.', ',', 'dollar', 'cent', 100, 1, 'AUD');

-- The last open account sets the program's money format: dollars.
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Everyday Cheque', 'Checking', 'Open', 1520.35, 2),
  (2, 'Bonus Saver', 'Checking', 'Open', 8000, 2),
  (3, 'Euro Travel', 'Checking', 'Open', 250, 1),
  (4, 'Old Mortgage Offset', 'Checking', 'Closed', 0, 2),
  (5, 'Credit Card', 'Checking', 'Open', 0, 2);

INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES
  (1, 'Employer Pty Ltd'), (2, 'Corner Grocer'), (3, 'City Power & Gas'), (4, 'Metro Transit'),
  (5, 'Harbour Bank'), (6, 'Cafe Luna'), (7, 'Landlord'), (8, 'Fuel Stop'), (9, 'Boulangerie Paris');

INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES
  (1, 'Income'), (2, 'Food'), (3, 'Home'), (4, 'Transport'), (5, 'Leisure'), (6, 'Health');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES
  (1, 'Salary', 1), (2, 'Interest', 1), (3, 'Groceries', 2), (4, 'Dining out', 2), (5, 'Rent', 3),
  (6, 'Utilities', 3), (7, 'Fuel', 4), (8, 'Public transport', 4), (9, 'Travel', 5), (10, 'Hobbies', 5);

INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES
  ('DATAVERSION', '2'), ('CREATEDATE', date('now', '-400 days')), ('USERNAME', 'Demo Household'),
  ('MODIFIEDDATE', date('now'));

-- One row per day of the last year; each kind of transaction picks its days.
CREATE TEMP TABLE days AS
  WITH RECURSIVE n(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM n WHERE d < 365)
  SELECT d, date('now', '-' || (365 - d) || ' days') AS day FROM n;

INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES,
  CATEGID, SUBCATEGID, TRANSDATE)
  SELECT 1, -1, 1, 'Deposit', 3245.80, 'R', 'Fortnightly pay', 1, 1, day FROM days WHERE d % 14 = 3
  UNION ALL
  SELECT 2, -1, 5, 'Deposit', round(18 + (d % 90) / 10.0, 2), 'R', '', 1, 2, day FROM days
    WHERE strftime('%d', day) = '28'
  UNION ALL
  SELECT CASE WHEN d % 2 = 0 THEN 1 ELSE 5 END, -1, 2, 'Withdrawal', round(24 + (d * 37 % 131) + (d % 100) / 100.0, 2),
    CASE WHEN d % 11 = 0 THEN '' ELSE 'R' END, CASE WHEN d % 9 = 0 THEN 'Weekly shop' ELSE '' END, 2, 3, day
    FROM days WHERE d % 3 = 0
  UNION ALL
  SELECT 5, -1, 6, 'Withdrawal', round(12.5 + (d * 13 % 47), 2), CASE WHEN d % 4 = 0 THEN 'F' ELSE 'R' END,
    '', 2, 4, day FROM days WHERE d % 5 = 1
  UNION ALL
  SELECT 1, -1, 7, 'Withdrawal', 1450, 'R', 'Rent', 3, 5, day FROM days WHERE strftime('%d', day) = '01'
  UNION ALL
  SELECT 1, -1, 3, 'Withdrawal', round(95 + (d * 7 % 80) + 0.45, 2), 'R', 'Quarterly bill', 3, 6, day FROM days
    WHERE d % 91 = 20
  UNION ALL
  SELECT 5, -1, CASE WHEN d % 14 = 0 THEN 8 ELSE 4 END, 'Withdrawal',
    CASE WHEN d % 14 = 0 THEN round(60 + d % 25, 2) ELSE 36.20 END, 'R', '',
    4, CASE WHEN d % 14 = 0 THEN 7 ELSE 8 END, day FROM days WHERE d % 7 = 0
  UNION ALL
  SELECT 1, 2, 5, 'Transfer', 500, 'R', 'To savings', -1, -1, day FROM days WHERE strftime('%d', day) = '15'
  UNION ALL
  SELECT 1, 5, 5, 'Transfer', round(400 + d % 300, 2), 'R', 'Card repayment', -1, -1, day FROM days
    WHERE strftime('%d', day) = '20'
  UNION ALL
  SELECT 3, -1, 9, 'Withdrawal', round(4.2 + (d % 30) / 2.0, 2), CASE WHEN d % 6 = 0 THEN '' ELSE 'R' END,
    'Holiday in Paris', 5, 9, day FROM days WHERE d BETWEEN 200 AND 214
  UNION ALL
  SELECT 1, -1, 2, 'Withdrawal', round(30 + d % 40, 2), 'R', 'Club fees', 5, 10, day FROM days WHERE d % 45 = 10
  UNION ALL
  SELECT 1, -1, 2, 'Withdrawal', round(48.9 + d % 20, 2), 'R', 'Pharmacy', 6, -1, day FROM days WHERE d % 60 = 33
  UNION ALL
  SELECT 4, 1, 5, 'Transfer', 2500, 'R', 'Offset account closed', -1, -1, day FROM days WHERE d = 30
  UNION ALL
  SELECT 1, -1, 5, 'Deposit', 120, 'V', 'Voided refund', 6, -1, day FROM days WHERE d = 100;
COMMIT;
SQL
