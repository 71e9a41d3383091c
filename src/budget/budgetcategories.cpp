/*
 * Finds the names behind a budget entry's category ids. CategoryNames loads the category tables
 * once into maps, and keyOf looks ids up in them, either by walking parents in a nested file or by
 * joining a category with its sub-category. Both ways give a CategoryKey with the top category
 * apart from the path below it.
 */
#include "budget/budgetcategories.h"

#include "db/tablereads.h"
#include "report/filelayout.h"

#include <sqlite3.h>

#include <set>
#include <vector>

namespace quillet {

std::optional<CategoryKey> NestedCategoryKey(const std::map<std::int64_t, NestedCategory>& categories,
                                             std::int64_t id, const std::string& delimiter)
{
    auto at = categories.find(id);
    if (at == categories.end())
        return std::nullopt;
    // Collected from the category itself upwards, so the top category comes last. The pointers
    // lead into the map, which is not changed here.
    std::vector<const std::string*> names{&at->second.name};
    std::set<std::int64_t> passed{id};
    for (;;) {
        const std::int64_t parent = at->second.parent;
        // The ids already passed end a loop: if 5 and 6 are each other's parent, the walk from 5
        // stops at 6, which then counts as the top.
        if (parent <= 0 || passed.contains(parent))
            break;
        const auto up = categories.find(parent);
        if (up == categories.end())
            break;
        passed.insert(parent);
        names.push_back(&up->second.name);
        at = up;
    }
    CategoryKey key{*names.back(), {}};
    // Goes from just below the top down to the category itself. Names Milk, Food, Home with
    // delimiter ":" give category Home and path "Food:Milk"; a single name leaves the path empty.
    for (std::size_t below = names.size() - 1; below-- > 0;)
        key.path += (key.path.empty() ? "" : delimiter) + *names[below];
    return key;
}

CategoryNames::CategoryNames(sqlite3* db, const FileLayout& layout)
    : m_nested(layout.nestedCategories), m_delimiter(layout.categoryDelimiter)
{
    const std::set<std::string> columns = TableColumns(db, "CATEGORY_V1");
    if (!columns.contains("CATEGID") || !columns.contains("CATEGNAME"))
        return;
    const bool parents = m_nested && columns.contains("PARENTID");
    // Both statements give three columns, so one reader serves them; -1 means no parent.
    ForEachRow(db,
               parents ? "SELECT CATEGID, CATEGNAME, PARENTID FROM CATEGORY_V1"
                       : "SELECT CATEGID, CATEGNAME, -1 FROM CATEGORY_V1",
               [&](sqlite3_stmt* row) {
                   m_categories[sqlite3_column_int64(row, 0)] = {
                       ColumnText(row, 1),
                       sqlite3_column_type(row, 2) == SQLITE_NULL ? -1 : sqlite3_column_int64(row, 2)};
               });
    const std::set<std::string> subColumns = TableColumns(db, "SUBCATEGORY_V1");
    if (m_nested || !subColumns.contains("SUBCATEGID") || !subColumns.contains("SUBCATEGNAME"))
        return;
    ForEachRow(db, "SELECT SUBCATEGID, SUBCATEGNAME FROM SUBCATEGORY_V1", [&](sqlite3_stmt* row) {
        m_subCategories[sqlite3_column_int64(row, 0)] = ColumnText(row, 1);
    });
}

std::optional<CategoryKey> CategoryNames::keyOf(std::int64_t categoryId, std::int64_t subCategoryId) const
{
    // In a nested file the category id alone names the category, and the sub-category id is
    // ignored.
    if (m_nested)
        return NestedCategoryKey(m_categories, categoryId, m_delimiter);
    const auto category = m_categories.find(categoryId);
    if (category == m_categories.end())
        return std::nullopt;
    CategoryKey key{category->second.name, {}};
    if (subCategoryId > 0) {
        const auto sub = m_subCategories.find(subCategoryId);
        // An unknown sub-category gives no key, rather than counting the entry towards its
        // category.
        if (sub == m_subCategories.end())
            return std::nullopt;
        key.path = sub->second;
    }
    return key;
}

} // namespace quillet
