#pragma once

namespace quillet {

// How the amount columns of an export are written.
enum class CsvAmounts {
    // As the table shows them: symbol, group marks and all.
    AsShown,
    // As numbers a spreadsheet reads: -1234.50.
    Plain,
};

inline CsvAmounts CsvAmountsOf(bool plainNumbers)
{
    return plainNumbers ? CsvAmounts::Plain : CsvAmounts::AsShown;
}

} // namespace quillet
