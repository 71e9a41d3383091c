#include "report/roworder.h"

#include "db/memoryblock.h"
#include "db/rowset.h"
#include "db/rowstore.h"
#include "report/parallelparts.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowcurrencies.h"
#include "text/moneytext.h"
#include "text/nameorder.h"
#include "text/utf8.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace quillet {

namespace {

// Distinct texts collated per part; fewer are keyed and sorted on one thread.
constexpr std::size_t TextsPerThread = 8'192;

// The numbers of the texts in collation order. Each text is keyed once, in as
// many parts as there are cores, each part with a NameOrder of its own and
// sorted by itself; the sorted parts are merged.
std::vector<std::uint32_t> CollationOrder(const std::vector<std::string_view>& texts,
                                          std::vector<std::optional<QCollatorSortKey>>& sortKeys)
{
    sortKeys.resize(texts.size());
    std::vector<std::uint32_t> sorted(texts.size());
    std::iota(sorted.begin(), sorted.end(), 0u);
    const auto less = [&](std::uint32_t a, std::uint32_t b) {
        return sortKeys[a]->compare(*sortKeys[b]) < 0;
    };
    const std::size_t parts = PartCount(texts.size(), TextsPerThread);
    const auto bound = [&](std::size_t part) { return texts.size() * part / parts; };
    RunInParts(parts, [&](std::size_t part) {
        const NameOrder order;
        for (std::size_t i = bound(part); i < bound(part + 1); ++i)
            sortKeys[i].emplace(order.sortKey(ToQString(texts[i])));
        std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(bound(part)),
                  sorted.begin() + static_cast<std::ptrdiff_t>(bound(part + 1)), less);
    });
    for (std::size_t part = 1; part < parts; ++part)
        std::inplace_merge(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(bound(part)),
                           sorted.begin() + static_cast<std::ptrdiff_t>(bound(part + 1)), less);
    return sorted;
}

// Ranks of the distinct texts of a column: payees, accounts and categories
// repeat, so each distinct text is collated once.
std::vector<std::int64_t> TextRanks(const RowSet& rows, const ReportColumns& columns, int column,
                                    bool byCollation)
{
    std::unordered_map<std::string_view, std::uint32_t> distinct;
    std::vector<std::string_view> texts;
    // Rows come in date order, so a text often repeats the row before's (an empty note).
    std::string_view lastText;
    std::uint32_t lastNumber = UINT32_MAX;
    const auto numberOf = [&](std::string_view text) {
        if (lastNumber != UINT32_MAX && text == lastText)
            return lastNumber;
        const auto [it, added] = distinct.try_emplace(text, static_cast<std::uint32_t>(texts.size()));
        if (added)
            texts.push_back(text);
        lastText = text;
        lastNumber = it->second;
        return lastNumber;
    };
    // Each row's text number first, turned into its rank in place at the end. A
    // pooled text is looked up once per store, not once per row.
    std::vector<std::int64_t> keys;
    ResizeLarge(keys, rows.rowCount());
    const auto resultColumn = static_cast<std::size_t>(columns.source(column));
    constexpr std::uint32_t Unnumbered = UINT32_MAX;
    std::size_t row = 0;
    for (std::size_t index = 0; index < rows.storeCount(); ++index) {
        const RowStore& store = rows.store(index);
        const TextPool& pool = store.pool(resultColumn);
        std::vector<std::uint32_t> pooledNumbers(pool.size(), Unnumbered);
        for (std::size_t storeRow = 0; storeRow < store.rowCount(); ++storeRow, ++row) {
            const RowStore::StoredCell cell = store.cell(storeRow, resultColumn);
            if (!cell.pooled) {
                keys[row] = numberOf(cell.text);
                continue;
            }
            std::uint32_t& number = pooledNumbers[cell.poolNumber];
            if (number == Unnumbered)
                number = numberOf(pool.text(cell.poolNumber));
            keys[row] = number;
        }
    }

    std::vector<std::optional<QCollatorSortKey>> sortKeys;
    const auto compare = [&](std::uint32_t a, std::uint32_t b) {
        return byCollation ? sortKeys[a]->compare(*sortKeys[b]) : texts[a].compare(texts[b]);
    };
    std::vector<std::uint32_t> sorted;
    if (byCollation) {
        sorted = CollationOrder(texts, sortKeys);
    } else {
        sorted.resize(texts.size());
        std::iota(sorted.begin(), sorted.end(), 0u);
        std::sort(sorted.begin(), sorted.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; });
    }

    // Texts that collate equal share a rank, so their rows keep their order.
    std::vector<std::int64_t> rankOfText(texts.size());
    std::int64_t rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && compare(sorted[i - 1], sorted[i]) != 0)
            ++rank;
        rankOfText[sorted[i]] = rank;
    }

    for (std::int64_t& key : keys)
        key = rankOfText[static_cast<std::size_t>(key)];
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
                                   const RealAmounts& realAmounts, int column,
                                   const RowCurrencies* ownCurrencies)
{
    if (ReportColumns::isAmount(column)) {
        std::vector<std::int64_t> keys;
        ResizeLarge(keys, rows.rowCount());
        // An amount without a Money value sorts as the lowest; the view puts its row last anyway.
        constexpr std::int64_t Unread = std::numeric_limits<std::int64_t>::min();
        for (std::size_t row = 0; row < keys.size(); ++row) {
            // As the column shows it: amounts that read the same keep their order.
            const auto number = static_cast<std::uint32_t>(row);
            const std::optional<Money> amount =
                column == ReportColumns::AmountColumn ? columns.tryAmount(rows, row) : realAmounts.at(number);
            if (!amount) {
                keys[row] = Unread;
            } else if (!ownCurrencies) {
                keys[row] = ShownMoneySteps(*amount);
            } else {
                const RowCurrencies::Received* received = ownCurrencies->received(number);
                keys[row] = ShownMoneySteps(ownCurrencies->format(ownCurrencies->shownCurrency(number)),
                                            received ? received->amount : *amount);
            }
        }
        return keys;
    }
    // Stored dates are yyyy-mm-dd texts, in date order byte for byte.
    return TextRanks(rows, columns, column, column != ReportColumns::DateColumn);
}

