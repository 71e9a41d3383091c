/*
 * Sorts a report's rows into lines and periods, and tells for a cell of the resulting grid what it
 * shows, how it is labelled and which rows lie behind it. OverTimeBuilder fills the grid in a
 * fixed order: it finds the line and period of each row, orders the lines, then adds the amounts.
 * BuildBalanceOverTime fills the same kind of grid from balances worked out beforehand. A grid
 * holds sums or balances, not both, in flat tables of line by period, with a total row for each
 * currency block after the last line.
 */
#include "overtime/overtimegrid.h"

#include "report/categorytree.h"
#include "report/groupfigures.h"
#include "report/morefilters.h"
#include "report/reportcolumns.h"
#include "report/reportresult.h"
#include "text/moneytext.h"
#include "text/nameorder.h"
#include "text/utf8.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace quillet {

namespace {

constexpr std::string_view MalformedDateText = "A transaction's date is not written as yyyy-mm-dd";

// Period numbers in this code count the periods since year 0; this factor turns years into such a
// count and back, so it must divide 12 evenly.
int PeriodsPerYear(OverTimePeriod period)
{
    switch (period) {
    case OverTimePeriod::Month:
        return 12;
    case OverTimePeriod::Quarter:
        return 4;
    case OverTimePeriod::Year:
        return 1;
    }
    return 1;
}

// Months, quarters or years since year 0 of a stored date; empty for a text
// that does not start with yyyy-mm.
std::optional<int> PeriodOf(std::string_view date, OverTimePeriod period)
{
    const auto digit = [&](std::size_t at) { return date[at] >= '0' && date[at] <= '9'; };
    // The length is tested first, since the other tests read up to position 6. The day is not
    // looked at.
    if (date.size() < 7 || date[4] != '-' || !digit(0) || !digit(1) || !digit(2) || !digit(3) || !digit(5) ||
        !digit(6))
        return std::nullopt;
    const int year = (date[0] - '0') * 1000 + (date[1] - '0') * 100 + (date[2] - '0') * 10 + (date[3] - '0');
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    // A month of 13 would otherwise be counted as January of the next year.
    if (month < 1 || month > 12)
        return std::nullopt;
    // Multiplying before dividing keeps the quarter: 2024-05 gives 2024 * 4 + 4 * 4 / 12 = 8097,
    // the second quarter of 2024, and by months 2024 * 12 + 4 = 24292.
    return year * PeriodsPerYear(period) + (month - 1) * PeriodsPerYear(period) / 12;
}

// Numbers periods exactly as PeriodOf does, so that the report's own dates and the rows' dates can
// be compared and subtracted.
int PeriodOfDate(DateValue date, OverTimePeriod period)
{
    const CalendarDate day = DecodeDate(date);
    return day.year * PeriodsPerYear(period) + (day.month - 1) * PeriodsPerYear(period) / 12;
}

int ColumnOf(OverTimeRows rows)
{
    switch (rows) {
    case OverTimeRows::Category:
        return ReportColumns::CategoryColumn;
    case OverTimeRows::Payee:
        return ReportColumns::PayeeColumn;
    case OverTimeRows::Account:
        return ReportColumns::FromAccountColumn;
    case OverTimeRows::Type:
        return ReportColumns::CodeColumn;
    case OverTimeRows::Tag:
        return ReportColumns::TagsColumn;
    }
    return ReportColumns::CategoryColumn;
}

// What a line without a name shows. The stored name stays empty, because narrowing has to match
// the cells of the rows and not this wording.
std::string EmptyLineText(OverTimeRows rows, bool subLine)
{
    if (rows == OverTimeRows::Tag)
        return EmptyTagName;
    return EmptyGroupNameOf(subLine ? ReportColumns::SubCategoryColumn : ColumnOf(rows));
}

// The number with leading zeros up to width digits.
std::string Digits(int number, std::size_t width)
{
    std::string text = std::to_string(number);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Half away from zero.
Money DividedRounded(Money total, int count)
{
    // Division truncates toward zero and the remainder takes the sign of the total: -7 over 2
    // gives -3 and -1, and the half moves it on to -4. The count must be above zero.
    const Money quotient = total / count;
    const Money rest = total % count;
    if (2 * (rest < 0 ? -rest : rest) >= count)
        return quotient + (total < 0 ? -1 : 1);
    return quotient;
}

// Key of a top line: a name within a block, the block written as a negative parent. The name is
// only a view, so the text it points to must outlive the map.
struct SubKey
{
    int parent;
    std::string_view name;
    bool operator==(const SubKey&) const = default;
};

struct SubKeyHash
{
    std::size_t operator()(const SubKey& key) const
    {
        return std::hash<std::string_view>()(key.name) * 31 + static_cast<std::size_t>(key.parent);
    }
};

// The line of a text found before, by where the text lies and under which
// parent. A column's texts that repeat are kept once, so most rows find their
// line here without hashing and comparing the text; a column whose texts do not
// repeat stops adding here once it has many.
class LinesByAddress
{
public:
    std::optional<int> find(int parent, std::string_view text) const
    {
        const auto seen = m_lines.find({parent, text.data()});
        // Two texts can start at the same address and differ in length, as a list of tags and its
        // first tag would, so the size has to agree too.
        if (seen == m_lines.end() || seen->second.size != text.size())
            return std::nullopt;
        return seen->second.line;
    }

    // Once full it also stops replacing entries; the rows still get the right line, through the
    // slower lookup in topLine.
    void add(int parent, std::string_view text, int line)
    {
        if (m_lines.size() < MostAddresses)
            m_lines[{parent, text.data()}] = {text.size(), line};
    }

private:
    static constexpr std::size_t MostAddresses = 4096;
    using Key = std::pair<int, const char*>;
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<const char*>()(key.second) ^ static_cast<std::size_t>(key.first);
        }
    };
    struct Seen
    {
        std::size_t size;
        int line;
    };
    std::unordered_map<Key, Seen, KeyHash> m_lines;
};

} // namespace

