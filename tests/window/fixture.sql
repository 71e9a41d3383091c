-- The finance file the window test opens; its clock stands at 15 March 2024,
-- so a new report covers that day. Withdrawal is the first transaction type.
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Everyday', 'Open', 500, 1), (2, 'Savings', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Corner Grocer'), (2, 'Employer'), (3, 'Harbour Bank');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food'), (2, 'Income'), (3, 'Bank');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (1, 'Groceries', 1), (2, 'Salary', 2);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 84.2, 'R', 'Weekly shop, market', 1, 1, '2024-03-15'),
  (2, 1, -1, 2, 'Deposit', 1250, 'R', 'March pay', 2, 2, '2024-03-15'),
  (3, 1, 2, 3, 'Transfer', 300, 'R', 'To savings', -1, -1, '2024-03-15'),
  (4, 2, -1, 3, 'Withdrawal', 12.5, 'R', 'Fee "account keeping"', 3, -1, '2024-03-15'),
  (5, 1, -1, 1, 'Withdrawal', 40, 'R', 'The day before', 1, 1, '2024-03-14'),
  (6, 1, -1, 1, 'Withdrawal', 9.99, '', 'Not reconciled', 1, 1, '2024-03-15');
INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE)
  VALUES ('CREATEDATE', '2023-01-01'), ('USERNAME', 'Window Test'), ('MODIFIEDDATE', '2024-03-15');