void GroupByCurrency(std::vector<std::uint32_t>& rows, const RowCurrencies& ownCurrencies)
{
    // A counting sort by currency: stable, and a book has few currencies.
    const std::size_t count = ownCurrencies.book().currencyCount();
    std::vector<std::size_t> starts(count + 1, 0);
    for (const std::uint32_t row : rows)
        ++starts[ownCurrencies.shownCurrency(row) + 1];
    for (std::size_t currency = 1; currency < starts.size(); ++currency)
        starts[currency] += starts[currency - 1];
    std::vector<std::uint32_t> grouped(rows.size());
    for (const std::uint32_t row : rows)
        grouped[starts[ownCurrencies.shownCurrency(row)]++] = row;
    rows.swap(grouped);
}

void OrderRows(std::vector<std::uint32_t>& rows, const std::vector<std::int64_t>& keys, bool descending)
{
    if (rows.size() < 2)
        return;
    std::int64_t lowest = keys[rows[0]], highest = lowest;
    for (const std::uint32_t row : rows) {
        lowest = std::min(lowest, keys[row]);
        highest = std::max(highest, keys[row]);
    }
    const auto distanceOf = [&](std::int64_t key) {
        return descending ? static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(key)
                          : static_cast<std::uint64_t>(key) - static_cast<std::uint64_t>(lowest);
    };
    // The statement rounds REAL AMOUNT to whole hundredths: counted in hundredths,
    // most spans too wide to be sorted by digits are narrow enough.
    constexpr std::uint64_t Hundredth = 100;
    const std::uint64_t span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest);
    const bool inHundredths =
        span > UINT32_MAX && std::all_of(rows.begin(), rows.end(), [&](std::uint32_t row) {
            return distanceOf(keys[row]) % Hundredth == 0;
        });
    const std::uint64_t steps = inHundredths ? span / Hundredth : span;
    if (steps > UINT32_MAX) {
        std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
            return descending ? keys[a] > keys[b] : keys[a] < keys[b];
        });
        return;
    }
    // Each key's distance from the first key in order, beside its row in one
    // word, sorted by a least-significant-digit radix sort: stable by nature,
    // and as many passes as the distances have digits.
    std::vector<std::uint64_t> keyed, sorted;
    ResizeLarge(keyed, rows.size());
    ResizeLarge(sorted, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::uint64_t distance = distanceOf(keys[rows[i]]);
        keyed[i] = (inHundredths ? distance / Hundredth : distance) << 32 | rows[i];
    }
    constexpr int DigitBits = 11;
    constexpr std::uint64_t DigitMask = (1u << DigitBits) - 1;
    for (int shift = 0; shift < 32 && (steps >> shift) != 0; shift += DigitBits) {
        std::vector<std::size_t> starts(DigitMask + 2, 0);
        for (const std::uint64_t entry : keyed)
            ++starts[((entry >> (32 + shift)) & DigitMask) + 1];
        for (std::size_t digit = 1; digit < starts.size(); ++digit)
            starts[digit] += starts[digit - 1];
        for (const std::uint64_t entry : keyed)
            sorted[starts[(entry >> (32 + shift)) & DigitMask]++] = entry;
        keyed.swap(sorted);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::uint32_t>(keyed[i]);
}

} // namespace quillet
