/*
 * Decides row by row whether the additional filters keep a row, lists the payees and tags to
 * choose from, and puts the filters into words. The conditions in matches are joined by "and",
 * while the names within one list are joined by "or". Tag cells are taken apart by ForEachTag for
 * the filter and the list alike, so both see the same names.
 */
#include "report/morefilters.h"

#include "db/rowset.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "text/moneytext.h"
#include "text/nameorder.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace quillet {

namespace {

// Letter case as the file's own rule for tag names (COLLATE NOCASE) ignores it:
// ASCII letters only, cheap enough for every row of a filter.
bool SameLetters(std::string_view a, std::string_view b)
{
    // Texts of different length are unequal. Bytes outside A to Z are compared as they are, so
    // accented capitals differ from their small letters.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

// An empty name among the tags matches the rows without tags, as TagListHolds treats it.
bool HoldsTag(std::string_view tagList, const std::vector<std::string>& tags)
{
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return TagListHolds(tagList, tag); });
}

// In the one order of names; names that collate alike keep their byte order.
std::vector<std::string> InNameOrder(const std::set<std::string_view>& names)
{
    // The set is already in byte order, and the stable sort keeps that order between names that
    // compare as equal.
    std::vector<std::string> sorted(names.begin(), names.end());
    const NameOrder order;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::string& a, const std::string& b) { return order.compare(a, b) < 0; });
    return sorted;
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
    // A result without the TAGS column has no row that passes a tag filter. The count is tested
    // first, so the column is not read where it does not exist.
    if (!tags.empty() &&
        (columns.count() <= ReportColumns::TagsColumn || !HoldsTag(columns.text(rows, row, ReportColumns::TagsColumn), tags)))
        return false;
    // Payees are compared byte for byte, unlike tags.
    if (!payees.empty() &&
        std::find(payees.begin(), payees.end(), columns.text(rows, row, ReportColumns::PayeeColumn)) == payees.end())
        return false;
    if (minAmount || maxAmount) {
        // With a limit set, a row whose amount cannot be read as money is left out.
        const std::optional<Money> amount = columns.tryAmount(rows, row);
        if (!amount)
            return false;
        // The sign is dropped: with limits of 100 and 300, an amount of -250 passes and -350 does
        // not.
        const Money size = *amount < 0 ? -*amount : *amount;
        if ((minAmount && size < *minAmount) || (maxAmount && size > *maxAmount))
            return false;
    }
    // Only transfers are tested, so another row with a real amount of zero stays.
    if (noInnerTransfers && columns.text(rows, row, ReportColumns::CodeColumn) == "Transfer" &&
        amounts.at(row) == Money{0})
        return false;
    return true;
}

bool TagListHolds(std::string_view tagList, std::string_view tag)
{
    if (tag.empty())
        return tagList.empty();
    bool held = false;
    // The walk cannot be stopped early; once the tag is found, the remaining names are just not
    // compared.
    ForEachTag(tagList, [&](std::string_view name) { held = held || SameLetters(name, tag); });
    return held;
}

std::vector<std::string> PayeesOf(const RowSet& rows, const ReportColumns& columns)
{
    // The set holds views of the row texts, which saves a copy per row; InNameOrder copies each
    // distinct name into a string of its own.
    std::set<std::string_view> names;
    for (std::uint32_t row = 0; row < rows.rowCount(); ++row)
        if (const std::string_view payee = columns.text(rows, row, ReportColumns::PayeeColumn); !payee.empty())
            names.insert(payee);
    return InNameOrder(names);
}

std::vector<std::string> TagsOf(const RowSet& rows, const ReportColumns& columns)
{
    std::set<std::string_view> names;
    // Without the TAGS column the list is empty.
    if (columns.count() > ReportColumns::TagsColumn)
        for (std::uint32_t row = 0; row < rows.rowCount(); ++row)
            ForEachTag(columns.text(rows, row, ReportColumns::TagsColumn),
                       [&](std::string_view tag) { names.insert(tag); });
    return InNameOrder(names);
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