std::string OverTimeRowsName(OverTimeRows rows)
{
    switch (rows) {
    case OverTimeRows::Category:
        return "Category";
    case OverTimeRows::Payee:
        return "Payee";
    case OverTimeRows::Account:
        return "Account";
    case OverTimeRows::Type:
        return "Transaction type";
    case OverTimeRows::Tag:
        return "Tag";
    }
    return {};
}

std::string OverTimePeriodName(OverTimePeriod period)
{
    switch (period) {
    case OverTimePeriod::Month:
        return "Month";
    case OverTimePeriod::Quarter:
        return "Quarter";
    case OverTimePeriod::Year:
        return "Year";
    }
    return {};
}

// Each name has to start with a capital from A to Z, since narrowing lowers that first letter by
// arithmetic for its label.
std::string OverTimeFigureName(OverTimeFigure figure)
{
    switch (figure) {
    case OverTimeFigure::Net:
        return "Net";
    case OverTimeFigure::MoneyIn:
        return "Money in";
    case OverTimeFigure::MoneyOut:
        return "Money out";
    case OverTimeFigure::BalanceAtEnd:
        return "Balance at the end";
    }
    return {};
}

bool OverTimeFigureOffered(OverTimeFigure figure, OverTimeRows rows)
{
    return figure != OverTimeFigure::BalanceAtEnd || rows == OverTimeRows::Account;
}

namespace {

// The choice of that name, or the first for an empty name; false when none has it.
template <typename Choice, std::size_t Count>
bool TakeNamed(const std::array<Choice, Count>& choices, std::string (*nameOf)(Choice),
               const std::string& name, Choice& chosen)
{
    for (const Choice choice : choices)
        if (name.empty() ? choice == choices.front() : nameOf(choice) == name) {
            chosen = choice;
            return true;
        }
    return false;
}

} // namespace

std::optional<OverTimeOptions> OverTimeOptionsNamed(const std::string& rows, const std::string& period,
                                                    const std::string& figure)
{
    // An empty name picks the first choice of its list, so three empty names give a full set of
    // options. One unknown name makes the whole answer empty.
    OverTimeOptions options;
    if (TakeNamed(OverTimeRowsChoices, OverTimeRowsName, rows, options.rows) &&
        TakeNamed(OverTimePeriodChoices, OverTimePeriodName, period, options.period) &&
        TakeNamed(OverTimeFigureChoices, OverTimeFigureName, figure, options.figure))
        return options;
    return std::nullopt;
}

std::string OverTimeGrid::lineText(int index) const
{
    if (isTotal(index))
        return "Total";
    const OverTimeLine& shown = line(index);
    if (shown.heading)
        return shown.name.empty() ? EmptyCurrencyName() : shown.name;
    return shown.name.empty() ? EmptyLineText(m_rows, shown.parent >= 0) : shown.name;
}

std::vector<int> OverTimeGrid::withTotals(const std::vector<int>& lines) const
{
    std::vector<int> ordered;
    ordered.reserve(lines.size() + m_blocks.size());
    auto next = lines.begin();
    for (int block = 0; block < static_cast<int>(m_blocks.size()); ++block) {
        for (; next != lines.end() && blockOf(*next) == block; ++next)
            ordered.push_back(*next);
        ordered.push_back(blockTotalLine(block));
    }
    return ordered;
}

std::vector<int> OverTimeGrid::everyLine() const
{
    std::vector<int> lines(m_lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index)
        lines[index] = static_cast<int>(index);
    return withTotals(lines);
}

const TMoneyFormat& OverTimeGrid::format(int line) const
{
    const OverTimeBlock& block = m_blocks[static_cast<std::size_t>(blockOf(line))];
    return block.format ? *block.format : MoneyFormat;
}

std::string OverTimeGrid::amountText(int line, Money amount) const
{
    return MoneyText(format(line), amount);
}

