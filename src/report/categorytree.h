#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet {

class ReportResult;
class TQVRCategories;

// The categories of a report's rows as one tree of any depth, for every view
// that groups by category: the filter panel, the summary, the grid over time
// and the budget. A row names its category by two cells: CATEGNAME, its top
// category, and SUBCATEGNAME, the names below the top. In a file of nested
// categories SUBCATEGNAME is a path of names joined by the file's delimiter
// ("Groceries : Organic"), and every name on it is a node; in an older file it
// is one name, never split. Nodes are only added, a parent always before its
// children, so a walk from the last id to the first meets every child before
// its parent (as RollUp walks). Node 0 is the root above the top categories.
class CategoryTree
{
public:
    static constexpr int Root = 0;

    struct Node
    {
        // Its own name; empty for the rows without a category.
        std::string name;
        int parent = -1;
        std::vector<int> children;
        // The top category it lies under (itself for a top); Root for the root.
        int top = Root;
        // Its SUBCATEGNAME as the rows store it: empty for a top category.
        std::string subPath;
    };

    // delimiter: what joins the names of nested categories; empty for a file
    // whose sub-categories are single names.
    explicit CategoryTree(std::string delimiter = {});

    // The tree of a run's categories and sub-categories, in their order.
    static CategoryTree ofCategories(const TQVRCategories& categories, std::string delimiter);

    // The node of a row's two category cells, added with every node above it
    // when new. A row with a top category and no sub-category is its top's.
    int add(std::string_view category, std::string_view subCategory);
    // The node of those cells; empty when no row had them.
    std::optional<int> find(std::string_view category, std::string_view subCategory) const;
    // The node a path of names from the top down leads to; empty for none.
    std::optional<int> findPath(const std::vector<std::string>& names) const;

    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    const Node& node(int id) const { return m_nodes[static_cast<std::size_t>(id)]; }
    bool nested() const { return !m_delimiter.empty(); }
    const std::string& delimiter() const { return m_delimiter; }
    // How far below the root: 1 for a top category.
    int depth(int id) const;
    // The names from the top category down to the node.
    std::vector<std::string> path(int id) const;

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using NodesByText = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;

    int newNode(int parent, std::string name, std::string subPath);

    std::string m_delimiter;
    std::vector<Node> m_nodes;
    NodesByText m_tops;
    // Per top category, its nodes by their SUBCATEGNAME.
    std::unordered_map<int, NodesByText> m_below;
};

// The categories of a result's rows, split by the result's delimiter, and
// the node of every row of it, in the result's order. Views read them once
// made, from ReportResult::categories.
struct ResultCategories
{
    CategoryTree tree;
    std::vector<int> nodeOfRow;
};
ResultCategories CategoriesOfResult(const ReportResult& result);

// Whether a SUBCATEGNAME cell names the path or a category below it: "Groceries"
// and "Groceries : Organic" are at or below "Groceries" when " : " joins the
// names. Without a delimiter only the equal cell is.
bool AtOrBelow(std::string_view cell, std::string_view path, std::string_view delimiter);

// The names joined as SUBCATEGNAME joins them.
std::string JoinedNames(const std::vector<std::string_view>& names, std::string_view delimiter);

// Adds the figures of every node into its parent's, the deepest first, so that
// each node, which held its own figures, ends up holding its own and those of
// everything below it, in one pass. Nodes are numbered 0 to count - 1, every
// parent before its children (as CategoryTree numbers them); parentOf(id) is
// -1 for a node without one. addInto(parent, child) answers false when a sum
// cannot be made, which ends the pass: RollUp then answers false.
template <typename ParentOf, typename AddInto> bool RollUp(int count, ParentOf parentOf, AddInto addInto)
{
    for (int id = count - 1; id >= 0; --id)
        if (const int parent = parentOf(id); parent >= 0 && !addInto(parent, id))
            return false;
    return true;
}

} // namespace quillet
