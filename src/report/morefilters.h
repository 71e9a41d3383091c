#pragma once

#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class RealAmounts;
class ReportColumns;
class RowSet;

// The filters beyond the types and the category: tags, payees, a range of
// amounts and transfers within the report's accounts. They keep rows on top of
// the filter, as the search does, and stay across runs until cleared.
struct MoreFilters
{
    // Rows holding any of these tags (letter case aside); none keeps every row.
    std::vector<std::string> tags = {};
    // Rows of any of these payees, as stored; none keeps every row.
    std::vector<std::string> payees = {};
    // On the size of the AMOUNT, both ends included.
    std::optional<Money> minAmount = std::nullopt;
    std::optional<Money> maxAmount = std::nullopt;
    // Leaves out transfers whose both sides are the report's accounts (REAL AMOUNT 0).
    bool noInnerTransfers = false;

    bool empty() const
    {
        return tags.empty() && payees.empty() && !minAmount && !maxAmount && !noInnerTransfers;
    }
    bool matches(const RowSet& rows, const ReportColumns& columns, const RealAmounts& amounts,
                 std::uint32_t row) const;
    // In words, for the status bar and the pages: "Tag: tax · Payee: Corner Shop · Amount 100.00 or more".
    std::string description() const;

    friend bool operator==(const MoreFilters&, const MoreFilters&) = default;
};

// What the group of the rows without a tag is called.
inline constexpr const char* EmptyTagName = "(no tag)";

// Calls take(tag) for each name of a TAGS cell, in its order.
template <typename Take> void ForEachTag(std::string_view tagList, Take take)
{
    constexpr std::string_view separator = ", ";
    while (!tagList.empty()) {
        const std::size_t end = tagList.find(separator);
        take(tagList.substr(0, end));
        if (end == std::string_view::npos)
            break;
        tagList.remove_prefix(end + separator.size());
    }
}

// Whether a TAGS cell holds the tag, letter case aside; the empty name stands for a cell without tags.
bool TagListHolds(std::string_view tagList, std::string_view tag);

// The payees and the tags the rows hold, each once, in the one order of names (NameOrder).
std::vector<std::string> PayeesOf(const RowSet& rows, const ReportColumns& columns);
std::vector<std::string> TagsOf(const RowSet& rows, const ReportColumns& columns);

} // namespace quillet
