/*
 * Sums a report's rows by category and month, then sets those sums against one year's budget in a
 * tree of category lines. BudgetActuals passes over the rows once to find the span of months and
 * again to add the amounts. BudgetGridBuilder then makes the lines, which fixes their indices, and
 * only after that adds figures to them. Months are counted as year * 12 + month - 1 throughout, so
 * a span across years is a plain subtraction. An error in either step ends in a grid that has its
 * year and error text but no lines.
 */
#include "budget/budgetgrid.h"

#include "budget/budgetbook.h"
#include "report/reportcolumns.h"
#include "report/reportresult.h"
#include "text/moneytext.h"
#include "text/nameorder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace quillet {

namespace {

constexpr std::string_view MalformedDateText = "A transaction's date is not written as yyyy-mm-dd";

// Months since January of year 0 of a stored date; empty for a text that does not start with yyyy-mm.
std::optional<int> MonthOf(std::string_view date)
{
    // The length is tested first because the reads below go up to index 6. Text after the month is
    // not looked at, so "2024-03" alone passes.
    if (date.size() < 7 || date[4] != '-')
        return std::nullopt;
    int year = 0;
    for (std::size_t at = 0; at < 4; ++at) {
        if (date[at] < '0' || date[at] > '9')
            return std::nullopt;
        year = year * 10 + (date[at] - '0');
    }
    if (date[5] < '0' || date[5] > '1' || date[6] < '0' || date[6] > '9')
        return std::nullopt;
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    if (month < 1 || month > 12)
        return std::nullopt;
    // "2024-03" gives 2024 * 12 + 2 = 24290; dividing by 12 gives the year back and the remainder
    // 2 is March counted from 0.
    return year * 12 + month - 1;
}

int MonthOfDate(DateValue date)
{
    const CalendarDate day = DecodeDate(date);
    return day.year * 12 + day.month - 1;
}

std::string Digits(int number, std::size_t width)
{
    // Pads with zeros on the left, so 3 at width 2 becomes "03"; a number already wider is kept
    // whole.
    std::string text = std::to_string(number);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Borrows its texts, so that looking up a row's key copies no strings. The views must not outlive
// what they point at; collect drops them when it returns and stores copies in m_keys.
struct ViewKey
{
    std::string_view category;
    std::string_view path;
    bool operator==(const ViewKey&) const = default;
};

struct ViewKeyHash
{
    std::size_t operator()(const ViewKey& key) const
    {
        return std::hash<std::string_view>()(key.category) * 31 + std::hash<std::string_view>()(key.path);
    }
};

// Adds more to sum, an empty one counting as nothing; false when the sum leaves the Money range.
bool AddTo(std::optional<Money>& sum, const std::optional<Money>& more)
{
    // Returning before the sum is touched keeps an empty sum empty, so "no entry" stays distinct
    // from an entry of 0.
    if (!more)
        return true;
    const std::optional<Money> added = CheckedSum(sum.value_or(0), *more);
    if (!added)
        return false;
    sum = added;
    return true;
}

// If the actual fails, the budget has already been added. The callers give up the whole grid on
// false, so the half-made sum is not shown.
bool AddTo(BudgetFigures& sum, const BudgetFigures& more)
{
    return AddTo(sum.budget, more.budget) && AddTo(sum.actual, more.actual);
}

} // namespace

BudgetActuals::BudgetActuals(const ReportResult& result)
{
    if (result.failure()) {
        m_error = result.error();
        return;
    }
    // A collect that fails midway may have stored keys and sums already; they are emptied here,
    // and the error it set stays.
    if (!collect(result)) {
        m_keys.clear();
        m_sums.clear();
        m_monthCount = 0;
    }
}

bool BudgetActuals::collect(const ReportResult& result)
{
    m_delimiter = result.categoryDelimiter();
    const std::size_t count = result.rowCount();
    std::vector<int> rowMonth(count);
    std::optional<int> first;
    std::optional<int> last;
    // The report's dates start the span, so months without rows are counted too. A row outside
    // them widens it below: dates from January to March with a row in April give four months.
    if (result.hasDates() && result.endDate() >= result.startDate()) {
        first = MonthOfDate(result.startDate());
        last = MonthOfDate(result.endDate());
    }
    for (std::size_t row = 0; row < count; ++row) {
        const std::optional<int> month = MonthOf(result.text(row, ReportColumns::DateColumn));
        if (!month) {
            m_error = MalformedDateText;
            return false;
        }
        rowMonth[row] = *month;
        first = std::min(first.value_or(*month), *month);
        last = std::max(last.value_or(*month), *month);
    }
    m_firstMonth = first.value_or(0);
    // Both ends count: 24290 to 24292 is three months. With neither dates nor rows the span is
    // zero months long.
    m_monthCount = first ? *last - *first + 1 : 0;
    const auto months = static_cast<std::size_t>(m_monthCount);

    std::unordered_map<ViewKey, std::size_t, ViewKeyHash> keyOf;
    for (std::size_t row = 0; row < count; ++row) {
        const ViewKey key{result.text(row, ReportColumns::CategoryColumn),
                          result.text(row, ReportColumns::SubCategoryColumn)};
        // The index offered is the one a new key will get. Only a new key adds to m_keys and
        // appends its block of zeroed months to m_sums, which keeps the two in step.
        const auto found = keyOf.try_emplace(key, m_keys.size());
        if (found.second) {
            m_keys.push_back({std::string(key.category), std::string(key.path)});
            m_sums.resize(m_sums.size() + months);
        }
        // With three months, key 2 in the second month is at 2 * 3 + 1 = 7, the same layout that
        // BudgetActuals::sum reads.
        Sum& sum =
            m_sums[found.first->second * months + static_cast<std::size_t>(rowMonth[row] - m_firstMonth)];
        const std::optional<Money> added = CheckedSum(sum.amount, result.realAmount(row));
        if (!added) {
            m_error = TotalTooLargeText;
            return false;
        }
        sum.amount = *added;
        ++sum.count;
    }
    return true;
}

std::optional<Money> BudgetFigures::difference() const
{
    if (!budget && !actual)
        return std::nullopt;
    // Both lie in the Money range, far from its ends for any real budget; the
    // difference is kept there all the same.
    const __int128 exact = static_cast<__int128>(actual.value_or(0)) - budget.value_or(0);
    return static_cast<Money>(std::clamp<__int128>(exact, INT64_MIN, INT64_MAX));
}

bool BudgetFigures::overBudget() const
{
    // Spending is negative: a budget of -500 with an actual of -620 leaves -120, which is over.
    // Income of 900 against a budget of 1000 leaves -100, which is over too.
    const std::optional<Money> left = difference();
    return left && *left < 0;
}

std::optional<std::int64_t> BudgetFigures::usedTenths() const
{
    if (!budget || *budget == 0)
        return std::nullopt;
    // Widened before the multiplication, since 1000 times a large amount would overflow 64 bits.
    const __int128 numerator = static_cast<__int128>(actual.value_or(0)) * 1000;
    const __int128 denominator = *budget;
    // Division cuts toward zero, so the rest decides the rounding. For -2 of -3, -2000 / -3 is 666
    // with rest -2; twice 2 reaches 3, so the result is 667, or 66.7%. The direction comes from
    // the operands' signs because the quotient may be 0.
    __int128 quotient = numerator / denominator;
    const __int128 rest = numerator % denominator;
    if (2 * (rest < 0 ? -rest : rest) >= (denominator < 0 ? -denominator : denominator))
        quotient += (numerator < 0) != (denominator < 0) ? -1 : 1;
    return static_cast<std::int64_t>(std::clamp<__int128>(quotient, INT64_MIN, INT64_MAX));
}

std::vector<int> BudgetGrid::everyLine() const
{
    std::vector<int> lines;
    lines.reserve(m_lines.size() + 1);
    // A stack gives each parent before its children. Tops and children are pushed in reverse, so
    // that the first of them is popped first.
    std::vector<int> pending(m_topLines.rbegin(), m_topLines.rend());
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        lines.push_back(next);
        const std::vector<int>& children = line(next).children;
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    lines.push_back(TotalLine);
    return lines;
}

// Needs the index of a real line: TotalLine is -1 and has no entry in m_lines.
int BudgetGrid::topOf(int index) const
{
    while (line(index).parent >= 0)
        index = line(index).parent;
    return index;
}

std::string BudgetGrid::lineText(int index) const
{
    if (index == TotalLine)
        return "Total";
    const BudgetLine& shown = line(index);
    if (shown.parent < 0)
        return shown.key.category.empty() ? "(no category)" : shown.key.category;
    if (shown.key.path.empty())
        return "(no sub-category)";
    // With ":" as delimiter, "Food:Fruit" shows as "Fruit". An empty delimiter is handled apart
    // because rfind would find it at the very end and leave no text.
    const std::size_t last = m_delimiter.empty() ? std::string::npos : shown.key.path.rfind(m_delimiter);
    return last == std::string::npos ? shown.key.path : shown.key.path.substr(last + m_delimiter.size());
}

std::string BudgetGrid::levelName(int index) const
{
    if (index == TotalLine)
        return "total";
    return line(index).parent >= 0 ? "sub-category" : "category";
}

std::pair<std::string, std::string> BudgetGrid::labelCells(int index) const
{
    if (index == TotalLine || line(index).parent < 0)
        return {lineText(index), {}};
    const std::string& path = line(index).key.path;
    return {lineText(topOf(index)), path.empty() ? lineText(index) : path};
}

std::string BudgetGrid::monthName(int month) const
{
    const int absolute = m_firstMonth + month;
    return Digits(absolute / 12, 4) + "-" + Digits(absolute % 12 + 1, 2);
}

std::string BudgetGrid::monthTitle(int month) const
{
    const int absolute = m_firstMonth + month;
    return MoneyFormat.MonthNames[static_cast<std::size_t>(absolute % 12)] + " " +
           std::to_string(absolute / 12);
}

BudgetFigures BudgetGrid::figures(int line, int month) const
{
    // A grid with an error has no cells to index, so this test must come before the lookup.
    if (!m_error.empty())
        return {};
    return m_cells[row(line) * static_cast<std::size_t>(m_monthCount) + static_cast<std::size_t>(month)];
}

BudgetFigures BudgetGrid::rangeFigures(int line) const
{
    if (!m_error.empty())
        return {};
    return m_ranges[row(line)];
}

RowNarrowing BudgetGrid::narrowing(int index, std::optional<int> month) const
{
    RowNarrowing narrowing;
    narrowing.label = "Total";
    if (index != TotalLine) {
        const BudgetLine& shown = line(index);
        // A category line adds no condition on the sub-category, so its narrowing covers the rows
        // of everything under it, as its sums do.
        narrowing.equalCells.emplace_back(ReportColumns::CategoryColumn, shown.key.category);
        // A nested category's line holds the rows of those below it too.
        if (shown.parent >= 0 && !m_delimiter.empty() && !shown.key.path.empty()) {
            narrowing.cellsAtOrBelow.emplace_back(ReportColumns::SubCategoryColumn, shown.key.path);
            narrowing.pathDelimiter = m_delimiter;
        } else if (shown.parent >= 0) {
            narrowing.equalCells.emplace_back(ReportColumns::SubCategoryColumn, shown.key.path);
        }
        const auto [category, path] = labelCells(index);
        narrowing.label = shown.parent >= 0 ? category + " / " + path : category;
    }
    if (month) {
        const std::string name = monthName(*month);
        // Every stored day of a month sorts at or before its 31st.
        narrowing.fromDate = name + "-01";
        narrowing.toDate = name + "-31";
        narrowing.label += ", " + monthTitle(*month);
    }
    return narrowing;
}

class BudgetGridBuilder
{
public:
    BudgetGridBuilder(const BudgetActuals& actuals, const BudgetBook& book, int year)
        : m_actuals(actuals), m_budget(book.yearBudget(year))
    {
        m_grid.m_year = year;
    }