std::string OverTimeGrid::periodName(int period) const
{
    // Undoes the count of PeriodOf: with months, 24292 / 12 is the year 2024 and 24292 % 12 is 4,
    // which gives "2024-05". The padding makes the names sort by date as text.
    const int absolute = m_firstPeriod + period;
    const int perYear = PeriodsPerYear(m_period);
    const std::string year = Digits(absolute / perYear, 4);
    switch (m_period) {
    case OverTimePeriod::Month:
        return year + "-" + Digits(absolute % perYear + 1, 2);
    case OverTimePeriod::Quarter:
        return year + "-Q" + std::to_string(absolute % perYear + 1);
    case OverTimePeriod::Year:
        return year;
    }
    return year;
}

std::string OverTimeGrid::periodTitle(int period) const
{
    const int absolute = m_firstPeriod + period;
    const int perYear = PeriodsPerYear(m_period);
    const std::string year = std::to_string(absolute / perYear);
    switch (m_period) {
    case OverTimePeriod::Month:
        return MoneyFormat.MonthNames[static_cast<std::size_t>(absolute % perYear)] + " " + year;
    case OverTimePeriod::Quarter:
        return "Q" + std::to_string(absolute % perYear + 1) + " " + year;
    case OverTimePeriod::Year:
        return year;
    }
    return year;
}

std::pair<std::string, std::string> OverTimeGrid::periodDates(int period) const
{
    const int absolute = m_firstPeriod + period;
    const int perYear = PeriodsPerYear(m_period);
    const int monthsLong = 12 / perYear;
    // For quarter 8097 a period is three months long and 8097 % 4 is 1, so the first month is 1 *
    // 3 + 1 = 4 and the dates run from "2024-04-01" to "2024-06-31".
    const int firstMonth = absolute % perYear * monthsLong + 1;
    const std::string year = Digits(absolute / perYear, 4) + "-";
    // Every stored day of the last month sorts at or before its 31st.
    return {year + Digits(firstMonth, 2) + "-01", year + Digits(firstMonth + monthsLong - 1, 2) + "-31"};
}

const SplitSums& OverTimeGrid::sums(int line, int period) const
{
    // The total of block b is stored as if it were line m_lines.size() + b. With 10 lines and 12
    // periods, block 1 is row 11 and its period 3 lies at 11 * 12 + 3 = 135.
    const std::size_t row = isTotal(line) ? m_lines.size() + static_cast<std::size_t>(blockOf(line))
                                          : static_cast<std::size_t>(line);
    return m_cells[row * static_cast<std::size_t>(m_periodCount) + static_cast<std::size_t>(period)];
}

const SplitSums& OverTimeGrid::totals(int line) const
{
    return m_lineTotals[isTotal(line) ? m_lines.size() + static_cast<std::size_t>(blockOf(line))
                                      : static_cast<std::size_t>(line)];
}

namespace {

template <typename SumsType> std::optional<Money> FigureOf(const SumsType& sums, OverTimeFigure figure)
{
    switch (figure) {
    case OverTimeFigure::Net:
        // The counts decide, not the sum: amounts of 5 and -5 give a net of 0 to show, while a
        // cell without rows gives nothing.
        if (sums.countIn + sums.countOut == 0)
            return std::nullopt;
        return sums.moneyIn + sums.moneyOut;
    case OverTimeFigure::MoneyIn:
        if (sums.countIn == 0)
            return std::nullopt;
        return sums.moneyIn;
    case OverTimeFigure::MoneyOut:
        if (sums.countOut == 0)
            return std::nullopt;
        return sums.moneyOut;
    case OverTimeFigure::BalanceAtEnd:
        return std::nullopt;
    }
    return std::nullopt;
}

RowNarrowing::Sign SignOf(OverTimeFigure figure)
{
    switch (figure) {
    case OverTimeFigure::Net:
    case OverTimeFigure::BalanceAtEnd:
        return RowNarrowing::Sign::Any;
    case OverTimeFigure::MoneyIn:
        return RowNarrowing::Sign::In;
    case OverTimeFigure::MoneyOut:
        return RowNarrowing::Sign::Out;
    }
    return RowNarrowing::Sign::Any;
}

} // namespace

std::optional<Money> OverTimeGrid::cell(int line, int period, OverTimeFigure figure) const
{
    // Only one of the two kinds of table is filled, and neither after an error, so this test has
    // to come before any lookup.
    if (!m_error.empty() || m_holdsBalances != (figure == OverTimeFigure::BalanceAtEnd))
        return std::nullopt;
    return m_holdsBalances ? balance(line, period) : FigureOf(sums(line, period), figure);
}

std::optional<Money> OverTimeGrid::lineTotal(int line, OverTimeFigure figure) const
{
    if (!m_error.empty() || m_holdsBalances != (figure == OverTimeFigure::BalanceAtEnd))
        return std::nullopt;
    // Balances are not added up over time: the total of 100, 120 and 90 is the last one, 90.
    // Without periods there is no last one.
    if (m_holdsBalances)
        return m_periodCount == 0 ? std::nullopt : balance(line, m_periodCount - 1);
    return FigureOf(totals(line), figure);
}

