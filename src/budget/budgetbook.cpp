/*
 * Loads the file's budgets and answers what each category is allowed in each month of a year.
 * ReadBudgetBook first reads the budgets by id, then attaches the entries to them, with categories
 * named by CategoryNames and amounts worked out by MonthAmount. The resulting BudgetBook keeps the
 * plans in the order of their ids and lays month budgets over year budgets when asked for a year.
 * PlanOfName decides which budget names count, both when reading and when a year is chosen by
 * name.
 */
#include "budget/budgetbook.h"

#include "budget/budgetamount.h"
#include "db/tablereads.h"
#include "report/filelayout.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace quillet {

namespace {

// Takes digits alone, with no sign or blank. It has no overflow check: its callers pass two or
// four characters.
std::optional<int> Digits(std::string_view text)
{
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// yyyy or yyyy-mm, the month 1 to 12; the month 0 for a year budget.
std::optional<std::pair<int, int>> PlanOfName(std::string_view name)
{
    // The length is tested first, so name[4] and the cuts below stay within the text.
    if (name.size() != 4 && (name.size() != 7 || name[4] != '-'))
        return std::nullopt;
    const std::optional<int> year = Digits(name.substr(0, 4));
    if (!year)
        return std::nullopt;
    if (name.size() == 4)
        return std::pair{*year, 0};
    const std::optional<int> month = Digits(name.substr(5));
    if (!month || *month < 1 || *month > 12)
        return std::nullopt;
    return std::pair{*year, *month};
}

// The sums of a plan's entries by category.
std::map<CategoryKey, Money> EntrySums(const BudgetPlan& plan)
{
    std::map<CategoryKey, Money> sums;
    for (const BudgetEntry& entry : plan.entries) {
        Money& sum = sums[entry.category];
        // An entry for which CheckedSum gives no sum leaves the total as it was.
        sum = CheckedSum(sum, entry.monthAmount).value_or(sum);
    }
    return sums;
}

} // namespace

BudgetBook::BudgetBook(std::vector<BudgetPlan> plans) : m_plans(std::move(plans))
{
    // The set sorts the years and drops repeats, as a year can have several plans; hasYear's
    // binary search needs that order.
    std::set<int> years;
    for (const BudgetPlan& plan : m_plans)
        years.insert(plan.year);
    m_years.assign(years.begin(), years.end());
}

bool BudgetBook::hasYear(int year) const
{
    return std::binary_search(m_years.begin(), m_years.end(), year);
}

YearBudget BudgetBook::yearBudget(int year) const
{
    YearBudget budget;
    // Year budgets go first and fill all twelve months, so that the month budgets below can
    // replace single ones. With 100 for the year and 150 in "2024-03", March gets 150 and the
    // other months keep 100. Where two plans set the same month of a category, the later in the
    // list wins.
    for (const BudgetPlan& plan : m_plans)
        if (plan.year == year && plan.month == 0)
            for (const auto& [category, amount] : EntrySums(plan))
                budget[category].fill(amount);
    for (const BudgetPlan& plan : m_plans)
        if (plan.year == year && plan.month > 0)
            for (const auto& [category, amount] : EntrySums(plan))
                budget[category][static_cast<std::size_t>(plan.month - 1)] = amount;
    return budget;
}

BudgetBook ReadBudgetBook(sqlite3* db, const FileLayout& layout)
{
    const std::set<std::string> yearColumns = TableColumns(db, "BUDGETYEAR_V1");
    const std::set<std::string> entryColumns = TableColumns(db, "BUDGETTABLE_V1");
    // Checked before any query names these columns; without them the book is empty.
    for (const char* column : {"BUDGETYEARID", "CATEGID", "PERIOD", "AMOUNT"})
        if (!entryColumns.contains(column))
            return {};
    if (!yearColumns.contains("BUDGETYEARID") || !yearColumns.contains("BUDGETYEARNAME"))
        return {};

    std::map<std::int64_t, BudgetPlan> plans;
    // Keyed by id, so that the entries read next can find their budget.
    ForEachRow(db, "SELECT BUDGETYEARID, BUDGETYEARNAME FROM BUDGETYEAR_V1", [&](sqlite3_stmt* row) {
        if (const auto plan = PlanOfName(ColumnText(row, 1)))
            plans[sqlite3_column_int64(row, 0)] = {plan->first, plan->second, {}};
    });
    const CategoryNames names(db, layout);
    const bool subCategories = !layout.nestedCategories && entryColumns.contains("SUBCATEGID");
    // The literal -1 takes the place of a sub-category column, so PERIOD and AMOUNT stay at
    // columns 3 and 4 in both forms.
    ForEachRow(db,
               std::string("SELECT BUDGETYEARID, CATEGID, ") + (subCategories ? "SUBCATEGID" : "-1") +
                   ", PERIOD, AMOUNT FROM BUDGETTABLE_V1 ORDER BY BUDGETENTRYID",
               [&](sqlite3_stmt* row) {
                   const auto plan = plans.find(sqlite3_column_int64(row, 0));
                   // Entries whose budget was left out for its name, or does not exist, are
                   // skipped.
                   if (plan == plans.end())
                       return;
                   // NULL becomes -1, which keyOf takes as no sub-category.
                   const std::int64_t sub =
                       sqlite3_column_type(row, 2) == SQLITE_NULL ? -1 : sqlite3_column_int64(row, 2);
                   const std::optional<CategoryKey> category = names.keyOf(sqlite3_column_int64(row, 1), sub);
                   const std::optional<Money> amount =
                       MonthAmount(ColumnText(row, 4), TimesAYear(ColumnText(row, 3)));
                   if (category && amount)
                       plan->second.entries.push_back({*category, *amount});
               });
    std::vector<BudgetPlan> kept;
    for (auto& [id, plan] : plans)
        kept.push_back(std::move(plan));
    return BudgetBook(std::move(kept));
}

std::optional<int> ChosenBudgetYear(const BudgetBook& book, std::string_view name, int fromYear)
{
    const std::optional<int> year = name.empty() ? fromYear : BudgetYearOfName(name);
    // A name that is no year and a year without budgets both end here.
    if (!year || !book.hasYear(*year))
        return std::nullopt;
    return year;
}

std::optional<int> BudgetYearOfName(std::string_view name)
{
    const auto plan = PlanOfName(name);
    // Refuses month budgets: "2024-03" is a valid plan name but not a year.
    if (!plan || plan->second != 0)
        return std::nullopt;
    return plan->first;
}

std::string BudgetYearName(int year)
{
    std::string text = std::to_string(year);
    // Pads to the four digits that PlanOfName requires, so 987 becomes "0987" and can be read
    // back.
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

} // namespace quillet
