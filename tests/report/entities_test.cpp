/*
 * Pins down the lookup rules of the account and category lists, which differ on purpose-built near
 * matches. Account names are found regardless of case, while category and subcategory names must
 * match exactly; among equal names the first added wins. The lists also answer a bad position
 * differently: accounts and subcategories throw, whereas categories give a null pointer. Adding
 * returns the new item's position for accounts and categories, and duplicates are kept.
 */
#include "report/entities.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillet {
namespace {

// The caller owns the account until it is moved into AddAccount.
std::unique_ptr<TQVRAccount> MakeAccount(std::int32_t id, const std::string& name)
{
    auto account = std::make_unique<TQVRAccount>();
    account->AccountId = id;
    account->AccountName = name;
    return account;
}

// Starts each test with six accounts whose ids are their positions plus one. "Cash" and "CASH"
// differ only in case, "Checking" and "Checking " only in a trailing space.
class AccountsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first entry names the pair type so that the others can be plain braces. Checking the
        // returned position here stops a test whose list is not the one it expects.
        for (const auto& [id, name] : {std::pair{1, "Cash"},
                                       {2, "épargne"},
                                       {3, "Checking"},
                                       {4, "CASH"},
                                       {5, "Straße"},
                                       {6, "Checking "}})
            ASSERT_EQ(accounts.AddAccount(MakeAccount(id, name)), id - 1);
    }

    TQVRAccounts accounts;
};