std::optional<Money> OverTimeGrid::lineAverage(int line, OverTimeFigure figure) const
{
    // Starts from the total so that a line with nothing to show has no average either. The divisor
    // counts the periods without rows too: 300 in one month of twelve averages 25.
    std::optional<Money> total = lineTotal(line, figure);
    if (!total || m_periodCount == 0)
        return std::nullopt;
    // A balance is averaged over its periods instead of its last value being divided: 100, 120 and
    // 90 add up to 310, which over 3 gives 103.
    if (m_holdsBalances) {
        total = 0;
        // The dereference relies on a line having a balance in all its periods or, as a heading,
        // in none; a heading has already left above with an empty total.
        for (int period = 0; period < m_periodCount && total; ++period)
            total = CheckedSum(*total, *balance(line, period));
        if (!total)
            return std::nullopt;
    }
    return DividedRounded(*total, m_periodCount);
}

std::optional<Money> OverTimeGrid::balance(int line, int period) const
{
    const std::size_t row = isTotal(line) ? m_lines.size() + static_cast<std::size_t>(blockOf(line))
                                          : static_cast<std::size_t>(line);
    return m_balances[row * static_cast<std::size_t>(m_periodCount) + static_cast<std::size_t>(period)];
}

RowNarrowing OverTimeGrid::balanceNarrowing(int line, int period) const
{
    const DateValue end = m_periodEnds[static_cast<std::size_t>(period)];
    if (isTotal(line))
        return RowsUpToDay(lineText(line), end, std::nullopt);
    return RowsUpToDay(lineText(line), end, this->line(line).name);
}

std::vector<std::string> OverTimeGrid::labelColumnNames() const
{
    // Categories take two label columns whatever their depth; labelCells returns as many cells, so
    // that the figures stay under their headings.
    if (m_rows == OverTimeRows::Category)
        return {"Category", "Sub-category"};
    return {OverTimeRowsName(m_rows)};
}

std::vector<std::string> OverTimeGrid::labelCells(int line) const
{
    std::vector<std::string> cells(m_rows == OverTimeRows::Category ? 2 : 1);
    if (isTotal(line) || this->line(line).heading) {
        cells.front() = lineText(line);
    } else if (this->line(line).parent >= 0) {
        // Deeper categories share the second cell: a line C under B under the top line A gives A
        // in the first, and B and C joined in the second.
        cells[0] = lineText(topOf(line));
        cells[1] = pathBelowTop(line, [this](int shown) { return lineText(shown); });
    } else {
        cells[0] = lineText(line);
    }
    return cells;
}

std::string OverTimeGrid::valueColumnName(int column) const
{
    // Value columns are the periods from 0, then the total at m_periodCount, then the average;
    // value() reads the same numbering.
    if (column < m_periodCount)
        return periodName(column);
    return column == m_periodCount ? "Total" : "Average";
}

std::optional<Money> OverTimeGrid::value(int line, int column, OverTimeFigure figure) const
{
    if (column < m_periodCount)
        return cell(line, column, figure);
    return column == m_periodCount ? lineTotal(line, figure) : lineAverage(line, figure);
}

RowNarrowing OverTimeGrid::narrowing(int line, std::optional<int> period, OverTimeFigure figure) const
{
    // Without a period a balance is narrowed as of the last period, the one that lineTotal shows.
    if (m_holdsBalances)
        return balanceNarrowing(line, period.value_or(m_periodCount - 1));
    RowNarrowing narrowing;
    narrowing.sign = SignOf(figure);
    const OverTimeBlock& block = m_blocks[static_cast<std::size_t>(blockOf(line))];
    narrowing.currency = block.currency;
    const std::string blockName = block.heading >= 0 ? lineText(block.heading) : "";
    std::string label = block.heading >= 0 ? blockName : "Total";
    if (!isTotal(line)) {
        const OverTimeLine& shown = this->line(line);
        const int column = ColumnOf(m_rows);
        if (shown.parent >= 0) {
            // The filter has to match stored text, so it takes the raw names and not the wording
            // lineText shows for an empty one.
            const auto storedName = [this](int below) { return this->line(below).name; };
            narrowing.equalCells.emplace_back(column, this->line(topOf(line)).name);
            // A nested category keeps the rows of those below it; the line of a
            // category's own rows keeps that category's rows alone.
            if (m_categoryDelimiter.empty() || shown.name.empty()) {
                // For the own rows of the top category Food the sub-category must be empty; for
                // those of Groceries under Food it is "Groceries", the path of the parent line.
                narrowing.equalCells.emplace_back(ReportColumns::SubCategoryColumn,
                                                  shown.name.empty() && this->line(shown.parent).parent >= 0
                                                      ? pathBelowTop(shown.parent, storedName)
                                                      : shown.name);
            } else {
                // Takes in the category and those below it, because the line's cells hold the
                // amounts of both after the roll-up.
                narrowing.cellsAtOrBelow.emplace_back(ReportColumns::SubCategoryColumn,
                                                      pathBelowTop(line, storedName));
                narrowing.pathDelimiter = m_categoryDelimiter;
            }
            label.clear();
            for (int above = line; above >= 0; above = this->line(above).parent)
                label = lineText(above) + (label.empty() ? "" : " / " + label);
        } else {
            // A row can carry several tags in one cell, so a tag is matched by itself and not as
            // the text of the whole cell.
            if (m_rows == OverTimeRows::Tag)
                narrowing.tag = shown.name;
            else
                narrowing.equalCells.emplace_back(column, shown.name);
            label = lineText(line);
        }
        if (block.heading >= 0)
            label = blockName + " / " + label;
    }
    if (period) {
        std::tie(narrowing.fromDate, narrowing.toDate) = periodDates(*period);
        label += ", " + periodTitle(*period);
    }
    // Net goes unnamed; with another figure the label ends in its name, as in "Food / Groceries,
    // March 2024, money out".
    if (figure != OverTimeFigure::Net) {
        std::string figureName = OverTimeFigureName(figure);
        figureName.front() = static_cast<char>(figureName.front() - 'A' + 'a');
        label += ", " + figureName;
    }
    narrowing.label = std::move(label);
    return narrowing;
}