    // The lines must be complete before the figures, which size their tables by the line count and
    // look up each key's line. The grid is moved out at the end, so build can run only once per
    // builder.
    BudgetGrid build()
    {
        if (!m_actuals.error().empty())
            return failed(m_actuals.error());
        m_grid.m_firstMonth = m_actuals.firstMonth();
        m_grid.m_monthCount = m_actuals.monthCount();
        makeLines();
        if (!addFigures())
            return failed(TotalTooLargeText);
        return std::move(m_grid);
    }

private:
    // The path above a nested category's path; "" for one right under the top.
    std::string parentPath(const std::string& path) const
    {
        const std::string& delimiter = m_grid.m_delimiter;
        const std::size_t last = delimiter.empty() ? std::string::npos : path.rfind(delimiter);
        return last == std::string::npos ? std::string() : path.substr(0, last);
    }

    // Under each top category every path the rows or the budget name, and the paths above them.
    std::map<std::string, std::set<std::string>> categoryPaths() const
    {
        // The category is entered before the empty path is turned away, so one with nothing under
        // it still gets its line.
        std::map<std::string, std::set<std::string>> tree;
        const auto addPath = [&](const CategoryKey& key) {
            std::set<std::string>& paths = tree[key.category];
            if (key.path.empty())
                return;
            // "A:B:C" with ":" enters "A:B:C", "A:B" and "A". Without the paths in between,
            // addChildren, which goes down one level at a time, would not reach the deepest one.
            for (std::string path = key.path; !path.empty(); path = parentPath(path))
                paths.insert(path);
        };
        for (const CategoryKey& key : m_actuals.keys())
            addPath(key);
        for (const auto& [key, months] : m_budget)
            addPath(key);
        return tree;
    }

