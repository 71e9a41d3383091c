#include "spreadsheet/transactionssheet.h"

#include "output/fileerror.h"
#include "report/exchangerate.h"
#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"
#include "spreadsheet/sheettext.h"
#include "text/moneytext.h"
#include "text/utf8length.h"

#include <QStringList>

#include <cmath>
#include <cstring>
#include <optional>

namespace quillet {

namespace {

constexpr int DateColumn = ReportColumns::DateColumn;
constexpr int RealAmountColumn = ReportColumns::RealAmountColumn;
// How often a long sheet looks whether it is to stop.
constexpr int RowsBetweenStops = 4096;
constexpr const char* CurrencyTitle = "CURRENCY";
constexpr const char* UnnamedCurrency = "(no name)";
// Characters of a currency's name in its column; SUMIF's text may have no more than 255.
constexpr std::size_t LongestCurrencyLabel = 100;

// The stored date as a spreadsheet counts days; none for a text that is no
// date, and for days before March 1900, which spreadsheets count one day off.
std::optional<double> SheetDate(std::string_view text)
{
    const std::optional<CalendarDate> date = ParseStoredDate(text);
    if (!date)
        return std::nullopt;
    // The same day count that the About sheet uses, with no fraction, as a stored date has no
    // time.
    const DateValue day = EncodeDate(date->year, date->month, date->day);
    if (day < EncodeDate(1900, 3, 1))
        return std::nullopt;
    return day;
}

// Each currency's name in the CURRENCY column, as a cell holds it and short
// enough for a formula's text; names alike told apart, as SUMIF matches a
// name without regard to case, so that a total never takes another currency's rows.
std::vector<std::string> CurrencyLabels(const CurrencyBook& book)
{
    std::vector<std::string> labels;
    QStringList taken;
    std::string buffer;
    for (std::uint32_t currency = 0; currency < book.currencyCount(); ++currency) {
        std::string name = SheetText(book.currency(currency).name, buffer);
        std::size_t end = 0;
        for (std::size_t characters = 0; end < name.size() && characters < LongestCurrencyLabel; ++characters)
            end += Utf8FirstCharSize(std::string_view(name).substr(end));
        name.resize(end);
        if (name.empty())
            name = UnnamedCurrency;
        std::string label = name;
        for (int count = 2; taken.contains(QString::fromStdString(label), Qt::CaseInsensitive); ++count)
            label = name + " (" + std::to_string(count) + ")";
        taken << QString::fromStdString(label);
        labels.push_back(std::move(label));
    }
    return labels;
}

// A SUMIF criterion that matches the text itself: its wildcards escaped, and a
// text that begins as a comparison made an equality.
std::string ExactCriterion(std::string_view text)
{
    std::string criterion = std::string_view("=<>").find(text.front()) == std::string_view::npos ? "" : "=";
    for (const char mark : text) {
        if (mark == '*' || mark == '?' || mark == '~')
            criterion += '~';
        criterion += mark == '"' ? std::string("\"\"") : std::string(1, mark);
    }
    return '"' + criterion + '"';
}

// The look of amounts in each currency's money format, made when first asked for.
class CurrencyLooks
{
public:
    CurrencyLooks(Sheet& sheet, const ReportResult& result, bool bold)
        : m_sheet(sheet), m_result(result), m_bold(bold),
          m_looks(result.currencies() ? result.currencies()->book().currencyCount() : 0)
    {
    }

