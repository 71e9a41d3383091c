#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

class RealAmounts;
class ReportColumns;
class RowCurrencies;
class RowSearch;
class RowSet;
struct TMoneyFormat;

// Finds the rows a search passes with no folded copy of the rows. Most cells
// are kept as numbers of texts pooled per column, so each distinct pooled text
// is folded once per result and tested once per keystroke, and a row only
// looks its numbers up. Amounts are written and folded only for a word whose
// characters can all occur in a money text; other cells are folded as met.
class PooledSearch
{
public:
    // What a search reads: the rows, how their columns and amounts read, and
    // the money settings the table writes the amounts with; with ownCurrencies
    // each row's amounts as shown in its own currency and that currency's format.
    struct Source
    {
        const RowSet& rows;
        const ReportColumns& columns;
        const RealAmounts& realAmounts;
        const TMoneyFormat& format;
        const RowCurrencies* ownCurrencies = nullptr;
    };

    // Folds the pooled texts of the rows, which must not change afterwards.
    explicit PooledSearch(const RowSet& rows);

    // The rows of from in which every word of search occurs in some cell as
    // the table shows it, folded; in the order of from.
    std::vector<std::uint32_t> matches(const Source& source, const RowSearch& search,
                                       const std::vector<std::uint32_t>& from) const;

private:
    struct Scan;

    // The folded pooled texts: by store, result column and pool number.
    std::vector<std::vector<std::vector<std::string>>> m_folded;
};

} // namespace quillet