    void makeLines()
    {
        m_grid.m_delimiter = m_actuals.categoryDelimiter();
        const std::map<std::string, std::set<std::string>> tree = categoryPaths();
        // In the NameOrder, names that collate alike by their bytes, lines without a name last.
        const NameOrder order;
        const auto before = [&](const std::string& a, const std::string& b) {
            if (a.empty() != b.empty())
                return b.empty();
            const int compared = order.compare(a, b);
            return compared != 0 ? compared < 0 : a < b;
        };
        std::vector<std::string> tops;
        for (const auto& [category, paths] : tree)
            tops.push_back(category);
        std::stable_sort(tops.begin(), tops.end(), before);
        for (const std::string& category : tops) {
            const int top = add({category, {}}, -1);
            m_grid.m_topLines.push_back(top);
            addChildren(category, {}, top, tree.at(category), before);
        }
    }

    // The lines of the paths right under parentPath, in name order, each with those under it.
    template <typename Before>
    void addChildren(const std::string& category, const std::string& above, int parent,
                     const std::set<std::string>& paths, const Before& before)
    {
        std::vector<std::string> children;
        for (const std::string& path : paths)
            if (parentPath(path) == above)
                children.push_back(path);
        // Siblings sort by their own name alone: under "Food" with ":", the first 5 characters are
        // cut and "Food:Fruit" compares as "Fruit".
        const auto name = [&](const std::string& path) { return path.substr(above.empty() ? 0 : above.size() + m_grid.m_delimiter.size()); };
        std::stable_sort(children.begin(), children.end(),
                         [&](const std::string& a, const std::string& b) { return before(name(a), name(b)); });
        for (const std::string& path : children) {
            const int child = add({category, path}, parent);
            // The parent is looked up by index each time because add grows m_lines, which can move
            // its elements and would leave a held reference dangling.
            m_grid.m_lines[static_cast<std::size_t>(parent)].children.push_back(child);
            addChildren(category, path, child, paths, before);
        }
    }