int OverTimeGrid::depth(int line) const
{
    int depth = 0;
    for (; !isTotal(line) && this->line(line).parent >= 0; line = this->line(line).parent)
        ++depth;
    return depth;
}

int OverTimeGrid::topOf(int line) const
{
    while (this->line(line).parent >= 0)
        line = this->line(line).parent;
    return line;
}

std::string OverTimeGrid::pathBelowTop(int line, const std::function<std::string(int)>& nameOf) const
{
    std::vector<std::string> names;
    // Names are met from the bottom up, so each goes in front. The loop ends at the top line and
    // leaves its name out; a top line gives no names.
    for (; this->line(line).parent >= 0; line = this->line(line).parent)
        names.insert(names.begin(), nameOf(line));
    return JoinedNames({names.begin(), names.end()}, m_categoryDelimiter);
}

// Two passes: the first finds every row's line and period, the second adds the
// amounts into the cells of the rows' own lines, laid out in the order the
// lines are shown, and then every line's into the line above it.
class OverTimeBuilder
{
public:
    OverTimeBuilder(const ReportResult& result, OverTimeRows rows, OverTimePeriod period) : m_result(result)
    {
        m_grid.m_rows = rows;
        m_grid.m_period = period;
        m_grid.m_categoryDelimiter = result.categoryDelimiter();
        // The blocks have to stand before the category tables below, which get one list of entries
        // for each block.
        if (result.ownCurrencies() || result.conversion())
            makeBlocks();
        if (rows == OverTimeRows::Category) {
            m_categories = &result.categories();
            const std::vector<int> none(static_cast<std::size_t>(m_categories->tree.nodeCount()), -1);
            m_foundOfCategory.assign(m_grid.m_blocks.size(), none);
            m_foundOfOwnRows.assign(m_grid.m_blocks.size(), none);
        }
    }

    OverTimeGrid build()
    {
        if (m_result.failure())
            return failed(m_result.error());
        if (!findLines())
            return failed(std::string(MalformedDateText));
        // Ordering gives the lines their final numbers, so it has to follow the search and come
        // before the amounts, which are stored by those numbers.
        orderLines();
        if (!addAmounts())
            return failed(TotalTooLargeText);
        // The grid is moved out, so build() works once for a builder.
        return std::move(m_grid);
    }

private:
    // A line as first met, before sorting. Parent and children are positions in m_found, not line
    // numbers of the grid, and the name is a view of text the line does not own.
    struct Found
    {
        std::string_view name;
        int parent = -1;
        std::vector<int> children;
        int block = 0;
    };

    // A block per currency of the rows, in the order of the totals; rows of one
    // currency keep the single block, written in that currency's format.
    void makeBlocks()
    {
        std::vector<CurrencyBlock> blocks = ShownCurrencyBlocks(m_result);
        // Only the format is set here, not the currency, whose presence makes orderLines add a
        // heading.
        if (blocks.size() == 1)
            m_grid.m_blocks.front().format = blocks.front().format;
        if (blocks.size() < 2)
            return;
        m_grid.m_blocks.clear();
        m_blockOfCurrency.assign(m_result.currencies()->book().currencyCount(), 0);
        for (CurrencyBlock& block : blocks) {
            // The size before the push is the number the new block gets, so these two lines keep
            // their order.
            m_blockOfCurrency[block.currency] = static_cast<int>(m_grid.m_blocks.size());
            m_grid.m_blocks.push_back({std::move(block.name), block.currency, std::move(block.format), -1});
        }
    }

    int blockOfRow(std::size_t row) const
    {
        return m_blockOfCurrency.empty() ? 0 : m_blockOfCurrency[m_result.currencyOf(row)];
    }

