/*
 * Loads the accounts of a finance file with the currencies they keep amounts in, and answers
 * lookups by small indexes. The accounts and currency rows are read whole and joined in memory,
 * and a currency gets its index when the first account uses it. Accounts without a currency row
 * share one placeholder entry. Loading adds that entry on every path before it returns, because
 * the later lookups dereference its index without a check. A currency index is finally turned into
 * a money format laid over the file's own.
 */
#include "report/currencybook.h"

#include "db/dberror.h"
#include "db/rowset.h"
#include "db/schema.h"
#include "report/tablecells.h"

namespace quillet {

namespace {

constexpr const char* AccountsSql = "SELECT ACCOUNTID, ACCOUNTNAME, CURRENCYID FROM ACCOUNTLIST_V1";
constexpr const char* CurrenciesSql = "SELECT * FROM CURRENCYFORMATS_V1";
// LIMIT 0 asks for no rows: the statement only shows whether the column can be selected, and a
// database error counts as no.
constexpr const char* ReceivedSql = "SELECT TOTRANSAMOUNT FROM CHECKINGACCOUNT_V1 LIMIT 0";
constexpr const char* UnknownCurrencyName = "unknown currency";

} // namespace

std::shared_ptr<const CurrencyBook> CurrencyBook::read(Connection& connection)
{
    namespace col = schema::col;
    auto book = std::make_shared<CurrencyBook>();
    std::shared_ptr<const RowSet> accounts, currencies;
    try {
        accounts = ReadAll(connection, AccountsSql);
        currencies = ReadAll(connection, CurrenciesSql);
    } catch (const EDatabaseError&) {
        // Even the empty book needs the placeholder, since currencyOf(NoAccount) reads m_unknown.
        book->unknownCurrency();
        return book;
    }
    try {
        ReadAll(connection, ReceivedSql);
        book->m_holdsReceived = true;
    } catch (const EDatabaseError&) {
        book->m_holdsReceived = false;
    }

    std::unordered_map<std::int64_t, std::size_t> rowOfCurrency;
    // emplace keeps the first row when a currency id occurs twice.
    for (std::size_t row = 0; row < currencies->rowCount(); ++row)
        rowOfCurrency.emplace(IntegerOf(Cell(*currencies, row, col::CurrencyId)), row);
    std::unordered_map<std::int64_t, std::uint32_t> indexOfCurrency;
    std::vector<bool> used;
    for (std::size_t row = 0; row < accounts->rowCount(); ++row) {
        // The positions 0, 1 and 2 follow the column order of AccountsSql, so both must change
        // together.
        BookAccount account{IntegerOf(accounts->text(row, 0)), std::string(accounts->text(row, 1)), 0};
        const std::int64_t currencyId = IntegerOf(accounts->text(row, 2));
        const auto found = rowOfCurrency.find(currencyId);
        if (found == rowOfCurrency.end()) {
            account.currency = book->unknownCurrency();
        } else if (const auto known = indexOfCurrency.find(currencyId); known != indexOfCurrency.end()) {
            account.currency = known->second;
        } else {
            // A row is copied only for the first account that uses it, so currencies without
            // accounts never enter the book. Accounts with currency ids 1, 6, 1 get indexes 0, 1,
            // 0.
            const std::size_t r = found->second;
            BookCurrency currency{std::string(Cell(*currencies, r, col::CurrencyName)),
                                  {std::string(Cell(*currencies, r, col::PfxSymbol)),
                                   std::string(Cell(*currencies, r, col::SfxSymbol)),
                                   std::string(Cell(*currencies, r, col::DecimalPoint)),
                                   std::string(Cell(*currencies, r, col::GroupSeparator))},
                                  DigitsOfScale(Cell(*currencies, r, col::Scale)),
                                  true,
                                  currencyId};
            account.currency = static_cast<std::uint32_t>(book->m_currencies.size());
            book->m_currencies.push_back(std::move(currency));
            indexOfCurrency.emplace(currencyId, account.currency);
        }
        // The list may just have grown; new flags start false, and account.currency is then within
        // range.
        used.resize(book->m_currencies.size());
        if (!used[account.currency]) {
            used[account.currency] = true;
            // Counts currencies an account points to. The placeholder added after the loop is not
            // counted, so a file kept all in one known currency has two entries but several()
            // stays false.
            ++book->m_usedCurrencies;
        }
        // The size before push_back is the new account's index. A repeated account id keeps
        // leading to its first entry.
        book->m_accountById.emplace(account.id, static_cast<std::uint32_t>(book->m_accounts.size()));
        book->m_accounts.push_back(std::move(account));
    }
    // Rows of an account the list lacks are written in the file's format.
    book->unknownCurrency();
    return book;
}

std::uint32_t CurrencyBook::unknownCurrency()
{
    // Created at most once, so every account without a currency row gets the same index.
    if (!m_unknown) {
        m_unknown = static_cast<std::uint32_t>(m_currencies.size());
        m_currencies.push_back({UnknownCurrencyName, {}, std::nullopt, false, 0});
    }
    return *m_unknown;
}

std::uint32_t CurrencyBook::accountIndex(std::int64_t accountId) const
{
    const auto found = m_accountById.find(accountId);
    return found == m_accountById.end() ? NoAccount : found->second;
}

std::uint32_t CurrencyBook::currencyOf(std::uint32_t account) const
{
    return account == NoAccount ? *m_unknown : m_accounts[account].currency;
}

TMoneyFormat CurrencyBook::format(std::uint32_t currency, const TMoneyFormat& fileFormat) const
{
    TMoneyFormat format = fileFormat;
    const BookCurrency& own = m_currencies[currency];
    if (!own.known)
        return format;
    ApplyCurrencyMarks(format, own.marks);
    if (own.digits)
        format.CurrencyDigits = *own.digits;
    // Set even when empty: without digits of its own the currency keeps the file's CurrencyDigits,
    // but not the file's ScaleDigits.
    format.ScaleDigits = own.digits;
    return format;
}

} // namespace quillet
