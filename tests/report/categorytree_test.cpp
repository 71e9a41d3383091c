/*
 * Tests how category names split at a separator become a tree, and how that tree is searched,
 * summed and compared. Dump writes a whole tree as text, so that one comparison covers order,
 * depth, top and sub path at once. Figures are not kept in the tree: a vector indexed by node id
 * holds them, and RollUp reaches it only through the two functions it is given.
 */
#include "report/categorytree.h"

#include "report/entities.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The tree as lines, two blanks per level, each "name [top|subPath]".
std::string Dump(const CategoryTree& tree, int id = CategoryTree::Root, int depth = -1)
{
    std::string dump;
    // The root writes no line and starts at depth -1, so the top nodes come to depth 0 and the
    // cast never gets a negative number.
    if (id != CategoryTree::Root) {
        const CategoryTree::Node& node = tree.node(id);
        dump = std::string(static_cast<std::size_t>(2 * depth), ' ') + node.name + " [" +
               tree.node(node.top).name + "|" + node.subPath + "]\n";
    }
    for (const int child : tree.node(id).children)
        dump += Dump(tree, child, depth + 1);
    return dump;
}

TEST(CategoryTree, NestedNamesBecomeNodesAtEveryDepthWithTheNodesAboveThem)
{
    CategoryTree tree(" : ");
    const int organic = tree.add("Food", "Groceries : Organic");
    // Food was made on the way to Organic, so adding it alone gives back that node and no second
    // one.
    EXPECT_EQ(tree.add("Food", ""), tree.node(organic).top);
    tree.add("Bills", "Groceries");
    tree.add("", "");
    EXPECT_EQ(Dump(tree), "Food [Food|]\n"
                          "  Groceries [Food|Groceries]\n"
                          "    Organic [Food|Groceries : Organic]\n"
                          "Bills [Bills|]\n"
                          "  Groceries [Bills|Groceries]\n"
                          " [|]\n");
    EXPECT_EQ(tree.find("Food", "Groceries : Organic"), organic);
    EXPECT_EQ(tree.find("Food", "Groceries"), tree.node(organic).parent);
    EXPECT_EQ(tree.find("Bills", "Groceries : Organic"), std::nullopt);
    EXPECT_EQ(tree.findPath({"Food", "Groceries", "Organic"}), organic);
    EXPECT_EQ(tree.findPath({"Food", "Organic"}), std::nullopt);
    EXPECT_EQ(tree.path(organic), (std::vector<std::string>{"Food", "Groceries", "Organic"}));
    EXPECT_EQ(tree.depth(organic), 3);
    // Every parent is numbered before its children.
    for (int id = 1; id < tree.nodeCount(); ++id)
        EXPECT_LT(tree.node(id).parent, id);
}

TEST(CategoryTree, ASubCategoryOfAnOlderFileIsOneNameNeverSplit)
{
    TQVRCategories categories;
    categories.Items(categories.Add("Food"))->AddSubCategory("Fruit : Veg");
    const CategoryTree tree = CategoryTree::ofCategories(categories, "");
    EXPECT_FALSE(tree.nested());
    EXPECT_EQ(Dump(tree), "Food [Food|]\n"
                          "  Fruit : Veg [Food|Fruit : Veg]\n");
}

TEST(CategoryTree, RollUpGivesEveryNodeItsOwnFigureAndEverythingBelowIt)
{
    CategoryTree tree(":");
    const int organic = tree.add("Food", "Groceries:Organic");
    const int groceries = tree.add("Food", "Groceries");
    const int bills = tree.add("Bills", "");
    // Sized only after the last add, as a new name may add a node.
    std::vector<long> figures(static_cast<std::size_t>(tree.nodeCount()), 0);
    figures[static_cast<std::size_t>(organic)] = 3;
    figures[static_cast<std::size_t>(groceries)] = 20;
    figures[static_cast<std::size_t>(tree.node(organic).top)] = 100;
    figures[static_cast<std::size_t>(bills)] = 5;
    const auto parentOf = [&](int id) { return tree.node(id).parent; };
    const auto addInto = [&](int parent, int child) {
        figures[static_cast<std::size_t>(parent)] += figures[static_cast<std::size_t>(child)];
        return true;
    };
    // The ids are 0 for the root, then Food 1, Groceries 2, Organic 3 and Bills 4. A child must be
    // complete before it goes into its parent: 3 + 20 = 23, 23 + 100 = 123, 123 + 5 = 128 at the
    // root.
    ASSERT_TRUE(RollUp(tree.nodeCount(), parentOf, addInto));
    EXPECT_EQ(figures, (std::vector<long>{128, 123, 23, 3, 5}));
    // A sum that cannot be made ends the pass.
    EXPECT_FALSE(RollUp(tree.nodeCount(), parentOf, [](int, int) { return false; }));
}

TEST(CategoryTree, AtOrBelowTakesWholeNamesOnly)
{
    EXPECT_TRUE(AtOrBelow("Groceries", "Groceries", " : "));
    EXPECT_TRUE(AtOrBelow("Groceries : Organic", "Groceries", " : "));
    // The same first letters are not enough, nor is a separator with no name after it.
    EXPECT_FALSE(AtOrBelow("Groceries extra", "Groceries", " : "));
    EXPECT_FALSE(AtOrBelow("Groceries : ", "Groceries", " : "));
    EXPECT_FALSE(AtOrBelow("Groceries : Organic", "Groceries", ""));
}

} // namespace
} // namespace quillet