    bool findLines()
    {
        const std::size_t count = m_result.rowCount();
        const int column = ColumnOf(m_grid.m_rows);
        m_rowLine.resize(count);
        m_rowPeriod.resize(count);
        std::optional<int> first;
        std::optional<int> last;
        // The report's own dates set the first range, so that a report from January to June has
        // six month columns even if its rows all lie in March. Rows outside the range widen it
        // below.
        if (m_result.hasDates() && m_result.endDate() >= m_result.startDate()) {
            first = PeriodOfDate(m_result.startDate(), m_grid.m_period);
            last = PeriodOfDate(m_result.endDate(), m_grid.m_period);
        }
        for (std::size_t row = 0; row < count; ++row) {
            const std::optional<int> period =
                PeriodOf(m_result.text(row, ReportColumns::DateColumn), m_grid.m_period);
            if (!period)
                return false;
            // Kept as an absolute number, because the first period is known only after the last
            // row.
            m_rowPeriod[row] = *period;
            first = std::min(first.value_or(*period), *period);
            last = std::max(last.value_or(*period), *period);
            const int block = blockOfRow(row);
            if (m_grid.m_rows == OverTimeRows::Tag)
                m_rowLine[row] = tagLines(row, block);
            else
                m_rowLine[row] = m_categories ? categoryLine(m_categories->nodeOfRow[row], block)
                                              : topLine(m_result.text(row, column), block);
        }
        m_grid.m_firstPeriod = first.value_or(0);
        // Both ends count: months 24288 to 24292 make five columns. Without rows or dates there
        // are none.
        m_grid.m_periodCount = first ? *last - *first + 1 : 0;
        return true;
    }

    // The line of the row's first tag, or of the rows without one; the lines of
    // its other tags go into m_moreTagLines.
    int tagLines(std::size_t row, int block)
    {
        const std::string_view tags = m_result.columnCount() > ReportColumns::TagsColumn
                                          ? m_result.text(row, ReportColumns::TagsColumn)
                                          : std::string_view();
        if (tags.empty())
            return topLine({}, block);
        int first = -1;
        // The first tag's line carries the row into the block's total; the others are kept aside
        // with the row, so that the total counts it once.
        ForEachTag(tags, [&](std::string_view tag) {
            const int line = topLine(tag, block);
            if (first < 0)
                first = line;
            else
                m_moreTagLines.emplace_back(row, line);
        });
        return first;
    }

    // A top line's parent is its block, as -1 - block.
    int topLine(std::string_view name, int block)
    {
        // Block 0 becomes -1 and block 1 becomes -2, so the same payee in two currencies gets two
        // lines.
        if (const std::optional<int> seen = m_seen.find(-1 - block, name))
            return *seen;
        // The next free position goes in with the name, so the push below has to follow at once to
        // keep the map and m_found in step.
        const auto found = m_tops.try_emplace(SubKey{-1 - block, name}, static_cast<int>(m_found.size()));
        if (found.second)
            m_found.push_back({name, -1, {}, block});
        m_seen.add(-1 - block, name, found.first->second);
        return found.first->second;
    }

    // The line of a row of the category: the category's own, or for a category
    // with rows below it, that of its own rows, under the category's line.
    int categoryLine(int category, int block)
    {
        const int line = lineOfCategory(category, block);
        // The tree is shared by all blocks, so a category can get a line for its own rows here
        // although nothing lies below it in this block; addLine leaves that line out again.
        if (m_categories->tree.node(category).children.empty())
            return line;
        int& own = m_foundOfOwnRows[static_cast<std::size_t>(block)][static_cast<std::size_t>(category)];
        if (own < 0)
            own = newFound({}, line, block);
        return own;
    }

    int lineOfCategory(int category, int block)
    {
        const int known =
            m_foundOfCategory[static_cast<std::size_t>(block)][static_cast<std::size_t>(category)];
        if (known >= 0)
            return known;
        const CategoryTree::Node& node = m_categories->tree.node(category);
        // Creates the missing parents first, up to the root, so that a child's parent already has
        // its place in m_found.
        const int parent = node.parent == CategoryTree::Root ? -1 : lineOfCategory(node.parent, block);
        const int line = newFound(node.name, parent, block);
        m_foundOfCategory[static_cast<std::size_t>(block)][static_cast<std::size_t>(category)] = line;
        return line;
    }

    int newFound(std::string_view name, int parent, int block)
    {
        const int id = static_cast<int>(m_found.size());
        m_found.push_back({name, parent, {}, block});
        // The parent is looked up after the push, which may move the elements of m_found.
        if (parent >= 0)
            entry(parent).children.push_back(id);
        return id;
    }

