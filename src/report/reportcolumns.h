#pragma once

#include "text/money.h"

#include <array>
#include <optional>
#include <string_view>

namespace quillet {

class RowSet;

// The report table's ten columns over the result rows: which result column
// each one shows and how its two amounts are read.
class ReportColumns
{
public:
    static constexpr int Count = 10;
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
    static const std::array<std::string_view, Count> HeaderTexts;

    static constexpr bool IsAmount(int column)
    {
        return column == AmountColumn || column == RealAmountColumn;
    }

    // Throws std::runtime_error when the result lacks one of the columns.
    explicit ReportColumns(const RowSet& rows);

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
    std::array<int, Count> m_sources{};
};

} // namespace quillet
