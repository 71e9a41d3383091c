/*
 * Works out what each account held at both ends of a date range and what moved in between.
 * ReadReportBalances turns a report's last run into a request, and ReadBalances fills the figures
 * by account position: the initial balance, then the database's sums for the days before the
 * start, then the run's rows for the range itself. The Balances constructor adds the finished
 * lines into one net worth line per currency, and addConvertedNetWorth can append one more in the
 * base currency. Sums go through AddToBalance, so an overflow ends in an exception and not in a
 * wrapped figure.
 */
#include "balances/balances.h"

#include "balances/balancestatement.h"
#include "balances/rowflows.h"
#include "report/currencybook.h"
#include "report/ratebook.h"
#include "report/reportdata.h"
#include "text/moneytext.h"

#include <algorithm>
#include <stdexcept>

namespace quillet {

Money AddToBalance(Money a, Money b)
{
    const std::optional<Money> sum = CheckedSum(a, b);
    if (!sum)
        throw std::overflow_error(BalancesTooLargeText);
    return *sum;
}

namespace {

// The fields are assigned one after another, so a throw leaves sum partly added. Both callers let
// the exception pass and give up the sum with it.
void AddTo(BalanceFigures& sum, const BalanceFigures& figures)
{
    sum.opening = AddToBalance(sum.opening, figures.opening);
    sum.moneyIn = AddToBalance(sum.moneyIn, figures.moneyIn);
    sum.moneyOut = AddToBalance(sum.moneyOut, figures.moneyOut);
    sum.closing = AddToBalance(sum.closing, figures.closing);
}

} // namespace

// Net worth lines come in the order their currencies first occur: accounts in currencies 0, 1, 0
// that close at 100, 50 and 25 give a line for currency 0 closing at 125, then one for currency 1
// closing at 50.
Balances::Balances(std::vector<BalanceLine> accounts, std::vector<BalanceCurrency> currencies,
                   DateValue startDate, DateValue endDate, bool reconciledOnly)
    : m_accounts(std::move(accounts)), m_currencies(std::move(currencies)), m_startDate(startDate),
      m_endDate(endDate), m_reconciledOnly(reconciledOnly)
{
    for (const BalanceLine& account : m_accounts) {
        auto sum = std::find_if(m_netWorth.begin(), m_netWorth.end(),
                                [&](const BalanceLine& line) { return line.currency == account.currency; });
        // insert returns an iterator to the new line, so sum stays valid even when the vector has
        // moved its storage.
        if (sum == m_netWorth.end())
            sum = m_netWorth.insert(m_netWorth.end(), {NetWorthName, 0, account.currency, {}, true});
        AddTo(sum->figures, account.figures);
    }
}

// Since the opening balance uses another day's rate, the converted figures need not add up across
// the line: 100 opening at rate 2 and 10 in at rate 3 give 200 and 30, but the closing 110 at rate
// 3 gives 330. The members change only after the last conversion, so an overflow leaves the
// balances as they were.
void Balances::addConvertedNetWorth(const RateBook& rates, const TMoneyFormat& fileFormat)
{
    // Each balance at the rate of its own day: the opening one at the end of
    // the day before the start, the closing one and what moved at the last day.
    const std::string dayBefore = DateText(m_startDate - 1, "yyyy-mm-dd");
    const std::string lastDay = DateText(m_endDate, "yyyy-mm-dd");
    const auto converted = [&](Money amount, std::uint32_t currency, const std::string& day) {
        return inBaseCurrency(rates, amount, currency, day);
    };
    // The currency index is the present size of m_currencies, the place the base currency takes
    // when it is appended below. It gets this new entry even if some accounts are already in the
    // base currency, and isConverted depends on that.
    BalanceLine sum{NetWorthName + std::string(" in ") + rates.base().name,
                    0,
                    static_cast<std::uint32_t>(m_currencies.size()),
                    {},
                    true};
    for (const BalanceLine& account : m_accounts) {
        const BalanceFigures& own = account.figures;
        AddTo(sum.figures, {converted(own.opening, account.currency, dayBefore),
                            converted(own.moneyIn, account.currency, lastDay),
                            converted(own.moneyOut, account.currency, lastDay),
                            converted(own.closing, account.currency, lastDay)});
    }
    m_currencies.push_back({rates.base().name, rates.baseFormat(fileFormat), rates.base().id});
    m_netWorth.push_back(std::move(sum));
}

// The index must be one of m_currencies, as it is not checked. It is turned into the database id,
// which is what the rate book converts by.
Money Balances::inBaseCurrency(const RateBook& rates, Money amount, std::uint32_t currency,
                               const std::string& day) const
{
    const std::optional<Money> value = rates.convert(amount, m_currencies[currency].id, day);
    if (!value)
        throw std::overflow_error(BalancesTooLargeText);
    return *value;
}

// An ordinary net worth line is made from an account and so shares its currency index with at
// least one. Only the appended base currency has an index no account uses: with account currencies
// 0 and 1 it is 2.
bool Balances::isConverted(const BalanceLine& line) const
{
    return line.netWorth &&
           std::none_of(m_accounts.begin(), m_accounts.end(),
                        [&](const BalanceLine& account) { return account.currency == line.currency; });
}

// The pointers lead into the members, so they hold only while this object lives and its lines stay
// unchanged; addConvertedNetWorth may move the net worth lines in memory.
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
                      const RowSet* rows, const TMoneyFormat& fileFormat)
{
    // The three vectors run parallel to request.accounts: one index stands for the same account in
    // each of them, and in the lines built at the end.
    std::vector<std::int64_t> ids;
    std::vector<std::string> names;
    std::vector<BalanceFigures> figures;
    for (const BalanceAccount& account : request.accounts) {
        ids.push_back(account.id);
        names.push_back(account.name);
        figures.push_back({account.initialBalance, 0, 0, 0});
    }
    VisitBalanceFlows(connection, ids, request.startDate, request.choice, book.holdsReceived(),
                      [&](std::int64_t account, Money amount) {
                          // VisitBalanceFlows passes on only accounts found in ids, so the search
                          // always succeeds and the index is in range.
                          const auto index = static_cast<std::size_t>(
                              std::find(ids.begin(), ids.end(), account) - ids.begin());
                          figures[index].opening = AddToBalance(figures[index].opening, amount);
                      });
    // Without rows nothing moves in the range, and each closing balance equals its opening one.
    if (rows)
        VisitRowFlows(*rows, names, [&](const RowFlow& flow) {
            Money& sum = flow.out ? figures[flow.account].moneyOut : figures[flow.account].moneyIn;
            sum = AddToBalance(sum, flow.amount);
        });

    std::vector<BalanceLine> lines;
    std::vector<BalanceCurrency> currencies;
    // The book's currency indexes, in the order they first occur.
    std::vector<std::uint32_t> bookCurrencies;
    for (std::size_t index = 0; index < request.accounts.size(); ++index) {
        const BalanceAccount& account = request.accounts[index];
        const std::uint32_t bookCurrency = book.currencyOf(book.accountIndex(account.id));
        // The book's currency numbers are mapped to dense indexes of this result: accounts with
        // book currencies 4, 2, 4 get 0, 1, 0. currencies and bookCurrencies grow together, so one
        // index serves both.
        auto known = std::find(bookCurrencies.begin(), bookCurrencies.end(), bookCurrency);
        if (known == bookCurrencies.end()) {
            known = bookCurrencies.insert(bookCurrencies.end(), bookCurrency);
            currencies.push_back({book.currency(bookCurrency).name, book.format(bookCurrency, fileFormat),
                                  book.currency(bookCurrency).id});
        }
        BalanceFigures& moved = figures[index];
        // Money out carries its own minus sign and is therefore added: 100 opening, 50 in and -30
        // out close at 120.
        moved.closing = AddToBalance(AddToBalance(moved.opening, moved.moneyIn), moved.moneyOut);
        lines.push_back(
            {account.name, account.id, static_cast<std::uint32_t>(known - bookCurrencies.begin()), moved});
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
    // Holding the shared pointer here keeps the rows alive while ReadBalances works on the raw
    // one.
    const std::shared_ptr<const RowSet> rows = report.DataSet().rows();
    Balances balances = ReadBalances(report.DataSet().connection(), report.currencyBook(),
                                     ReportBalanceRequest(report), rows.get(), MoneyFormat);
    // ReportBalanceSeries tests the same condition, so the converted net worth line and its series
    // appear together.
    if (report.convert() && report.rateBook().usable())
        balances.addConvertedNetWorth(report.rateBook(), MoneyFormat);
    return balances;
}

} // namespace quillet