    // Lines in the order shown, block by block under their headings, each
    // category followed by the categories under it, at every depth; a category
    // whose rows lie in no category below it gets no line under it.
    void orderLines()
    {
        // nameBefore reads the keys, so they are made before any sorting.
        keyNames();
        std::vector<int> tops;
        for (int id = 0; id < static_cast<int>(m_found.size()); ++id)
            if (entry(id).parent < 0)
                tops.push_back(id);
        // Sorting by block first lets the loop below take the lines of each block in one run.
        std::sort(tops.begin(), tops.end(), [&](int a, int b) {
            return entry(a).block != entry(b).block ? entry(a).block < entry(b).block : nameBefore(a, b);
        });
        m_newIndex.assign(m_found.size(), -1);
        auto nextTop = tops.begin();
        for (int block = 0; block < static_cast<int>(m_grid.m_blocks.size()); ++block) {
            if (m_grid.m_blocks[static_cast<std::size_t>(block)].currency)
                addHeading(block);
            for (; nextTop != tops.end() && entry(*nextTop).block == block; ++nextTop)
                addLine(*nextTop, -1);
        }
    }

    Found& entry(int id) { return m_found[static_cast<std::size_t>(id)]; }

    // In the NameOrder, names that collate alike by their bytes, lines without a name last.
    bool nameBefore(int a, int b)
    {
        const std::string_view first = entry(a).name;
        const std::string_view second = entry(b).name;
        // Exactly one of the names is empty here: a goes first when it is b that has none.
        if (first.empty() != second.empty())
            return second.empty();
        const int compared =
            m_nameKeys[static_cast<std::size_t>(a)]->compare(*m_nameKeys[static_cast<std::size_t>(b)]);
        return compared != 0 ? compared < 0 : first < second;
    }

    // Each line's name is keyed once; a sort compares it many times.
    void keyNames()
    {
        const NameOrder order;
        m_nameKeys.resize(m_found.size());
        for (std::size_t id = 0; id < m_found.size(); ++id)
            m_nameKeys[id].emplace(order.sortKey(ToQString(m_found[id].name)));
    }

    void addHeading(int block)
    {
        OverTimeBlock& shown = m_grid.m_blocks[static_cast<std::size_t>(block)];
        const int index = add(shown.name, -1, block);
        m_grid.m_lines.back().heading = true;
        shown.heading = index;
        m_grid.m_topLines.push_back(index);
    }

    void addLine(int found, int parent)
    {
        const int index = add(entry(found).name, parent, entry(found).block);
        if (parent < 0)
            m_grid.m_topLines.push_back(index);
        else
            m_grid.m_lines[static_cast<std::size_t>(parent)].children.push_back(index);
        // Recorded before the return below, so that the rows of a child left out find this line by
        // climbing.
        m_newIndex[static_cast<std::size_t>(found)] = index;
        std::vector<int>& children = entry(found).children;
        // The only child is the line of own rows, which would repeat this line. It happens for
        // Food when its Groceries rows are all in another currency; the child then keeps -1 as its
        // number.
        if (children.size() == 1 && entry(children.front()).name.empty() &&
            entry(children.front()).children.empty())
            return;
        std::sort(children.begin(), children.end(), [&](int a, int b) { return nameBefore(a, b); });
        // Each line is added before its children, so a parent's number is lower than theirs.
        for (const int child : children)
            addLine(child, index);
    }

    int add(std::string_view name, int parent, int block)
    {
        // The name is copied into the grid, which may outlive the text the views point to.
        m_grid.m_lines.push_back({std::string(name), parent, {}, block, false});
        return static_cast<int>(m_grid.m_lines.size()) - 1;
    }

    bool addAmounts()
    {
        const std::size_t periods = static_cast<std::size_t>(m_grid.m_periodCount);
        // The rows of the tables after the last line hold the block totals, as sums() and totals()
        // expect.
        const std::size_t firstTotal = m_grid.m_lines.size();
        const std::size_t lineCount = firstTotal + m_grid.m_blocks.size();
        m_grid.m_cells.assign(lineCount * periods, {});
        m_grid.m_lineTotals.assign(lineCount, {});
        const auto cell = [&](std::size_t line, std::size_t period) -> SplitSums& {
            return m_grid.m_cells[line * periods + period];
        };
        for (std::size_t row = 0; row < m_rowLine.size(); ++row) {
            const Money amount = m_result.figure(row);
            const auto period = static_cast<std::size_t>(m_rowPeriod[row] - m_grid.m_firstPeriod);
            // The line of a category's own rows is left out where it would be its category's only one.
            int found = m_rowLine[row];
            while (m_newIndex[static_cast<std::size_t>(found)] < 0)
                found = entry(found).parent;
            const auto line = static_cast<std::size_t>(m_newIndex[static_cast<std::size_t>(found)]);
            // The total is added from the rows directly, not from the lines, where several tags or
            // nested categories would count an amount twice.
            const std::size_t totalLine = firstTotal + static_cast<std::size_t>(m_grid.m_lines[line].block);
            if (!cell(line, period).add(amount) || !cell(totalLine, period).add(amount))
                return false;
        }
        // A row's other tags: their lines count it too, the total only once.
        for (const auto& [row, found] : m_moreTagLines) {
            // An amount of 10 with two tags shows 10 on both lines and 10 in the total.
            const auto period = static_cast<std::size_t>(m_rowPeriod[row] - m_grid.m_firstPeriod);
            const auto line = static_cast<std::size_t>(m_newIndex[static_cast<std::size_t>(found)]);
            if (!cell(line, period).add(m_result.figure(row)))
                return false;
        }
        // Only the lines before firstTotal take part, as the totals already hold the rows.
        // Headings have no children, so nothing is added to their cells and they show no figure.
        const bool rolledUp = RollUp(
            static_cast<int>(firstTotal), [&](int line) { return m_grid.line(line).parent; },
            [&](int parent, int child) {
                for (std::size_t period = 0; period < periods; ++period)
                    if (!cell(static_cast<std::size_t>(parent), period)
                             .add(cell(static_cast<std::size_t>(child), period)))
                        return false;
                return true;
            });
        if (!rolledUp)
            return false;
        // A line's total from its cells, so that a row is added only into cells.
        for (std::size_t line = 0; line < lineCount; ++line)
            for (std::size_t period = 0; period < periods; ++period)
                if (!m_grid.m_lineTotals[line].add(cell(line, period)))
                    return false;
        return true;
    }