    CellFormat of(std::uint32_t currency)
    {
        CellFormat& look = m_looks[currency];
        if (!look)
            look = m_sheet.format(
                {.numberFormat = MoneyNumberFormat(m_result.currencyFormat(currency)), .bold = m_bold});
        return look;
    }

private:
    Sheet& m_sheet;
    const ReportResult& m_result;
    bool m_bold;
    std::vector<CellFormat> m_looks;
};

// The total of REAL AMOUNT on the rows from totalRow: one, or with labels one
// per currency of the result, each summing the rows of its label alone.
void WriteTotals(Sheet& sheet, const ReportResult& result, const std::vector<std::string>& labels,
                 int totalRow, int currencyColumn)
{
    const std::vector<CurrencyTotal>& currencyTotals = result.currencyTotals();
    const CellFormat bold = sheet.format({.bold = true});
    CurrencyLooks looks(sheet, result, true);
    const std::string amounts = CellRange(RealAmountColumn, 1, totalRow - 1);
    if (labels.empty()) {
        sheet.writeText(totalRow, DateColumn, "Total", bold);
        // One currency of its own: its total of the amounts as shown, which a
        // received amount may set apart from the result's, in its format.
        if (result.ownCurrencies() && currencyTotals.size() == 1) {
            const CurrencyTotal& sum = currencyTotals.front();
            sheet.writeFormula(totalRow, RealAmountColumn, "SUM(" + amounts + ")", MoneyNumber(sum.total),
                               looks.of(sum.currency));
            return;
        }
        sheet.writeFormula(totalRow, RealAmountColumn, "SUM(" + amounts + ")", MoneyNumber(result.total()),
                           sheet.format({.numberFormat = MoneyNumberFormat(result.format()), .bold = true}));
        return;
    }
    // With each amount in its own currency over several, the column after the table's.
    const std::string currencies = CellRange(currencyColumn, 1, totalRow - 1);
    for (std::size_t at = 0; at < currencyTotals.size(); ++at) {
        const CurrencyTotal& sum = currencyTotals[at];
        const int row = totalRow + static_cast<int>(at);
        const std::string& label = labels[sum.currency];
        sheet.writeText(row, DateColumn, "Total", bold);
        sheet.writeFormula(row, RealAmountColumn,
                           "SUMIF(" + currencies + "," + ExactCriterion(label) + "," + amounts + ")",
                           MoneyNumber(sum.total), looks.of(sum.currency));
        sheet.writeText(row, currencyColumn, label, bold);
    }
}

// The converted amounts' total under their column, the rate and its day beside each row.
class ConvertedColumns
{
public:
    static constexpr const char* RateTitle = "RATE";
    static constexpr const char* RateDayTitle = "RATE DATE";

    ConvertedColumns(Sheet& sheet, const ReportTable& table, int rateColumn)
        : m_sheet(sheet), m_table(table), m_conversion(*table.result()->conversion()),
          m_column(table.convertedColumn()), m_rateColumn(rateColumn),
          m_amount(sheet.format({.numberFormat = MoneyNumberFormat(m_conversion.format())})),
          m_date(sheet.format({.numberFormat = DateNumberFormat}))
    {
    }

    void widths(ColumnWidths& widths, int row) const
    {
        const std::optional<Money> amount = m_table.amount(row, m_column);
        if (!amount)
            return;
        widths.amount(m_column, *amount, m_conversion.format());
        widths.text(m_rateColumn, ExchangeRateText(rate(row).rate));
        widths.characters(m_rateColumn + 1, std::strlen(DateNumberFormat));
    }

    void write(int row) const
    {
        const std::optional<Money> amount = m_table.amount(row, m_column);
        if (!amount)
            return;
        m_sheet.writeMoney(row, m_column, *amount, m_amount);
        const RateBook::DayRate& used = rate(row);
        // The rate as a number to reckon with; the converted amounts were made from it exactly.
        m_sheet.writeNumber(row, m_rateColumn,
                            static_cast<double>(used.rate.units) / std::pow(10.0, used.rate.scale));
        if (used.historyDay && *used.historyDay >= EncodeDate(1900, 3, 1))
            m_sheet.writeNumber(row, m_rateColumn + 1, *used.historyDay, m_date);
    }

    void total(int totalRow, int lastRow, Money total) const
    {
        m_sheet.writeFormula(
            totalRow, m_column, "SUM(" + CellRange(m_column, 1, lastRow) + ")", MoneyNumber(total),
            m_sheet.format({.numberFormat = MoneyNumberFormat(m_conversion.format()), .bold = true}));
    }

private:
    const RateBook::DayRate& rate(int row) const
    {
        return m_conversion.rateOf(m_table.result()->rows()->order[static_cast<std::size_t>(row) - 1]);
    }

