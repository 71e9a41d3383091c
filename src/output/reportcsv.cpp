/*
 * Turns the report table into CSV text row by row, gathering the lines in one block that goes to
 * the device whenever it is full. With plain amounts, cells that hold money are rewritten as bare
 * numbers, and a currency column is added when the totals span several currencies. A refused write
 * ends the export at once.
 */
#include "output/reportcsv.h"

#include "output/csv.h"
#include "report/currencynotice.h"
#include "report/reporttable.h"
#include "report/rowcurrencies.h"
#include "text/moneytext.h"

#include <QIODevice>

#include <string_view>
#include <vector>

namespace quillet {

namespace {

// 65,536 bytes is a threshold and not a cap: a block is written after the line that reaches it, so
// the buffer reserves a quarter more, 81,920 in all.
constexpr std::size_t BlockBytes = 64 << 10;
constexpr const char* CurrencyTitle = "CURRENCY";

// A write that takes fewer bytes than the block holds counts as refused.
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
    // An added column is the last one; -1 matches no column.
    const int addedColumn = table.result() && table.result()->addedColumn() ? columns - 1 : -1;
    const int rows = table.rowCount();
    const ReportResult* result = table.result().get();
    const bool ownCurrencies = result && result->ownCurrencies();
    // Plain numbers lose their symbols: over several currencies a last column names each row's.
    const bool named =
        amounts == CsvAmounts::Plain && result && result->currencies() && result->currencyTotals().size() > 1;
    std::vector<std::string> names;
    if (named)
        for (std::uint32_t currency = 0; currency < result->currencies()->book().currencyCount(); ++currency)
            names.push_back(CurrencyName(result->currencies()->book().currency(currency)));
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns) + (named ? 1 : 0));
    // The cells only view their text, so the rewritten amounts need an owner that lasts until the
    // line is appended.
    std::vector<std::string> plain(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells[column] = table.cellText(row, column);
            if (amounts != CsvAmounts::Plain)
                continue;
            if (const std::optional<Money> amount = table.amount(row, column)) {
                // Each row in its own currency's digits when the table shows them so,
                // converted amounts in the base currency's, an added column in its own.
                plain[column] = ownCurrencies || column == table.convertedColumn() || column == addedColumn
                                    ? PlainMoneyText(table.format(row, column), *amount)
                                    : PlainMoneyText(*amount);
                cells[column] = plain[column];
            }
        }
        if (named) {
            // Table row 1 is result row 0. For the header the index wraps round to a huge number,
            // so row 0 has to be tested first. Rows past the result's own get an empty cell.
            const auto index = static_cast<std::size_t>(row - 1);
            cells.back() = row == 0                     ? std::string_view(CurrencyTitle)
                           : index < result->rowCount() ? std::string_view(names[result->currencyOf(index)])
                                                        : std::string_view();
        }
        AppendCommaText(block, cells);
        block += "\r\n";
        if (block.size() >= BlockBytes && !writeBlock(device, block))
            return;
    }
    // Writes the lines left over since the last full block.
    writeBlock(device, block);
}

} // namespace quillet