    // A parent must be added before its children, since the depth is read from it. The key is
    // recorded in m_lineOf before it is moved into the line.
    int add(CategoryKey key, int parent)
    {
        const int index = static_cast<int>(m_grid.m_lines.size());
        const int depth = parent < 0 ? 0 : m_grid.m_lines[static_cast<std::size_t>(parent)].depth + 1;
        m_lineOf[key] = index;
        m_grid.m_lines.push_back({std::move(key), parent, {}, depth});
        return index;
    }

    // The month's budget of a key, none outside the budget year.
    std::optional<Money> budgetOf(const CategoryKey& key, int month) const
    {
        // For budget year 2024 and a first month of 24286 (November 2023), month 0 falls in 2023
        // and has no budget, while month 2 is 24288, January 2024, at index 0.
        const int absolute = m_grid.m_firstMonth + month;
        if (absolute / 12 != m_grid.m_year)
            return std::nullopt;
        const auto found = m_budget.find(key);
        return found == m_budget.end() ? std::nullopt
                                       : found->second[static_cast<std::size_t>(absolute % 12)];
    }

    bool addFigures()
    {
        const auto months = static_cast<std::size_t>(m_grid.m_monthCount);
        const std::size_t rows = m_grid.m_lines.size() + 1;
        m_grid.m_cells.assign(rows * months, {});
        m_grid.m_ranges.assign(rows, {});
        // Adds one key's own figures to each row that includes it. A key "Fruit:Apples" under Food
        // goes into four rows: the total, Apples, Fruit and Food. As the total takes keys and not
        // lines, nothing is counted twice in it.
        const auto addKey = [&](const CategoryKey& key, const std::function<BudgetFigures(int)>& own) {
            // The key's line, every line above it and the total.
            std::vector<std::size_t> into{m_grid.row(BudgetGrid::TotalLine)};
            for (int line = m_lineOf.at(key); line >= 0; line = m_grid.m_lines[static_cast<std::size_t>(line)].parent)
                into.push_back(m_grid.row(line));
            for (int month = 0; month < m_grid.m_monthCount; ++month) {
                const BudgetFigures figures = own(month);
                for (const std::size_t sum : into)
                    if (!AddTo(m_grid.m_cells[sum * months + static_cast<std::size_t>(month)], figures))
                        return false;
            }
            return true;
        };
        for (std::size_t key = 0; key < m_actuals.keys().size(); ++key) {
            const CategoryKey& category = m_actuals.keys()[key];
            const bool added = addKey(category, [&](int month) {
                // The row count tells rows that sum to 0 from no rows at all; only the latter
                // leave the actual empty.
                const BudgetActuals::Sum& sum = m_actuals.sum(key, month);
                return BudgetFigures{budgetOf(category, month),
                                     sum.count > 0 ? std::optional<Money>(sum.amount) : std::nullopt};
            });
            if (!added)
                return false;
            // This pass has added the key's budget along with its actual. The mark makes the next
            // loop skip it, or its budget would count twice.
            m_withRows.insert(category);
        }
        for (const auto& [category, unused] : m_budget)
            if (!m_withRows.contains(category) && !addKey(category, [&](int month) {
                    return BudgetFigures{budgetOf(category, month), {}};
                }))
                return false;
        // The ranges are summed from finished cells, the Total row included, so this loop must
        // come last. A range can leave the Money range even when each month fits, and that fails
        // the grid too.
        for (std::size_t line = 0; line < rows; ++line)
            for (std::size_t month = 0; month < months; ++month)
                if (!AddTo(m_grid.m_ranges[line], m_grid.m_cells[line * months + month]))
                    return false;
        return true;
    }

    // Starts from a fresh grid, so no lines or partly added sums come along with the error.
    BudgetGrid failed(const std::string& error)
    {
        BudgetGrid grid;
        grid.m_year = m_grid.m_year;
        grid.m_error = error;
        return grid;
    }

    // Held by reference, so the actuals must outlive the builder.
    const BudgetActuals& m_actuals;
    const YearBudget m_budget;
    BudgetGrid m_grid;
    std::map<CategoryKey, int> m_lineOf;
    std::set<CategoryKey> m_withRows;
};

BudgetGrid BuildBudgetGrid(const BudgetActuals& actuals, const BudgetBook& book, int year)
{
    return BudgetGridBuilder(actuals, book, year).build();
}

} // namespace quillet
