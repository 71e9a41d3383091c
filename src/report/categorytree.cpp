/*
 * Builds a tree of categories from pairs of texts and tells which node each report row belongs to.
 * Nodes sit in one vector and name each other by index; two levels of maps, by top category and
 * then by the path below it, lead from a row's texts to its node. All nodes but the root come from
 * add, by way of newNode, which keeps parents ahead of their children. CategoriesOfResult runs
 * every row through add, with a shortcut for texts it has already met.
 */
#include "report/categorytree.h"

#include "report/entities.h"
#include "report/reportcolumns.h"
#include "report/reportresult.h"

#include <algorithm>

namespace quillet {

// The single node made here is the root, so the first category added gets id 1.
CategoryTree::CategoryTree(std::string delimiter) : m_delimiter(std::move(delimiter)), m_nodes(1) {}

CategoryTree CategoryTree::ofCategories(const TQVRCategories& categories, std::string delimiter)
{
    CategoryTree tree(std::move(delimiter));
    for (int index = 0; index < categories.Count(); ++index) {
        const TQVRCategory& category = *categories.Items(index);
        // The top is added on its own first, so a category without sub-categories still gets a
        // node.
        tree.add(category.CategName, {});
        for (const std::string& subCategory : category.SubCategories)
            tree.add(category.CategName, subCategory);
    }
    return tree;
}

int CategoryTree::newNode(int parent, std::string name, std::string subPath)
{
    const int id = nodeCount();
    // Copied out before push_back, which may move the nodes and leave a reference into them
    // dangling. The parent is looked up afresh afterwards for the same reason.
    const int top = parent == Root ? id : node(parent).top;
    m_nodes.push_back({std::move(name), parent, {}, top, std::move(subPath)});
    m_nodes[static_cast<std::size_t>(parent)].children.push_back(id);
    return id;
}

int CategoryTree::add(std::string_view category, std::string_view subCategory)
{
    if (const std::optional<int> known = find(category, subCategory))
        return *known;
    auto topEntry = m_tops.find(category);
    if (topEntry == m_tops.end())
        topEntry = m_tops.emplace(std::string(category), newNode(Root, std::string(category), {})).first;
    const int top = topEntry->second;
    if (subCategory.empty())
        return top;
    // Each path that leads to the node is itself a node, found as a row of it would name it.
    NodesByText& below = m_below[top];
    int parent = top;
    std::size_t start = 0;
    for (;;) {
        // With " : " as delimiter, "Organic : Apples" first ends at 7, giving the node "Organic";
        // the next search starts at 10, finds nothing and is capped at the length 16, giving the
        // node "Apples" with the whole text as its key. Without a delimiter the first pass takes
        // the whole text.
        const std::size_t end = nested() ? std::min(subCategory.find(m_delimiter, start), subCategory.size())
                                         : subCategory.size();
        const std::string_view prefix = subCategory.substr(0, end);
        auto entry = below.find(prefix);
        if (entry == below.end())
            entry = below
                        .emplace(std::string(prefix),
                                 newNode(parent, std::string(subCategory.substr(start, end - start)),
                                         std::string(prefix)))
                        .first;
        parent = entry->second;
        if (end == subCategory.size())
            return parent;
        start = end + m_delimiter.size();
    }
}

std::optional<int> CategoryTree::find(std::string_view category, std::string_view subCategory) const
{
    const auto top = m_tops.find(category);
    if (top == m_tops.end())
        return std::nullopt;
    if (subCategory.empty())
        return top->second;
    const auto below = m_below.find(top->second);
    if (below == m_below.end())
        return std::nullopt;
    // Nodes are keyed by their full path, so the cell is looked up whole, without splitting.
    const auto found = below->second.find(subCategory);
    return found == below->second.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<int> CategoryTree::findPath(const std::vector<std::string>& names) const
{
    // Compares names level by level. An empty list never leaves the root and so finds nothing.
    int id = Root;
    for (const std::string& name : names) {
        const std::vector<int>& children = node(id).children;
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](int child) { return node(child).name == name; });
        if (child == children.end())
            return std::nullopt;
        id = *child;
    }
    return id == Root ? std::nullopt : std::optional<int>(id);
}

int CategoryTree::depth(int id) const
{
    // The root itself is at depth 0, and its path is empty.
    int depth = 0;
    for (; id != Root; id = node(id).parent)
        ++depth;
    return depth;
}

std::vector<std::string> CategoryTree::path(int id) const
{
    std::vector<std::string> names;
    for (; id != Root; id = node(id).parent)
        names.push_back(node(id).name);
    std::reverse(names.begin(), names.end());
    return names;
}

bool AtOrBelow(std::string_view cell, std::string_view path, std::string_view delimiter)
{
    if (cell == path)
        return true;
    // The delimiter must follow the path directly: "Organics : Apples" starts with "Organic" but
    // is not below it. The strict size test also asks for at least one character after the
    // delimiter.
    return !delimiter.empty() && cell.size() > path.size() + delimiter.size() && cell.starts_with(path) &&
           cell.substr(path.size(), delimiter.size()) == delimiter;
}

std::string JoinedNames(const std::vector<std::string_view>& names, std::string_view delimiter)
{
    std::string joined;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index > 0)
            joined += delimiter;
        joined += names[index];
    }
    return joined;
}

namespace {

// Where a row's two category texts lie. Texts that repeat are stored once, so
// most rows find their category by where their texts lie, without hashing them.
struct TextsAt
{
    const char* category;
    std::size_t categorySize;
    const char* subCategory;
    std::size_t subCategorySize;

    // Compares addresses and sizes, not characters. Equal texts stored in two places merely miss
    // here, and add then finds the same node for both.
    bool operator==(const TextsAt&) const = default;
};

struct TextsAtHash
{
    std::size_t operator()(const TextsAt& at) const
    {
        return std::hash<const char*>()(at.category) * 31 ^ std::hash<const char*>()(at.subCategory) ^
               at.categorySize ^ (at.subCategorySize << 16);
    }
};

// A column whose texts do not repeat stops adding places here once it has many.
constexpr std::size_t MostPlaces = 4096;

} // namespace

ResultCategories CategoriesOfResult(const ReportResult& result)
{
    ResultCategories categories{CategoryTree(result.categoryDelimiter()), {}};
    categories.nodeOfRow.reserve(result.rowCount());
    std::unordered_map<TextsAt, int, TextsAtHash> places;
    for (std::size_t row = 0; row < result.rowCount(); ++row) {
        const std::string_view category = result.text(row, ReportColumns::CategoryColumn);
        const std::string_view subCategory = result.text(row, ReportColumns::SubCategoryColumn);
        const TextsAt at{category.data(), category.size(), subCategory.data(), subCategory.size()};
        const auto place = places.find(at);
        if (place != places.end()) {
            categories.nodeOfRow.push_back(place->second);
            continue;
        }
        const int node = categories.tree.add(category, subCategory);
        // Past the limit a new place is not remembered; its rows go through add each time and get
        // the same node, only more slowly.
        if (places.size() < MostPlaces)
            places.emplace(at, node);
        categories.nodeOfRow.push_back(node);
    }
    return categories;
}

} // namespace quillet
