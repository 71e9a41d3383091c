#pragma once

#include "text/money.h"

#include <array>
#include <optional>
#include <string_view>

namespace quillet {

class RowSet;

// The report table's columns over the result rows: which result column each
// one shows and how its two amounts are read. The ten columns of every report,
// then TAGS where the rows carry tags.
class ReportColumns
{
public:
    static constexpr int Count = 10;
    static constexpr int MaxCount = Count + 1;
    static constexpr int DateColumn = 0;
    static constexpr int AmountColumn = 1;
    static constexpr int RealAmountColumn = 2;
    static constexpr int FromAccountColumn = 3;
    static constexpr int ToAccountColumn = 4;
    static constexpr int PayeeColumn = 5;
    static constexpr int CodeColumn = 6;
    static constexpr int CategoryColumn = 7;
    static constexpr int SubCategoryColumn = 8;
    static constexpr int NotesColumn = 9;
    static constexpr int TagsColumn = 10;
    static const std::array<std::string_view, Count> HeaderTexts;
    // The header of any column, TAGS included.
    static std::string_view headerText(int column);

    static constexpr bool isAmount(int column)
    {
        return column == AmountColumn || column == RealAmountColumn;
    }

    // Throws std::runtime_error when the result lacks one of the columns.
    explicit ReportColumns(const RowSet& rows);

    // The columns of these rows: Count, or MaxCount with tags.
    int count() const { return m_count; }
    int source(int column) const { return m_sources[column]; }
    std::string_view text(const RowSet& rows, std::size_t row, int column) const;

    // The entered amount as stored (MoneyFromField): a text that is no number
    // reads as 0, a number without a Money value throws EConvertError.
    Money amount(const RowSet& rows, std::size_t row) const;
    std::optional<Money> tryAmount(const RowSet& rows, std::size_t row) const;
    // The signed amount; the engine writes it with "." whatever the DecimalMark.
    // Throws EConvertError for a text that does not read as money.
    Money realAmount(const RowSet& rows, std::size_t row) const;

private:
    std::array<int, MaxCount> m_sources{};
    int m_count = Count;
};

} // namespace quillet