    OverTimeGrid failed(const std::string& error)
    {
        OverTimeGrid grid;
        grid.m_rows = m_grid.m_rows;
        grid.m_period = m_grid.m_period;
        grid.m_blocks = m_grid.m_blocks;
        grid.m_error = error;
        return grid;
    }

    // Names in m_found are views of text reached through this result, so it has to live until
    // build() has returned.
    const ReportResult& m_result;
    OverTimeGrid m_grid;
    std::vector<Found> m_found;
    // Optional because a QCollatorSortKey has no default constructor; keyNames fills them all.
    std::vector<std::optional<QCollatorSortKey>> m_nameKeys;
    // The block of each currency of the book, when there are several blocks.
    std::vector<int> m_blockOfCurrency;
    std::vector<int> m_newIndex;
    // The found line of every row, and its period.
    std::vector<int> m_rowLine;
    std::vector<int> m_rowPeriod;
    // Grouped by tag: each row's found lines after its first.
    std::vector<std::pair<std::size_t, int>> m_moreTagLines;
    std::unordered_map<SubKey, int, SubKeyHash> m_tops;
    LinesByAddress m_seen;
    // With categories for lines: the tree of the rows' categories and, block
    // by block, the found line of each category and of its own rows; -1 for none yet.
    const ResultCategories* m_categories = nullptr;
    std::vector<std::vector<int>> m_foundOfCategory;
    std::vector<std::vector<int>> m_foundOfOwnRows;
};

OverTimeGrid BuildOverTime(const ReportResult& result, OverTimeRows rows, OverTimePeriod period)
{
    return OverTimeBuilder(result, rows, period).build();
}

OverTimeGrid BuildBalanceOverTime(const OverTimeBalances& balances)
{
    OverTimeGrid grid;
    grid.m_rows = OverTimeRows::Account;
    grid.m_period = balances.period;
    grid.m_holdsBalances = true;
    grid.m_blocks = balances.blocks;
    grid.m_error = balances.error;
    // After an error the grid keeps its blocks and the error text, and no lines or figures are
    // read.
    if (!grid.m_error.empty())
        return grid;
    grid.m_periodEnds = balances.ends;
    grid.m_periodCount = static_cast<int>(balances.ends.size());
    // Only the first end is turned into a period; the others are named by counting on from it, so
    // the ends have to be of consecutive periods.
    grid.m_firstPeriod = balances.ends.empty() ? 0 : PeriodOfDate(balances.ends.front(), balances.period);
    // No figures means a heading. It still gets an empty entry for every period, or the rows after
    // it would shift in the table that balance() reads. An account needs a figure for each end.
    const auto addLine = [&](const std::string& name, int block, const std::vector<Money>* figures) {
        grid.m_lines.push_back({name, -1, {}, block, !figures});
        grid.m_topLines.push_back(static_cast<int>(grid.m_lines.size()) - 1);
        for (std::size_t period = 0; period < balances.ends.size(); ++period)
            grid.m_balances.push_back(figures ? std::optional<Money>((*figures)[period]) : std::nullopt);
    };
    for (int block = 0; block < static_cast<int>(grid.m_blocks.size()); ++block) {
        OverTimeBlock& shown = grid.m_blocks[static_cast<std::size_t>(block)];
        if (grid.m_blocks.size() > 1) {
            shown.heading = static_cast<int>(grid.m_lines.size());
            addLine(shown.name, block, nullptr);
        }
        for (const OverTimeBalanceLine& account : balances.lines)
            if (account.block == block)
                addLine(account.name, block, &account.balances);
    }
    // The totals go last, one full run of periods for each block in block order, where balance()
    // looks for them.
    for (const std::vector<Money>& total : balances.totals)
        for (const Money balance : total)
            grid.m_balances.emplace_back(balance);
    return grid;
}

} // namespace quillet
