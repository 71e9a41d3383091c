#pragma once

#include "output/printrows.h"
#include "support/moneyformatguard.h"
#include "text/money.h"

#include <array>
#include <string>
#include <vector>

namespace quillet::test {

// Report rows given cell by cell, in PrintColumn order.
using PrintRow = std::array<std::string, PrintColumnCount>;

class TableRows : public PrintRows
{
public:
    explicit TableRows(std::vector<PrintRow> rows) : m_rows(std::move(rows)) {}
    std::size_t rowCount() const override { return m_rows.size(); }
    std::string_view cell(std::size_t row, PrintColumn column) const override
    {
        return m_rows[row][static_cast<std::size_t>(column)];
    }

private:
    std::vector<PrintRow> m_rows;
};

// n plain rows: row i pays i + 1 from Checking.
inline std::vector<PrintRow> NumberedRows(int n)
{
    std::vector<PrintRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({"2024-01-15", std::to_string(i + 1), "Withdrawal", "Checking", "",
                        "Payee " + std::to_string(i), "Food", "Groceries", ""});
    return rows;
}

// US text settings for the life of a test; the previous ones come back after it.
class UsMoneyFormat : public MoneyFormatGuard
{
public:
    UsMoneyFormat() : MoneyFormatGuard(format()) {}

private:
    static TMoneyFormat format()
    {
        TMoneyFormat us = DollarFormat();
        us.ShortDatePicture = "M/d/yyyy";
        us.LongTimePicture = "h:mm:ss AMPM";
        us.AmText = "AM";
        us.PmText = "PM";
        return us;
    }
};

} // namespace quillet::test
