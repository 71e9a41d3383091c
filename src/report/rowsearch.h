#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class ReportColumns;
class RowSet;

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

// Every result row's cells as the table shows them, folded once and kept in one
// block, so that a keystroke searches plain bytes.
class SearchIndex
{
public:
    SearchIndex(const RowSet& rows, const ReportColumns& columns);

    std::string_view row(std::size_t row) const;

private:
    // Rows firstRow onward, folded into one block, each row ended at its rowEnds entry.
    struct Part
    {
        std::size_t firstRow = 0;
        std::string text;
        std::vector<std::size_t> rowEnds;
    };
    static void foldRows(Part& part, const RowSet& rows, const ReportColumns& columns, std::size_t end);

    std::vector<Part> m_parts;
};

} // namespace quillet
