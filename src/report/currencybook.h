#pragma once

#include "text/currencymarks.h"
#include "text/money.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillet {

class Connection;

// A currency of the file as its row gives it; an account whose currency has no
// row is written in the file's format under the one unknown currency.
struct BookCurrency
{
    std::string name;
    CurrencyMarks marks;
    std::optional<std::uint8_t> digits;
    bool known = false;
    // CURRENCYID; 0 for the unknown currency.
    std::int64_t id = 0;
};

struct BookAccount
{
    std::int64_t id = 0;
    std::string name;
    std::uint32_t currency = 0;
};

// Every account of the file (closed ones too: a transfer may come from one)
// with the currency it keeps its amounts in. No exchange rate is read.
class CurrencyBook
{
public:
    static constexpr std::uint32_t NoAccount = UINT32_MAX;

    // A file whose accounts or currencies cannot be read gives the empty book.
    static std::shared_ptr<const CurrencyBook> read(Connection& connection);

    // Whether the accounts keep amounts in more than one currency.
    bool several() const { return m_usedCurrencies > 1; }
    // Whether transactions hold the amount their target account received (TOTRANSAMOUNT).
    bool holdsReceived() const { return m_holdsReceived; }

    std::uint32_t accountIndex(std::int64_t accountId) const;
    const BookAccount& account(std::uint32_t index) const { return m_accounts[index]; }
    // The currency of an account index; the unknown one for NoAccount.
    std::uint32_t currencyOf(std::uint32_t account) const;
    std::size_t currencyCount() const { return m_currencies.size(); }
    // The currency of every account where they all keep one; the unknown one without accounts.
    std::uint32_t soleCurrency() const { return currencyOf(m_accounts.empty() ? NoAccount : 0); }
    const BookCurrency& currency(std::uint32_t index) const { return m_currencies[index]; }
    // The file's format with the money fields of the currency; the file's own for the unknown one.
    TMoneyFormat format(std::uint32_t currency, const TMoneyFormat& fileFormat) const;

private:
    std::uint32_t unknownCurrency();

    std::vector<BookCurrency> m_currencies;
    std::vector<BookAccount> m_accounts;
    std::unordered_map<std::int64_t, std::uint32_t> m_accountById;
    std::optional<std::uint32_t> m_unknown;
    std::size_t m_usedCurrencies = 0;
    bool m_holdsReceived = false;
};

} // namespace quillet
