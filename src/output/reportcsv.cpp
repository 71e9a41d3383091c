#include "output/reportcsv.h"

#include "output/csv.h"
#include "report/reporttable.h"
#include "text/moneytext.h"

#include <QIODevice>

#include <array>
#include <string_view>

namespace quillet {

namespace {

constexpr std::size_t BlockBytes = 1 << 20;

bool writeBlock(QIODevice& device, std::string& block)
{
    const qint64 size = static_cast<qint64>(block.size());
    const bool written = device.write(block.data(), size) == size;
    block.clear();
    return written;
}

} // namespace

void WriteReportCsv(const ReportTable& table, CsvAmounts amounts, QIODevice& device)
{
    std::string block;
    block.reserve(BlockBytes + BlockBytes / 4);
    const int columns = table.columnCount();
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns));
    std::vector<std::string> plain(static_cast<std::size_t>(columns));
    const int rows = table.rowCount();
    const bool ownCurrencies = table.result() && table.result()->ownCurrencies();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells[column] = table.cellText(row, column);
            if (amounts != CsvAmounts::Plain)
                continue;
            if (const std::optional<Money> amount = table.amount(row, column)) {
                // Each row in its own currency's digits when the table shows them so; an
                // added column always in its own.
                plain[column] = ownCurrencies || column >= ReportTable::ColumnCount
                                    ? PlainMoneyText(table.format(row, column), *amount)
                                    : PlainMoneyText(*amount);
                cells[column] = plain[column];
            }
        }
        AppendCommaText(block, cells);
        block += "\r\n";
        if (block.size() >= BlockBytes && !writeBlock(device, block))
            return;
    }
    writeBlock(device, block);
}

} // namespace quillet
