#pragma once

#include <string_view>

// The finance database as the program reads it: table and column names, and
// the statements of the connection's load step.
namespace quillet::schema {

inline constexpr std::string_view AccountListTable = "ACCOUNTLIST_V1";
inline constexpr std::string_view CurrencyFormatsTable = "CURRENCYFORMATS_V1";
inline constexpr std::string_view CheckingAccountTable = "CHECKINGACCOUNT_V1";
inline constexpr std::string_view PayeeTable = "PAYEE_V1";
inline constexpr std::string_view CategoryTable = "CATEGORY_V1";
inline constexpr std::string_view SubCategoryTable = "SUBCATEGORY_V1";
inline constexpr std::string_view InfoTable = "INFOTABLE_V1";

namespace col {
inline constexpr std::string_view AccountId = "ACCOUNTID";
inline constexpr std::string_view AccountName = "ACCOUNTNAME";
inline constexpr std::string_view InitialBal = "INITIALBAL";
inline constexpr std::string_view CurrencyId = "CURRENCYID";
inline constexpr std::string_view Status = "STATUS";
inline constexpr std::string_view CurrencyName = "CURRENCYNAME";
inline constexpr std::string_view PfxSymbol = "PFX_SYMBOL";
inline constexpr std::string_view SfxSymbol = "SFX_SYMBOL";
inline constexpr std::string_view DecimalPoint = "DECIMAL_POINT";
inline constexpr std::string_view GroupSeparator = "GROUP_SEPARATOR";
inline constexpr std::string_view Scale = "SCALE";
inline constexpr std::string_view CurrencyCode = "CURRENCY_SYMBOL";
inline constexpr std::string_view TransDate = "TRANSDATE";
inline constexpr std::string_view TransAmount = "TRANSAMOUNT";
inline constexpr std::string_view TransCode = "TRANSCODE";
inline constexpr std::string_view ToAccountId = "TOACCOUNTID";
inline constexpr std::string_view PayeeId = "PAYEEID";
inline constexpr std::string_view PayeeName = "PAYEENAME";
inline constexpr std::string_view CategId = "CATEGID";
inline constexpr std::string_view CategName = "CATEGNAME";
inline constexpr std::string_view SubCategId = "SUBCATEGID";
inline constexpr std::string_view SubCategName = "SUBCATEGNAME";
inline constexpr std::string_view Notes = "NOTES";
inline constexpr std::string_view InfoName = "INFONAME";
inline constexpr std::string_view InfoValue = "INFOVALUE";
} // namespace col

// The INFONAME values the program reads.
namespace info {
inline constexpr std::string_view CreateDate = "CREATEDATE";
inline constexpr std::string_view UserName = "USERNAME";
inline constexpr std::string_view ModifiedDate = "MODIFIEDDATE";
} // namespace info

// String literals in double quotes: SQLite takes a double-quoted token that names no column as text.
inline constexpr const char* OpenAccountsSql = R"(SELECT DISTINCT * FROM ACCOUNTLIST_V1 WHERE STATUS="Open")";
// Two lines joined by CR LF; CID is an integer parameter.
inline constexpr const char* CurrencySql = "SELECT * FROM CURRENCYFORMATS_V1\r\nWHERE CURRENCYID=:CID";
inline constexpr const char* CurrencyIdParam = "CID";
inline constexpr const char* TransactionTypesSql = "SELECT DISTINCT TRANSCODE FROM CHECKINGACCOUNT_V1";
inline constexpr const char* InfoSql = "SELECT * FROM INFOTABLE_V1";

} // namespace quillet::schema
