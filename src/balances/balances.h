#pragma once

#include "report/reportstatement.h"
#include "text/money.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

class Connection;
class CurrencyBook;
class ReportData;
class RateBook;
class RowSet;

// An account whose balance is asked for, with its opening balance (INITIALBAL).
struct BalanceAccount
{
    std::int64_t id = 0;
    std::string name;
    Money initialBalance = 0;
};

// Which accounts, which days and which transactions count.
struct BalanceRequest
{
    // In the order the lines are wanted.
    std::vector<BalanceAccount> accounts;
    DateValue startDate = 0;
    DateValue endDate = 0;
    StatementChoice choice;
};

// Money in is not negative for transactions of the usual signs, money out not positive.
struct BalanceFigures
{
    // At the end of the day before the start.
    Money opening = 0;
    Money moneyIn = 0;
    Money moneyOut = 0;
    // At the end of the last day.
    Money closing = 0;
};

struct BalanceLine
{
    std::string name;
    // 0 on a net worth line.
    std::int64_t accountId = 0;
    // An index of the currencies of the balances.
    std::uint32_t currency = 0;
    BalanceFigures figures;
    bool netWorth = false;
};

// A currency the balances are written in.
struct BalanceCurrency
{
    std::string name;
    TMoneyFormat format;
    // CURRENCYID; 0 for the unknown currency.
    std::int64_t id = 0;
};

inline constexpr const char* NetWorthName = "Net worth";
inline constexpr const char* BalancesTooLargeText = "A balance is too large to be added up";
// a + b; throws std::overflow_error (BalancesTooLargeText) beyond the Money range.
Money AddToBalance(Money a, Money b);

// What each account held at the start and at the end of a range, and what came
// in and went out between: its INITIALBAL plus every counted transaction up to
// the day. As its source a transaction takes its amount out for withdrawals
// and transfers and brings it in for every other type; as the target of a
// transfer the account receives what arrived. Amounts are in each
// account's own currency. One net worth line per currency adds the accounts
// that share it.
class Balances
{
public:
    Balances() = default;
    Balances(std::vector<BalanceLine> accounts, std::vector<BalanceCurrency> currencies, DateValue startDate,
             DateValue endDate, bool reconciledOnly);

    const std::vector<BalanceLine>& accounts() const { return m_accounts; }
    // In the order the currencies first occur among the accounts.
    const std::vector<BalanceLine>& netWorth() const { return m_netWorth; }
    // The accounts, then the net worth lines.
    std::vector<const BalanceLine*> lines() const;
    const BalanceCurrency& currency(std::uint32_t index) const { return m_currencies[index]; }
    std::size_t currencyCount() const { return m_currencies.size(); }
    DateValue startDate() const { return m_startDate; }
    DateValue endDate() const { return m_endDate; }
    // Only reconciled transactions count: the reconciled balance.
    bool reconciledOnly() const { return m_reconciledOnly; }
    // Adds the net worth of every account in the base currency, after the others.
    void addConvertedNetWorth(const RateBook& rates, const TMoneyFormat& fileFormat);
    // An amount of one of the currencies in the base currency at the rate of
    // the day (yyyy-mm-dd). Throws std::overflow_error (BalancesTooLargeText).
    Money inBaseCurrency(const RateBook& rates, Money amount, std::uint32_t currency,
                         const std::string& day) const;
    // Whether the line is the net worth in the base currency, which no account is in.
    bool isConverted(const BalanceLine& line) const;

private:
    std::vector<BalanceLine> m_accounts;
    std::vector<BalanceLine> m_netWorth;
    std::vector<BalanceCurrency> m_currencies;
    DateValue m_startDate = 0;
    DateValue m_endDate = 0;
    bool m_reconciledOnly = true;
};

// "Reconciled balance" or "Balance": what the figures are.
std::string BalanceCaption(const Balances& balances);

// The accounts' balances over the request's range: the one statement sums what
// each account moved before the start; the rows of the range (a report's run
// over those dates and accounts, or none) give money in and out, each split
// part its own amount. The currencies and their formats come from the book, on
// fileFormat. Throws EDatabaseError, EConvertError for an amount beyond the
// Money range, or std::overflow_error (BalancesTooLargeText) for a sum beyond it.
Balances ReadBalances(Connection& connection, const CurrencyBook& book, const BalanceRequest& request,
                      const RowSet* rows, const TMoneyFormat& fileFormat);

// The request of a report's last run: its selected accounts, its dates and the statuses it counts.
BalanceRequest ReportBalanceRequest(const ReportData& report);
// The balances of a report's last run, under MoneyFormat; with the report's
// amounts converted, also the net worth in the base currency.
Balances ReadReportBalances(const ReportData& report);

} // namespace quillet
