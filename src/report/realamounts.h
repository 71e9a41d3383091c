#pragma once

#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class ReportColumns;
class RowSet;

// The REALAMOUNT of every result row, read once in result order, and whether
// its TRANSAMOUNT has a Money value. A sort, search or filter change then picks
// amounts out by row instead of reading their texts again in a scattered order.
// The reading depends on the decimal mark, so the amounts belong to the mark
// they were read under.
class RealAmounts
{
public:
    // Reads every row under MoneyFormat.DecimalMark.
    RealAmounts(const RowSet& rows, const ReportColumns& columns);

    bool readUnder(const std::string& decimalMark) const { return decimalMark == m_decimalMark; }
    // Empty for a text that does not read as money.
    std::optional<Money> at(std::uint32_t row) const
    {
        return m_unread[row] ? std::nullopt : std::optional<Money>(m_values[row]);
    }
    // Whether the row's text reads as money, without touching the amounts.
    bool isRead(std::uint32_t row) const { return !m_unread[row]; }
    // Whether the row's TRANSAMOUNT has a Money value (ReportColumns::tryAmount):
    // a number beyond the Money range, infinite or NaN has none.
    bool amountRead(std::uint32_t row) const { return !m_amountUnread[row]; }
    // Whether both amounts of the row read, so that a fill can read past it.
    bool rowRead(std::uint32_t row) const { return isRead(row) && amountRead(row); }
    bool everyRowRead() const { return m_everyRowRead; }

private:
    std::string m_decimalMark;
    std::vector<Money> m_values;
    std::vector<bool> m_unread;
    std::vector<bool> m_amountUnread;
    bool m_everyRowRead = true;
};

} // namespace quillet