// "CASH" gives 1 although account 4 is spelled exactly so, because order of adding beats an exact
// spelling. Case is ignored for É as well, but the accent counts: "epargne" finds nothing. Spaces
// count too, and part of a name is no match.
TEST_F(AccountsTest, FindsWholeNameIgnoringCaseFirstAddedWins)
{
    const struct
    {
        const char* name;
        std::int32_t expectedId; // 0: none
    } cases[] = {
        {"Cash", 1},    {"cash", 1},    {"CASH", 1},     {"cAsH", 1},      {"ÉPARGNE", 2},
        {"Épargne", 2}, {"epargne", 0}, {"checking", 3}, {"CHECKING ", 6}, {"STRAßE", 5},
        {"Cas", 0},     {"Cash ", 0},   {"", 0},         {"Savings", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TQVRAccount* found = accounts.FindAccount(c.name);
        // 0 can stand for no account because the ids here start at 1.
        EXPECT_EQ(found ? found->AccountId : 0, c.expectedId);
    }
}

TEST_F(AccountsTest, KeepsDuplicatesInOrderAdded)
{
    ASSERT_EQ(accounts.count(), 6);
    // A third spelling of the same name is accepted and goes to the end, at position 6, without
    // changing which one FindAccount returns.
    EXPECT_EQ(accounts.AddAccount(MakeAccount(7, "Cash")), 6);
    ASSERT_EQ(accounts.count(), 7);
    EXPECT_EQ(accounts.GetAccount(0)->AccountId, 1);
    EXPECT_EQ(accounts.GetAccount(3)->AccountName, "CASH");
    EXPECT_EQ(accounts.GetAccount(6)->AccountId, 7);
    EXPECT_EQ(accounts.FindAccount("cash")->AccountId, 1);
}

// A refused account gives -1, which is no valid position, and leaves the list as it was.
TEST_F(AccountsTest, NullAccountIsRefused)
{
    EXPECT_EQ(accounts.AddAccount(nullptr), -1);
    EXPECT_EQ(accounts.count(), 6);
}

TEST_F(AccountsTest, GetAccountOutsideListThrows)
{
    // With six accounts the last position is 5, so 6 is the first one past the end.
    for (const int index : {-1, 6, 100}) {
        SCOPED_TRACE(index);
        try {
            accounts.GetAccount(index);
            // Reached when nothing was thrown. The exception is caught by hand because its
            // message, with the index in it, is checked as well.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

// The test sets nothing, so the zeros and empty texts must come from the type itself.
TEST(AccountTest, NewAccountIsBlank)
{
    const TQVRAccount account;
    EXPECT_EQ(account.AccountId, 0);
    EXPECT_EQ(account.InitialBal, 0);
    EXPECT_EQ(account.CurrencyId, 0);
    EXPECT_TRUE(account.AccountName.empty() && account.CurrencyName.empty() && account.PfxSymbol.empty() &&
                account.SfxSymbol.empty());
    EXPECT_FALSE(account.Selected);
}

TEST(CategoryTest, SubCategoriesCompareExactlyAndKeepDuplicates)
{
    TQVRCategory category;
    EXPECT_EQ(category.SubCategoryCount(), 0);
    for (const char* name : {"Groceries", "Dining Out", "Groceries", "Café"})
        category.AddSubCategory(name);
    EXPECT_EQ(category.SubCategories,
              (std::vector<std::string>{"Groceries", "Dining Out", "Groceries", "Café"}));
    EXPECT_EQ(category.SubCategoryCount(), 4);
    EXPECT_EQ(category.GetSubCategory(3), "Café");

    // The search returns the name it found, or empty text when there is no exact match.
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Groceries", "Groceries"},   {"groceries", ""}, {"GROCERIES", ""}, {"Groceries ", ""},
        {"Dining Out", "Dining Out"}, {"CAFÉ", ""},      {"Café", "Café"},  {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(category.FindSubCategory(c.name), c.expected);
    }
}

// Found and not found look alike for an empty name, so the result cannot tell whether one is
// present; the count shows that it was stored.
TEST(CategoryTest, EmptySubCategoryNameFindsEmptyTextEitherWay)
{
    TQVRCategory category;
    category.AddSubCategory("");
    EXPECT_EQ(category.FindSubCategory(""), "");
    EXPECT_EQ(category.SubCategoryCount(), 1);
}

TEST(CategoryTest, GetSubCategoryOutsideListThrows)
{
    TQVRCategory category;
    category.AddSubCategory("Groceries");
    // One name is stored, so position 1 is already outside.
    EXPECT_THROW(category.GetSubCategory(1), std::out_of_range);
    EXPECT_THROW(category.GetSubCategory(-1), std::out_of_range);
}

TEST(CategoriesTest, FindIsExactAndFirstAddedWins)
{
    TQVRCategories categories;
    EXPECT_EQ(categories.Count(), 0);
    // An empty list answers position 0 with null and does not throw.
    EXPECT_EQ(categories.Items(0), nullptr);
    for (const char* name : {"Food", "Bills", "", "Food"})
        categories.Add(name);
    ASSERT_EQ(categories.Count(), 4);

    const struct
    {
        const char* name;
        int expectedIndex; // -1: none
    } cases[] = {
        {"Food", 0}, {"food", -1}, {"FOOD", -1}, {"Bills", 1}, {"Bills ", -1}, {"", 2}, {"Kid's", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares pointers, not names, so Find has to return the very object held at that
        // position.
        EXPECT_EQ(categories.Find(c.name), c.expectedIndex < 0 ? nullptr : categories.Items(c.expectedIndex));
    }
    // The second "Food" is a separate category that Find does not reach; it is available by
    // position.
    EXPECT_NE(categories.Items(3), categories.Items(0));
    EXPECT_EQ(categories.Items(3)->CategName, "Food");
}

TEST(CategoriesTest, AddReturnsPositionAndItemsOutsideGiveNone)
{
    TQVRCategories categories;
    EXPECT_EQ(categories.Add("Food"), 0);
    EXPECT_EQ(categories.Add(""), 1);
    EXPECT_EQ(categories.Add("Bills"), 2);
    EXPECT_EQ(categories.Items(1)->CategName, "");
    EXPECT_TRUE(categories.Items(1)->SubCategories.empty());
    // Count() is 3 here, the first position past the end.
    for (const int index : {-1, categories.Count(), 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(categories.Items(index), nullptr);
    }
}

TEST(CategoriesTest, ClearEmptiesAndAddStartsOver)
{
    TQVRCategories categories;
    categories.Add("Food");
    // Gives position 0 a subcategory, so the last check can show that a category added there after
    // Clear inherits nothing.
    categories.Items(0)->AddSubCategory("Groceries");
    categories.Add("Bills");
    categories.Clear();
    EXPECT_EQ(categories.Count(), 0);
    EXPECT_EQ(categories.Items(0), nullptr);
    EXPECT_EQ(categories.Find("Food"), nullptr);
    EXPECT_EQ(categories.Add("Bills"), 0);
    EXPECT_TRUE(categories.Items(0)->SubCategories.empty());
}

} // namespace
} // namespace quillet
