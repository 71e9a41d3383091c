#include "report/morefilters.h"

#include "db/rowset.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "text/moneytext.h"

#include <algorithm>
#include <string_view>

namespace quillet {

namespace {

constexpr std::string_view TagSeparator = ", ";

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

bool HoldsTag(std::string_view tagList, const std::vector<std::string>& tags)
{
    while (!tagList.empty()) {
        const std::size_t end = tagList.find(TagSeparator);
        const std::string_view tag = tagList.substr(0, end);
        if (std::any_of(tags.begin(), tags.end(), [&](const std::string& wanted) { return SameLetters(tag, wanted); }))
            return true;
        if (end == std::string_view::npos)
            break;
        tagList.remove_prefix(end + TagSeparator.size());
    }
    return false;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

bool MoreFilters::matches(const RowSet& rows, const ReportColumns& columns, const RealAmounts& amounts,
                          std::uint32_t row) const
{
    if (!tags.empty() &&
        (columns.count() <= ReportColumns::TagsColumn || !HoldsTag(columns.text(rows, row, ReportColumns::TagsColumn), tags)))
        return false;
    if (!payees.empty() &&
        std::find(payees.begin(), payees.end(), columns.text(rows, row, ReportColumns::PayeeColumn)) == payees.end())
        return false;
    if (minAmount || maxAmount) {
        const std::optional<Money> amount = columns.tryAmount(rows, row);
        if (!amount)
            return false;
        const Money size = *amount < 0 ? -*amount : *amount;
        if ((minAmount && size < *minAmount) || (maxAmount && size > *maxAmount))
            return false;
    }
    if (noInnerTransfers && columns.text(rows, row, ReportColumns::CodeColumn) == "Transfer" &&
        amounts.at(row) == Money{0})
        return false;
    return true;
}

std::string MoreFilters::description() const
{
    std::vector<std::string> parts;
    if (!tags.empty())
        parts.push_back((tags.size() == 1 ? "Tag: " : "Tags: ") + Joined(tags));
    if (!payees.empty())
        parts.push_back((payees.size() == 1 ? "Payee: " : "Payees: ") + Joined(payees));
    if (minAmount && maxAmount)
        parts.push_back("Amount " + PlainMoneyText(*minAmount) + " to " + PlainMoneyText(*maxAmount));
    else if (minAmount)
        parts.push_back("Amount " + PlainMoneyText(*minAmount) + " or more");
    else if (maxAmount)
        parts.push_back("Amount " + PlainMoneyText(*maxAmount) + " or less");
    if (noInnerTransfers)
        parts.push_back("No transfers between the report's accounts");
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " \u00b7 ") + part;
    return text;
}

} // namespace quillet
