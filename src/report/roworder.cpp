#include "report/roworder.h"

#include "db/rowset.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "text/utf8.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace quillet {

namespace {

// Ranks of the distinct texts of a column: payees, accounts and categories
// repeat, so each distinct text is collated once.
std::vector<std::int64_t> TextRanks(const RowSet& rows, const ReportColumns& columns, int column,
                                    bool byCollation)
{
    std::unordered_map<std::string_view, std::uint32_t> distinct;
    std::vector<std::uint32_t> textOfRow(rows.rowCount());
    std::vector<std::string_view> texts;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::string_view text = columns.text(rows, row, column);
        const auto [it, added] = distinct.try_emplace(text, static_cast<std::uint32_t>(texts.size()));
        if (added)
            texts.push_back(text);
        textOfRow[row] = it->second;
    }

    std::vector<QCollatorSortKey> sortKeys;
    if (byCollation) {
        QCollator collator;
        sortKeys.reserve(texts.size());
        for (const std::string_view text : texts)
            sortKeys.push_back(collator.sortKey(ToQString(text)));
    }
    const auto compare = [&](std::uint32_t a, std::uint32_t b) {
        return byCollation ? sortKeys[a].compare(sortKeys[b]) : texts[a].compare(texts[b]);
    };

    std::vector<std::uint32_t> sorted(texts.size());
    for (std::uint32_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    std::sort(sorted.begin(), sorted.end(),
              [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; });

    // Texts that collate equal share a rank, so their rows keep their order.
    std::vector<std::int64_t> rankOfText(texts.size());
    std::int64_t rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && compare(sorted[i - 1], sorted[i]) != 0)
            ++rank;
        rankOfText[sorted[i]] = rank;
    }

    std::vector<std::int64_t> keys(rows.rowCount());
    for (std::size_t row = 0; row < keys.size(); ++row)
        keys[row] = rankOfText[textOfRow[row]];
    return keys;
}

} // namespace

RowOrder RowOrder::clicked(int clickedColumn) const
{
    if (clickedColumn == column)
        return {column, !descending};
    return {clickedColumn, false};
}

std::vector<std::int64_t> SortKeys(const RowSet& rows, const ReportColumns& columns,
                                   const RealAmounts& realAmounts, int column)
{
    if (column == ReportColumns::AmountColumn || column == ReportColumns::RealAmountColumn) {
        std::vector<std::int64_t> keys(rows.rowCount());
        for (std::size_t row = 0; row < keys.size(); ++row) {
            if (column == ReportColumns::AmountColumn) {
                keys[row] = columns.amount(rows, row);
            } else {
                // A text that is no amount goes first; the table refuses it anyway.
                keys[row] = realAmounts.at(static_cast<std::uint32_t>(row))
                                .value_or(std::numeric_limits<std::int64_t>::min());
            }
        }
        return keys;
    }
    // Stored dates are yyyy-mm-dd texts, in date order byte for byte.
    return TextRanks(rows, columns, column, column != ReportColumns::DateColumn);
}

void OrderRows(std::vector<std::uint32_t>& rows, const std::vector<std::int64_t>& keys, bool descending)
{
    // Each key beside its row, so the sort reads memory in order instead of
    // looking up a key somewhere in the result for every comparison.
    std::vector<std::pair<std::int64_t, std::uint32_t>> keyed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keyed[i] = {keys[rows[i]], rows[i]};
    if (descending)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

} // namespace quillet
