/*
 * Holds the sums and names that grouped figures are built from. Amounts go through AddSplit, which
 * picks the side by sign and checks the range before it writes; SplitSums adds the counts on top.
 * ShownCurrencyBlocks then tells which currencies such sums are shown in.
 */
#include "report/groupfigures.h"

#include "report/reportcolumns.h"
#include "report/reportresult.h"

namespace quillet {

std::string EmptyGroupNameOf(int reportColumn)
{
    switch (reportColumn) {
    case ReportColumns::CategoryColumn:
        return "(no category)";
    case ReportColumns::SubCategoryColumn:
        return "(no sub-category)";
    case ReportColumns::PayeeColumn:
        return "(no payee)";
    case ReportColumns::FromAccountColumn:
    case ReportColumns::ToAccountColumn:
        return "(no account)";
    case ReportColumns::CodeColumn:
        return "(no type)";
    case ReportColumns::DateColumn:
        return "(no date)";
    default:
        return "(none)";
    }
}

std::string EmptyCurrencyName()
{
    return "(no currency)";
}

bool AddSplit(Money& moneyIn, Money& moneyOut, Money amount)
{
    // Zero falls on the money out side; SplitSums::add uses the same test for its counts, and the
    // two must stay alike.
    Money& sum = amount > 0 ? moneyIn : moneyOut;
    const std::optional<Money> added = CheckedSum(sum, amount);
    if (!added)
        return false;
    sum = *added;
    return true;
}

bool SplitSums::add(Money amount)
{
    if (!AddSplit(moneyIn, moneyOut, amount))
        return false;
    // Counted only once the sum has taken the amount, so a refused amount leaves the counts alone
    // too.
    ++(amount > 0 ? countIn : countOut);
    return true;
}

bool SplitSums::add(const SplitSums& more)
{
    // Both sums are worked out before either is stored, so an overflow on one side leaves the
    // other unchanged.
    const std::optional<Money> in = CheckedSum(moneyIn, more.moneyIn);
    const std::optional<Money> out = CheckedSum(moneyOut, more.moneyOut);
    if (!in || !out)
        return false;
    *this = {*in, *out, countIn + more.countIn, countOut + more.countOut};
    return true;
}

std::vector<CurrencyBlock> ShownCurrencyBlocks(const ReportResult& result)
{
    std::vector<CurrencyBlock> blocks;
    // Conversion goes first: its single block has currency number 0 and the base currency's name
    // and format.
    if (const RowConversion* conversion = result.conversion()) {
        blocks.push_back(
            {0, conversion->rates().base().name, std::make_shared<const TMoneyFormat>(conversion->format())});
        return blocks;
    }
    // Neither converted nor in own currencies: the list stays empty.
    if (!result.ownCurrencies())
        return blocks;
    for (const CurrencyTotal& total : result.currencyTotals())
        blocks.push_back({total.currency, result.currencies()->book().currency(total.currency).name,
                          std::make_shared<const TMoneyFormat>(result.currencyFormat(total.currency))});
    return blocks;
}

} // namespace quillet
