#include "report/categorycollector.h"

#include "db/rowset.h"
#include "report/entities.h"
#include "report/resultcolumn.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quillet {

namespace {

// Beside each category, the names it already holds, so that a million rows
// need no linear Find or FindSubCategory. Keys point into the rows, which
// outlive the walk.
struct Seen
{
    TQVRCategory* category;
    std::unordered_set<std::string_view> subCategories;
};

} // namespace

void CollectCategories(const RowSet& rows, TQVRCategories& categories)
{
    const int categColumn = ResultColumn(rows, "CATEGNAME");
    const int subCategColumn = ResultColumn(rows, "SUBCATEGNAME");
    categories.Clear();
    std::unordered_map<std::string_view, Seen> seen;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::string_view categName = rows.text(row, categColumn);
        auto entry = seen.find(categName);
        if (entry == seen.end()) {
            const int index = categories.Add(categName);
            entry = seen.emplace(categName, Seen{categories.Items(index), {}}).first;
        }
        const std::string_view subCategName = rows.text(row, subCategColumn);
        Seen& known = entry->second;
        if (!subCategName.empty() && known.category && known.subCategories.insert(subCategName).second)
            known.category->AddSubCategory(subCategName);
    }
}

} // namespace quillet
