/*
 * Tests the arithmetic and naming beneath the budget: how often a period falls in a year, what an
 * amount comes to per month, and which category and path an id stands for. A count such as
 * TimesAYear gives is what MonthAmount multiplies by before dividing by 12, with the result in
 * ten-thousandths. The cases are plain tables and need no database.
 */
#include "budget/budgetamount.h"
#include "budget/budgetcategories.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

TEST(BudgetAmountTest, EveryPeriodComesItsTimesAYearAndAnyOtherTextNever)
{
    const std::pair<const char*, int> cases[] = {
        {"None", 0},       {"Weekly", 52},   {"Fortnightly", 26},
        {"Bi-Weekly", 26}, {"Monthly", 12},  {"Every 2 Months", 6},
        {"Bi-Monthly", 6}, {"Quarterly", 4}, {"Half-Yearly", 2},
        {"Yearly", 1},     {"Daily", 365},   {"monthly", 0},
        {"", 0},           {"Sometimes", 0},
    };
    // The match is exact, case included: "Monthly" gives 12 but "monthly" gives 0.
    for (const auto& [period, times] : cases)
        EXPECT_EQ(TimesAYear(period), times) << period;
}

TEST(BudgetAmountTest, MonthAmountIsExactToATenThousandthRoundedHalfAwayFromZero)
{
    struct Case
    {
        const char* amount;
        int times;
        std::optional<Money> month;
    };
    const Case cases[] = {
        {"-300", 12, -3000000},
        {"-50", 52, -2166667},   // -216.66666...
        {"-12.34", 26, -267367}, // -26.73666...
        {"-3.5", 365, -1064583}, // -106.458333...
        {"100", 0, 0},
        {"0.0006", 1, 1}, // 0.00005 exactly: away from zero
        {"-0.0006", 1, -1},
        {"0.00059", 1, 0},
        {"0.00014", 52, 6}, // not rounded to a ten-thousandth before the times
        {"1.5e2", 12, 1500000},
        {"+7", 4, 23333},
        {"1e-40", 12, 0},
        {"abc", 12, std::nullopt},
        {"12,5", 12, std::nullopt},
        {"", 12, std::nullopt},
        {"99999999999999999999", 12, std::nullopt},
    };
    // Weekly -50 is -50 x 52 / 12 = -216.6666..., hence -2166667. Text that is not a number, or is
    // too large a one, gives no value, while zero times gives a real 0.
    for (const Case& c : cases)
        EXPECT_EQ(MonthAmount(c.amount, c.times), c.month) << c.amount << " x " << c.times;
}

TEST(BudgetCategoriesTest, NestedCategoriesWalkUpToTheTopAndStopAtLoopsAndMissingParents)
{
    const std::map<std::int64_t, NestedCategory> categories = {
        {1, {"Food", -1}},    {11, {"Groceries", 1}}, {14, {"Organic", 11}}, {2, {"Bills", 0}},
        {20, {"Loop A", 21}}, {21, {"Loop B", 20}},   {22, {"Orphan", 99}},  {23, {"Self", 23}},
    };
    // Id 14 climbs to 11 and then 1, so Food is the category and the names below it, joined from
    // the top down, are the path. Id 20 stops at 21, whose parent is 20 again. A parent missing
    // from the map ends the climb at the last category found; an unknown id gives no key.
    const std::pair<std::int64_t, std::optional<CategoryKey>> cases[] = {
        {1, CategoryKey{"Food", ""}},
        {11, CategoryKey{"Food", "Groceries"}},
        {14, CategoryKey{"Food", "Groceries : Organic"}},
        {2, CategoryKey{"Bills", ""}},
        {20, CategoryKey{"Loop B", "Loop A"}},
        {22, CategoryKey{"Orphan", ""}},
        {23, CategoryKey{"Self", ""}},
        {5, std::nullopt},
    };
    for (const auto& [id, key] : cases) {
        const std::optional<CategoryKey> walked = NestedCategoryKey(categories, id, " : ");
        EXPECT_EQ(walked.has_value(), key.has_value()) << id;
        if (walked && key) {
            EXPECT_EQ(walked->category + "|" + walked->path, key->category + "|" + key->path) << id;
        }
    }
}

} // namespace
} // namespace quillet::test
