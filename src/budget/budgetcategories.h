#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace quillet {

struct FileLayout;

// A category as the report's rows name it: the top category's name, and below
// it a sub-category's name or, in a file of nested categories, the names under
// the top joined by the file's delimiter; empty for the top category itself.
struct CategoryKey
{
    std::string category;
    std::string path;

    friend auto operator<=>(const CategoryKey&, const CategoryKey&) = default;
};

// One row of CATEGORY_V1 in a file of nested categories.
struct NestedCategory
{
    std::string name;
    std::int64_t parent = -1;
};

// The key of a nested category: its parents walked up to one whose parent is 0
// or less, or is missing, or was passed already (a loop), as the report's
// statement walks them. Empty when the file has no category of that id.
std::optional<CategoryKey> NestedCategoryKey(const std::map<std::int64_t, NestedCategory>& categories,
                                             std::int64_t id, const std::string& delimiter);

// Names the categories a budget entry refers to by their ids.
class CategoryNames
{
public:
    // Reads the file's categories; a file without them gives none.
    CategoryNames(sqlite3* db, const FileLayout& layout);

    // The key of an entry's CATEGID and, in files of the described layout, its
    // SUBCATEGID (0 or less for none); empty for a category the file lacks.
    std::optional<CategoryKey> keyOf(std::int64_t categoryId, std::int64_t subCategoryId) const;

private:
    bool m_nested = false;
    std::string m_delimiter;
    std::map<std::int64_t, NestedCategory> m_categories;
    std::map<std::int64_t, std::string> m_subCategories;
};

} // namespace quillet
