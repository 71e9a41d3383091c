/*
 * Holds the accounts a report can choose from and the categories found in its rows. Accounts are
 * kept in order beside a map from case-folded name to first position, so a lookup by name needs no
 * scan. Categories and sub-categories are instead searched in order by exact comparison. The
 * account and category lists own their entries on the heap and hand out plain pointers, which stay
 * valid while the list grows.
 */
#include "report/entities.h"

#include "text/utf8.h"

#include <QString>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace quillet {

namespace {

[[noreturn]] void throwIndexError(int index)
{
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

// Names that compare equal without regard to letter case, by the locale's rules, fold to the same text.
std::string foldedName(std::string_view name)
{
    // Map keys and searched names must both pass through here, or lookups would miss.
    return ToQString(name).toCaseFolded().toStdString();
}

bool inRange(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

int TQVRAccounts::count() const
{
    return static_cast<int>(m_entries.size());
}

int TQVRAccounts::AddAccount(std::unique_ptr<TQVRAccount> account)
{
    if (!account)
        return -1;
    // Copied before the account is moved away. Lookup uses the name as it was when added, so
    // changing AccountName later does not change what FindAccount matches.
    std::string name = account->AccountName;
    // Must run before the entry is appended, while count() is still its future index. try_emplace
    // leaves an existing key alone: with "Cash" at 0 and "CASH" at 1, both names find 0.
    m_firstByFoldedName.try_emplace(foldedName(name), count());
    m_entries.emplace_back(std::move(name), std::move(account));
    return count() - 1;
}

TQVRAccount* TQVRAccounts::FindAccount(std::string_view name) const
{
    // Case folding goes beyond ASCII, so "ÉPARGNE" finds "épargne".
    const auto found = m_firstByFoldedName.find(foldedName(name));
    return found == m_firstByFoldedName.end()
               ? nullptr
               : m_entries[static_cast<std::size_t>(found->second)].second.get();
}

TQVRAccount* TQVRAccounts::GetAccount(int index) const
{
    if (!inRange(index, m_entries.size()))
        throwIndexError(index);
    return m_entries[static_cast<std::size_t>(index)].second.get();
}

bool SameAccountName(std::string_view first, std::string_view second)
{
    // Identical texts are settled without the cost of folding.
    return first == second || foldedName(first) == foldedName(second);
}

std::vector<std::string> SelectedAccountNames(const TQVRAccounts& accounts)
{
    std::vector<std::string> names;
    for (int i = 0; i < accounts.count(); ++i)
        if (const TQVRAccount* account = accounts.GetAccount(i); account->Selected)
            names.push_back(account->AccountName);
    return names;
}

int TQVRCategory::SubCategoryCount() const
{
    return static_cast<int>(SubCategories.size());
}

// The reference points into the vector, so adding a sub-category may invalidate it.
const std::string& TQVRCategory::GetSubCategory(int index) const
{
    if (!inRange(index, SubCategories.size()))
        throwIndexError(index);
    return SubCategories[static_cast<std::size_t>(index)];
}

std::string TQVRCategory::FindSubCategory(std::string_view name) const
{
    const auto found = std::find(SubCategories.begin(), SubCategories.end(), name);
    return found == SubCategories.end() ? std::string() : *found;
}

void TQVRCategory::AddSubCategory(std::string_view name)
{
    SubCategories.emplace_back(name);
}

int TQVRCategories::Count() const
{
    return static_cast<int>(FItems.size());
}

TQVRCategory* TQVRCategories::Find(std::string_view name) const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& category) {
        return category && category->CategName == name;
    });
    return found == FItems.end() ? nullptr : found->get();
}

TQVRCategory* TQVRCategories::Items(int index) const
{
    // An index out of range gives null here, whereas GetAccount and GetSubCategory throw.
    return inRange(index, FItems.size()) ? FItems[static_cast<std::size_t>(index)].get() : nullptr;
}

int TQVRCategories::Add(std::string_view name)
{
    try {
        auto category = std::make_unique<TQVRCategory>();
        category->CategName = name;
        FItems.push_back(std::move(category));
        return Count() - 1;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as -1; the list is unchanged, and a category already
        // created is released by its unique_ptr.
        return -1;
    }
}

void TQVRCategories::Clear()
{
    // Destroys the categories, so pointers from Find and Items must not be used afterwards.
    FItems.clear();
}

} // namespace quillet
