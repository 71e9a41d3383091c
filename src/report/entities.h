#pragma once

#include "text/money.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillet {

// One open account of the finance database, with its currency and the Selected flag.
struct TQVRAccount
{
    std::int64_t AccountId = 0;
    std::string AccountName;
    Money InitialBal = 0;
    std::int64_t CurrencyId = 0;
    std::string CurrencyName;
    std::string PfxSymbol;
    std::string SfxSymbol;
    bool Selected = false;
};

// Accounts in the order added, keyed by name; owns its accounts. Names may repeat.
class TQVRAccounts
{
public:
    int count() const;
    // Appends and takes ownership; null gives -1 and adds nothing.
    int AddAccount(std::unique_ptr<TQVRAccount> account);
    // The first account whose name equals Name, letter case ignored by the locale's rules; null when none.
    TQVRAccount* FindAccount(std::string_view name) const;
    // Throws std::out_of_range outside 0..count()-1.
    TQVRAccount* GetAccount(int index) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<TQVRAccount>>> m_entries;
    // The first entry of each case-folded name: a lookup among thousands of accounts costs one folding.
    std::unordered_map<std::string, int> m_firstByFoldedName;
};

// Whether two account names are the same to FindAccount: letter case ignored by the locale's rules.
bool SameAccountName(std::string_view first, std::string_view second);

// The names of the selected accounts, in their order.
std::vector<std::string> SelectedAccountNames(const TQVRAccounts& accounts);

// A category name with the names of its sub-categories in the order added.
class TQVRCategory
{
public:
    std::vector<std::string> SubCategories;
    std::string CategName;

    int SubCategoryCount() const;
    // Throws std::out_of_range outside 0..SubCategoryCount()-1.
    const std::string& GetSubCategory(int index) const;
    // Name itself when present (exact comparison), else the empty text.
    std::string FindSubCategory(std::string_view name) const;
    void AddSubCategory(std::string_view name);
};

// The categories found in a report's rows, in the order first seen; owns them.
class TQVRCategories
{
public:
    int Count() const;
    // The first category named exactly Name; null when none.
    TQVRCategory* Find(std::string_view name) const;
    // Null outside 0..Count()-1.
    TQVRCategory* Items(int index) const;
    // Appends a new category and returns its position; -1 when that fails.
    int Add(std::string_view name);
    void Clear();

private:
    std::vector<std::unique_ptr<TQVRCategory>> FItems;
};

} // namespace quillet