    Sheet& m_sheet;
    const ReportTable& m_table;
    const RowConversion& m_conversion;
    int m_column;
    int m_rateColumn;
    CellFormat m_amount;
    CellFormat m_date;
};

} // namespace

bool TransactionsSheet::write(Sheet& sheet, const std::atomic<bool>& stop) const
{
    const ReportResult& result = *m_table.result();
    const std::vector<CurrencyTotal>& currencyTotals = result.currencyTotals();
    // Each amount in its own currency: each row's in its currency's format and,
    // when the rows hold several, a CURRENCY column and a total for each.
    const bool own = result.ownCurrencies();
    const bool apart = own && currencyTotals.size() > 1;
    // The header, the table's rows, then the totals.
    const int rows = m_table.rowCount();
    const int totalRow = rows;
    const int totalRows = apart ? static_cast<int>(currencyTotals.size()) : 1;
    if (totalRow + totalRows > SheetRows)
        throw ESaveRefused("The report has " + std::to_string(rows - 1) + " rows, more than the " +
                           std::to_string(SheetRows - 1 - totalRows) +
                           " a workbook's sheet holds. Save it as CSV, or narrow it first.");
    const auto stopped = [&stop](int row) { return row % RowsBetweenStops == 0 && stop.load(); };
    const std::vector<std::string> labels =
        apart ? CurrencyLabels(result.currencies()->book()) : std::vector<std::string>{};

    // A column added after the table's comes last, after every other, in its own format.
    const AddedColumn* added = result.addedColumn();
    const int columns = m_table.columnCount() - (added ? 1 : 0);
    // Converted amounts bring the rate and its day after the table's columns.
    const int converted = m_table.convertedColumn();
    const int currencyColumn = converted >= 0 ? columns + 2 : columns;
    std::vector<std::string> titles;
    for (int column = 0; column < columns; ++column)
        titles.emplace_back(m_table.cellText(0, column));
    std::optional<ConvertedColumns> conversion;
    if (converted >= 0) {
        titles.push_back(ConvertedColumns::RateTitle);
        titles.push_back(ConvertedColumns::RateDayTitle);
        conversion.emplace(sheet, m_table, columns);
    }
    if (apart)
        titles.push_back(CurrencyTitle);
    const int addedColumn = static_cast<int>(titles.size());
    if (added)
        titles.push_back(added->title());
    ColumnWidths widths(static_cast<int>(titles.size()));
    widths.headers(titles);
    widths.characters(DateColumn, std::strlen(DateNumberFormat));
    for (int row = 1; row < rows; ++row) {
        if (stopped(row))
            return false;
        const std::size_t index = static_cast<std::size_t>(row) - 1;
        if (conversion)
            conversion->widths(widths, row);
        for (int column = 0; column < columns; ++column) {
            if (column == converted)
                continue;
            if (!ReportColumns::isAmount(column))
                widths.text(column, m_table.cellText(row, column));
            else if (const std::optional<Money> amount = m_table.amount(row, column); amount && own)
                widths.amount(column, *amount, result.formatFor(index));
            else if (amount)
                widths.amount(column, *amount);
        }
        if (apart)
            widths.text(currencyColumn, labels[result.currencyOf(index)]);
        if (const std::optional<Money> value = m_table.amount(row, columns))
            widths.amount(addedColumn, *value, added->format());
    }
    const Money total = result.total();
    if (own)
        for (const CurrencyTotal& sum : currencyTotals)
            widths.amount(RealAmountColumn, sum.total, result.currencyFormat(sum.currency));
    else
        widths.amount(RealAmountColumn, total);
    const TMoneyFormat& money = result.format();
    widths.apply(sheet, money);

    sheet.writeHeaderRow(titles, rows - 1);
    const CellFormat date = sheet.format({.numberFormat = DateNumberFormat});
    const CellFormat amount = sheet.format({.numberFormat = MoneyNumberFormat(money)});
    CurrencyLooks amounts(sheet, result, false);
    const CellFormat addedAmount = added ? sheet.format({MoneyNumberFormat(added->format())}) : nullptr;
    for (int row = 1; row < rows; ++row) {
        if (stopped(row))
            return false;
        const std::size_t index = static_cast<std::size_t>(row) - 1;
        if (conversion)
            conversion->write(row);
        for (int column = 0; column < columns; ++column) {
            if (column == converted)
                continue;
            if (ReportColumns::isAmount(column)) {
                if (const std::optional<Money> value = m_table.amount(row, column))
                    sheet.writeMoney(row, column, *value,
                                     own ? amounts.of(result.currencyOf(index)) : amount);
                continue;
            }
            const std::string_view text = m_table.cellText(row, column);
            const std::optional<double> day = column == DateColumn ? SheetDate(text) : std::nullopt;
            if (day)
                sheet.writeNumber(row, column, *day, date);
            else
                sheet.writeText(row, column, text);
        }
        if (apart)
            sheet.writeText(row, currencyColumn, labels[result.currencyOf(index)]);
        if (const std::optional<Money> value = m_table.amount(row, columns))
            sheet.writeMoney(row, addedColumn, *value, addedAmount);
    }
    // Rows are written in order: the converted total goes first in the first total row.
    if (conversion)
        conversion->total(totalRow, totalRow - 1, result.convertedTotal());
    WriteTotals(sheet, result, labels, totalRow, currencyColumn);
    return true;
}

} // namespace quillet
