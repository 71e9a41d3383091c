#pragma once

#include "report/groupfigures.h"
#include "report/rownarrowing.h"
#include "text/money.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class ReportResult;

// What the lines of the grid are: categories with their sub-categories under
// them, payees, accounts (the from account, as the summary groups them) or
// transaction types.
// Tag: a row is counted on the line of each of its tags, so that the lines can add up to more than the total.
enum class OverTimeRows { Category, Payee, Account, Type, Tag };
// How long a column's period is.
enum class OverTimePeriod { Month, Quarter, Year };
// What a cell adds up: the signed amounts, or only those above zero (money in)
// or the others (money out), split as the summary splits them; or, with
// accounts for lines, what each account holds at the end of the period.
enum class OverTimeFigure { Net, MoneyIn, MoneyOut, BalanceAtEnd };

struct OverTimeOptions
{
    OverTimeRows rows = OverTimeRows::Category;
    OverTimePeriod period = OverTimePeriod::Month;
    OverTimeFigure figure = OverTimeFigure::Net;

    bool operator==(const OverTimeOptions&) const = default;
};

// The choices in the order the view offers them.
inline constexpr std::array<OverTimeRows, 5> OverTimeRowsChoices = {
    OverTimeRows::Category, OverTimeRows::Payee, OverTimeRows::Account, OverTimeRows::Type,
    OverTimeRows::Tag};
inline constexpr std::array<OverTimePeriod, 3> OverTimePeriodChoices = {
    OverTimePeriod::Month, OverTimePeriod::Quarter, OverTimePeriod::Year};
inline constexpr std::array<OverTimeFigure, 4> OverTimeFigureChoices = {
    OverTimeFigure::Net, OverTimeFigure::MoneyIn, OverTimeFigure::MoneyOut, OverTimeFigure::BalanceAtEnd};

// Names for the user, such as "Transaction type", "Quarter", "Money in".
std::string OverTimeRowsName(OverTimeRows rows);
std::string OverTimePeriodName(OverTimePeriod period);
std::string OverTimeFigureName(OverTimeFigure figure);

// Whether the figure can be shown with those lines: a balance only by account.
bool OverTimeFigureOffered(OverTimeFigure figure, OverTimeRows rows);

// The options the choosers' names give, written as the functions above write
// them; an empty name gives the first choice. Empty when a name is not offered.
std::optional<OverTimeOptions> OverTimeOptionsNamed(const std::string& rows, const std::string& period,
                                                    const std::string& figure);

// One line of the grid: a group, or a sub-category under its category line, or
// the heading of a currency's lines, which holds no figures.
struct OverTimeLine
{
    // As stored; empty for rows without a value. A heading's is its currency's name.
    // Below a top category, the line's own name ("Organic"), empty for the line
    // of a category's own rows.
    std::string name;
    // The category line above a sub-category line, -1 for a top line.
    int parent = -1;
    std::vector<int> children;
    int block = 0;
    bool heading = false;
};

// The lines of one currency when each amount is shown in its own: a heading
// line of its name, its lines, its own Total line. A grid that adds every
// amount as one has a single block without a name.
struct OverTimeBlock
{
    std::string name;
    // An index of the report's currency book; none for the single block.
    std::optional<std::uint32_t> currency;
    // The format its amounts are written in; null for the file's.
    std::shared_ptr<const TMoneyFormat> format;
    // The line of its name; -1 for the single block.
    int heading = -1;
};

// One account's balance at the end of every period of a grid of balances.
struct OverTimeBalanceLine
{
    std::string name;
    int block = 0;
    std::vector<Money> balances;
};

// What a grid of the figure "Balance at the end" holds: the last day of each
// period (the range's last day for the last one), the blocks, the lines and,
// block by block, the sum of its lines at every end. An error leaves it without figures.
struct OverTimeBalances
{
    OverTimePeriod period = OverTimePeriod::Month;
    std::vector<DateValue> ends;
    std::vector<OverTimeBlock> blocks = std::vector<OverTimeBlock>(1);
    std::vector<OverTimeBalanceLine> lines;
    std::vector<std::vector<Money>> totals;
    std::string error;
};

// The sums of a report's shown rows by line and period, money in and money out
// apart so that a change of figure needs no new pass. The periods run from the
// first period of the report's dates (or of its first row, when earlier) to the
// last, without gaps. A cell that no row counts in holds nothing, not zero.
class OverTimeGrid
{
public:
    // The line index of the totals of every line (of the first block's).
    static constexpr int TotalLine = -1;
    // The Total line of a block: no sum is made across blocks.
    static constexpr int blockTotalLine(int block) { return -1 - block; }
    static constexpr bool isTotal(int line) { return line < 0; }

    OverTimeGrid() = default;

