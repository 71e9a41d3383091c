#pragma once

#include "budget/budgetcategories.h"
#include "text/money.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace quillet {

struct FileLayout;

// One entry of a budget: its category and its amount for one month.
struct BudgetEntry
{
    CategoryKey category;
    Money monthAmount = 0;
};

// One budget of the file: a year budget ("2024", month 0) or a month budget ("2024-03").
struct BudgetPlan
{
    int year = 0;
    int month = 0;
    std::vector<BudgetEntry> entries;
};

// Each category's budget for each month of a year, January first; empty where it has none.
using YearBudget = std::map<CategoryKey, std::array<std::optional<Money>, 12>>;

// The file's budgets.
class BudgetBook
{
public:
    BudgetBook() = default;
    explicit BudgetBook(std::vector<BudgetPlan> plans);

    // The years that have a year budget or a month budget, in order.
    const std::vector<int>& years() const { return m_years; }
    bool hasYear(int year) const;

    // A category's budget for a month of the year is the month budget's entries
    // for it where the year has a month budget for that month with such an
    // entry, otherwise the year budget's. Several entries of one budget for one
    // category add up.
    YearBudget yearBudget(int year) const;

private:
    std::vector<BudgetPlan> m_plans;
    std::vector<int> m_years;
};

// Reads BUDGETYEAR_V1 and BUDGETTABLE_V1, naming each entry's category as the
// report's rows name it. A budget whose name is neither yyyy nor yyyy-mm, an
// entry of a category the file lacks and an AMOUNT that is no number are left
// out; a file without the tables has no budgets. A database failure passes out.
BudgetBook ReadBudgetBook(sqlite3* db, const FileLayout& layout);

// The budget year a report shows: the one named ("2024"), or without a name
// the year of the report's From; empty where the book has no such year.
std::optional<int> ChosenBudgetYear(const BudgetBook& book, std::string_view name, int fromYear);

// The year a budget name such as "2024" gives; empty for any other text.
std::optional<int> BudgetYearOfName(std::string_view name);
// "2024".
std::string BudgetYearName(int year);

} // namespace quillet
