#include "balances/balances.h"

#include "balances/balancestatement.h"
#include "report/currencybook.h"
#include "report/reportdata.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace quillet {

namespace {

Money Add(Money a, Money b)
{
    const std::optional<Money> sum = CheckedSum(a, b);
    if (!sum)
        throw std::overflow_error(BalancesTooLargeText);
    return *sum;
}

// What the accounts' transactions moved, before the start and within the range.
struct Flows
{
    Money before = 0;
    Money moneyIn = 0;
    Money moneyOut = 0;

    void add(bool beforeStart, Money amount, bool out)
    {
        if (beforeStart)
            before = Add(before, amount);
        else if (out)
            moneyOut = Add(moneyOut, amount);
        else
            moneyIn = Add(moneyIn, amount);
    }
};

void AddTo(BalanceFigures& sum, const BalanceFigures& figures)
{
    sum.opening = Add(sum.opening, figures.opening);
    sum.moneyIn = Add(sum.moneyIn, figures.moneyIn);
    sum.moneyOut = Add(sum.moneyOut, figures.moneyOut);
    sum.closing = Add(sum.closing, figures.closing);
}

std::unordered_map<std::int64_t, Flows> ReadFlows(Connection& connection, const CurrencyBook& book,
                                                  const BalanceRequest& request)
{
    std::vector<std::int64_t> ids;
    std::unordered_map<std::int64_t, Flows> flows;
    for (const BalanceAccount& account : request.accounts) {
        ids.push_back(account.id);
        flows.emplace(account.id, Flows{});
    }
    VisitBalanceFlows(
        connection, ids, request.startDate, request.endDate, request.choice, book.holdsReceived(), false,
        [&](const BalanceFlow& flow) { flows.at(flow.account).add(flow.before, flow.amount, flow.out); });
    return flows;
}

} // namespace

Balances::Balances(std::vector<BalanceLine> accounts, std::vector<BalanceCurrency> currencies,
                   DateValue startDate, DateValue endDate, bool reconciledOnly)
    : m_accounts(std::move(accounts)), m_currencies(std::move(currencies)), m_startDate(startDate),
      m_endDate(endDate), m_reconciledOnly(reconciledOnly)
{
    for (const BalanceLine& account : m_accounts) {
        auto sum = std::find_if(m_netWorth.begin(), m_netWorth.end(),
                                [&](const BalanceLine& line) { return line.currency == account.currency; });
        if (sum == m_netWorth.end())
            sum = m_netWorth.insert(m_netWorth.end(), {NetWorthName, 0, account.currency, {}, true});
        AddTo(sum->figures, account.figures);
    }
}

std::vector<const BalanceLine*> Balances::lines() const
{
    std::vector<const BalanceLine*> lines;
    for (const auto* group : {&m_accounts, &m_netWorth})
        for (const BalanceLine& line : *group)
            lines.push_back(&line);
    return lines;
}

std::string BalanceCaption(const Balances& balances)
{
    return balances.reconciledOnly() ? "Reconciled balance" : "Balance";
}

Balances ReadBalances(Connection& connection, const CurrencyBook& book, const BalanceRequest& request,
                      const TMoneyFormat& fileFormat)
{
    const std::unordered_map<std::int64_t, Flows> flows = ReadFlows(connection, book, request);
    std::vector<BalanceLine> lines;
    std::vector<BalanceCurrency> currencies;
    // The book's currency indexes, in the order they first occur.
    std::vector<std::uint32_t> bookCurrencies;
    for (const BalanceAccount& account : request.accounts) {
        const std::uint32_t bookCurrency = book.currencyOf(book.accountIndex(account.id));
        auto known = std::find(bookCurrencies.begin(), bookCurrencies.end(), bookCurrency);
        if (known == bookCurrencies.end()) {
            known = bookCurrencies.insert(bookCurrencies.end(), bookCurrency);
            currencies.push_back({book.currency(bookCurrency).name, book.format(bookCurrency, fileFormat)});
        }
        const Flows& moved = flows.at(account.id);
        BalanceFigures figures;
        figures.opening = Add(account.initialBalance, moved.before);
        figures.moneyIn = moved.moneyIn;
        figures.moneyOut = moved.moneyOut;
        figures.closing = Add(Add(figures.opening, moved.moneyIn), moved.moneyOut);
        lines.push_back(
            {account.name, account.id, static_cast<std::uint32_t>(known - bookCurrencies.begin()), figures});
    }
    return Balances(std::move(lines), std::move(currencies), request.startDate, request.endDate,
                    !request.choice.includeUnreconciled);
}

BalanceRequest ReportBalanceRequest(const ReportData& report)
{
    BalanceRequest request;
    const TQVRAccounts& accounts = report.accounts();
    for (int i = 0; i < accounts.count(); ++i)
        if (const TQVRAccount& account = *accounts.GetAccount(i); account.Selected)
            request.accounts.push_back({account.AccountId, account.AccountName, account.InitialBal});
    request.startDate = report.result()->startDate();
    request.endDate = report.result()->endDate();
    request.choice = {report.layout(), report.includeUnreconciled()};
    return request;
}

Balances ReadReportBalances(const ReportData& report)
{
    return ReadBalances(report.DataSet().connection(), report.currencyBook(), ReportBalanceRequest(report),
                        MoneyFormat);
}

} // namespace quillet