    OverTimePeriod period() const { return m_period; }
    OverTimeRows rows() const { return m_rows; }
    // A grid of balances holds the figure BalanceAtEnd alone, the others none.
    bool holdsBalances() const { return m_holdsBalances; }
    // Why there are no sums: the report's fill was stopped, or a sum left the Money range.
    const std::string& error() const { return m_error; }

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const OverTimeLine& line(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
    // The lines without a parent, in their order: block by block, each block's
    // heading first, then by name in the NameOrder, rows without a value last.
    const std::vector<int>& topLines() const { return m_topLines; }
    // How many lines lie above it: 0 for a top line or a Total line.
    int depth(int line) const;
    // The name of a line as shown: "(no category)" for a category line without
    // one, "Total" for a Total line.
    std::string lineText(int index) const;

    // At least one; several only when each amount is shown in its own currency
    // and the rows hold more than one.
    const std::vector<OverTimeBlock>& blocks() const { return m_blocks; }
    int blockOf(int line) const { return isTotal(line) ? -1 - line : this->line(line).block; }
    // The lines given (in the order shown) with each block's Total line after its
    // last one; every block has its Total line, even one whose lines are not given.
    std::vector<int> withTotals(const std::vector<int>& lines) const;
    // Every line in its order, the Total lines among them.
    std::vector<int> everyLine() const;
    // The format a line's amounts are written in, and an amount of it so written.
    const TMoneyFormat& format(int line) const;
    std::string amountText(int line, Money amount) const;

    // The titles of the columns that name a line: Category and Sub-category, or
    // the one of the other groupings; and a line's texts in them, "Total" for the
    // totals line and a sub-category's top category before its path below the
    // top ("Groceries : Organic" where nested names are joined by " : ").
    std::vector<std::string> labelColumnNames() const;
    std::vector<std::string> labelCells(int line) const;

    int periodCount() const { return m_periodCount; }
    // The column title: yyyy-mm, yyyy-Qn or yyyy.
    std::string periodName(int period) const;
    // For the user: "March 2024" (under the month names of MoneyFormat), "Q1 2024", "2024".
    std::string periodTitle(int period) const;
    // The first and last stored date the period covers, yyyy-mm-dd.
    std::pair<std::string, std::string> periodDates(int period) const;

    // The figure of a cell; empty when no row counts in it. line may be TotalLine.
    std::optional<Money> cell(int line, int period, OverTimeFigure figure) const;
    // The figure of a line over all periods; empty when no row counts in it.
    // A balance's is the one at the end of the last period.
    std::optional<Money> lineTotal(int line, OverTimeFigure figure) const;
    // The line's total divided by the number of periods, rounded half away
    // from zero to Money's unit (a ten-thousandth); empty with the total. A
    // balance's is the mean of its balances at the periods' ends.
    std::optional<Money> lineAverage(int line, OverTimeFigure figure) const;

    // The columns of figures as the grid's views hold them: the periods, then Total and Average.
    int valueColumnCount() const { return m_periodCount + 2; }
    // The period's name, "Total" or "Average".
    std::string valueColumnName(int column) const;
    std::optional<Money> value(int line, int column, OverTimeFigure figure) const;

    // The rows behind a cell (period set) or a line's total (period empty), of
    // the line's currency when the grid has several. Behind a balance: the
    // account's rows (every account's on a Total line) up to the period's end.
    RowNarrowing narrowing(int line, std::optional<int> period, OverTimeFigure figure) const;

private:
    friend class OverTimeBuilder;
    friend OverTimeGrid BuildBalanceOverTime(const OverTimeBalances& balances);
    std::optional<Money> balance(int line, int period) const;
    RowNarrowing balanceNarrowing(int line, int period) const;
    using Sums = SplitSums;
    const Sums& sums(int line, int period) const;
    const Sums& totals(int line) const;
    int topOf(int line) const;
    // The names of the line and the lines above it below the top, joined as SUBCATEGORY joins them.
    std::string pathBelowTop(int line, const std::function<std::string(int)>& nameOf) const;

    OverTimeRows m_rows = OverTimeRows::Category;
    OverTimePeriod m_period = OverTimePeriod::Month;
    // The first period as months, quarters or years since year 0.
    int m_firstPeriod = 0;
    int m_periodCount = 0;
    std::vector<OverTimeLine> m_lines;
    std::vector<int> m_topLines;
    std::vector<OverTimeBlock> m_blocks = std::vector<OverTimeBlock>(1);
    // Line by line, period by period; the Total lines last, block by block.
    std::vector<Sums> m_cells;
    // Per line over all periods; the Total lines last.
    std::vector<Sums> m_lineTotals = std::vector<Sums>(1);
    std::string m_error;
    // What joins nested category names; empty where sub-categories are single names.
    std::string m_categoryDelimiter;
    bool m_holdsBalances = false;
    // Of a grid of balances: line by line, period by period, the Total lines
    // last, empty on a heading; and the day each period ends.
    std::vector<std::optional<Money>> m_balances;
    std::vector<DateValue> m_periodEnds;
};

// One pass over the rows of the result, in any order: the grid of their
// REALAMOUNT sums for the lines and periods chosen. A stopped result gives its
// error. When each amount is shown in its own currency, the amounts are those
// shown, written in their currency's format, and a result over several
// currencies gets a block of lines per currency, in the order of its totals.
OverTimeGrid BuildOverTime(const ReportResult& result, OverTimeRows rows, OverTimePeriod period);

// The grid of balances, by account: a line per balance line in its order,
// each block (when several) under its heading and followed by its Total line.
OverTimeGrid BuildBalanceOverTime(const OverTimeBalances& balances);

} // namespace quillet
