#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class RealAmounts;
class ReportColumns;
class RowSet;
struct TMoneyFormat;

// The words of a typed search, folded (see FoldText). A row passes when every
// word occurs in some cell of it; no words let every row pass.
class RowSearch
{
public:
    explicit RowSearch(std::string_view text = {});

    bool isEmpty() const { return m_words.empty(); }
    const std::vector<std::string>& words() const { return m_words; }

    // 'foldedRow' is a row's folded cells, each ended by CellEnd.
    bool matches(std::string_view foldedRow) const;
    // True when every row this search passes also passes 'other': typing on
    // only narrows, so the next keystroke need look only at the last result.
    bool narrows(const RowSearch& other) const;

    static constexpr char CellEnd = '\x1f';

private:
    std::string m_folded;
    std::vector<std::string> m_words;
};

// Every result row's cells as the table shows them, folded once and kept in
// blocks, so that a keystroke searches plain bytes.
class SearchIndex
{
public:
    // What the index is made from: the rows, how their columns and amounts read,
    // and the money settings to write the amounts with.
    struct Source
    {
        const RowSet& rows;
        const ReportColumns& columns;
        const RealAmounts& realAmounts;
        const TMoneyFormat& format;
    };

    // Stops early, leaving an index of no use, once cancelled is set.
    SearchIndex(const Source& source, const std::atomic<bool>& cancelled);

    std::string_view row(std::size_t row) const;

private:
    // Rows firstRow onward, folded into one block, each row ended at its rowEnds entry.
    struct Part
    {
        std::size_t firstRow = 0;
        std::string text;
        std::vector<std::size_t> rowEnds;
    };
    static void foldRows(Part& part, const Source& source, std::size_t end,
                         const std::atomic<bool>& cancelled);

    std::vector<Part> m_parts;
};

} // namespace quillet
