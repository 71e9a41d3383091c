#include "summary/summarytree.h"

#include "report/categorytree.h"
#include "report/groupfigures.h"
#include "report/morefilters.h"
#include "report/reportcolumns.h"
#include "report/reportresult.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace quillet {

namespace {

std::vector<GroupField> LevelsOf(const Grouping& grouping, bool byCurrency)
{
    std::vector<GroupField> levels;
    if (byCurrency)
        levels.push_back(GroupField::Currency);
    for (const std::optional<GroupField> field : {std::optional(grouping.first), grouping.second}) {
        if (!field)
            continue;
        levels.push_back(*field);
        if (*field == GroupField::Category)
            levels.push_back(GroupField::SubCategory);
    }
    return levels;
}

// A date is stored as yyyy-mm-dd; a month is its first seven characters, a year its first four.
std::string_view GroupKey(const ReportResult& result, std::size_t row, GroupField field)
{
    switch (field) {
    // A row's category path gives its category groups (SummaryBuilder::addCategoryPath).
    case GroupField::Category:
    case GroupField::SubCategory:
        return {};
    case GroupField::Payee:
        return result.text(row, ReportColumns::PayeeColumn);
    case GroupField::Account:
        return result.text(row, ReportColumns::FromAccountColumn);
    case GroupField::Type:
        return result.text(row, ReportColumns::CodeColumn);
    case GroupField::Year:
        return result.text(row, ReportColumns::DateColumn).substr(0, 4);
    case GroupField::Month:
        return result.text(row, ReportColumns::DateColumn).substr(0, 7);
    case GroupField::Day:
        return result.text(row, ReportColumns::DateColumn).substr(0, 10);
    case GroupField::Currency:
        return result.currencies()->book().currency(result.currencyOf(row)).name;
    // A row's tags give its tag groups (SummaryBuilder::tagGroups).
    case GroupField::Tag:
        return {};
    }
    return {};
}

struct ChildKey
{
    int parent;
    std::string_view name;

    bool operator==(const ChildKey&) const = default;
};

struct ChildKeyHash
{
    std::size_t operator()(const ChildKey& key) const
    {
        return std::hash<std::string_view>()(key.name) * 31 + static_cast<std::size_t>(key.parent);
    }
};

} // namespace

const std::vector<GroupField>& ChoosableGroupFields()
{
    static const std::vector<GroupField> fields = {GroupField::Category, GroupField::Payee,
                                                   GroupField::Month,    GroupField::Year,
                                                   GroupField::Account,  GroupField::Type,
                                                   GroupField::Tag};
    return fields;
}

std::string GroupFieldName(GroupField field)
{
    switch (field) {
    case GroupField::Category:
        return "Category";
    case GroupField::SubCategory:
        return "Sub-category";
    case GroupField::Payee:
        return "Payee";
    case GroupField::Month:
        return "Month";
    case GroupField::Year:
        return "Year";
    case GroupField::Account:
        return "From account";
    case GroupField::Type:
        return "Transaction type";
    case GroupField::Day:
        return "Day";
    case GroupField::Currency:
        return "Currency";
    case GroupField::Tag:
        return "Tag";
    }
    return {};
}

std::string GroupedTwiceText(GroupField field)
{
    return "The summary cannot be grouped by " + GroupFieldName(field) + " twice";
}

std::optional<GroupField> ChoosableGroupFieldNamed(std::string_view name)
{
    for (const GroupField field : ChoosableGroupFields())
        if (GroupFieldName(field) == name)
            return field;
    return std::nullopt;
}

std::string EmptyGroupName(GroupField field)
{
    switch (field) {
    case GroupField::Category:
        return EmptyGroupNameOf(ReportColumns::CategoryColumn);
    case GroupField::SubCategory:
        return EmptyGroupNameOf(ReportColumns::SubCategoryColumn);
    case GroupField::Payee:
        return EmptyGroupNameOf(ReportColumns::PayeeColumn);
    case GroupField::Account:
        return EmptyGroupNameOf(ReportColumns::FromAccountColumn);
    case GroupField::Type:
        return EmptyGroupNameOf(ReportColumns::CodeColumn);
    case GroupField::Month:
    case GroupField::Year:
    case GroupField::Day:
        return EmptyGroupNameOf(ReportColumns::DateColumn);
    case GroupField::Currency:
        return EmptyCurrencyName();
    case GroupField::Tag:
        return EmptyTagName;
    }
    return {};
}

SummaryTree::SummaryTree() : m_nodes(1) {}

std::vector<int> SummaryTree::depthFirst() const
{
    std::vector<int> order;
    order.reserve(m_nodes.size());
    std::vector<int> pending(node(Root).children.rbegin(), node(Root).children.rend());
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        order.push_back(id);
        const std::vector<int>& children = node(id).children;
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return order;
}

std::string SummaryTree::subCategoryPath(int id) const
{
    std::vector<std::string_view> names;
    for (; id != Root && node(id).field == GroupField::SubCategory; id = node(id).parent)
        names.insert(names.begin(), node(id).name);
    return JoinedNames(names, m_categoryDelimiter);
}

// Builds the tree in one pass over the rows. The names stay views into the
// report's stored rows until the pass is over.
class SummaryBuilder
{
public:
    // asShown: the amounts as the report shows them, each in its own currency when it does.
    SummaryBuilder(const ReportResult& result, const Grouping& grouping, bool asShown) : m_result(result)
    {
        const std::vector<CurrencyBlock> blocks =
            // Converted amounts are in the base currency, whichever way they are shown.
            asShown || result.conversion() ? ShownCurrencyBlocks(result) : std::vector<CurrencyBlock>();
        m_tree.m_levels = LevelsOf(grouping, blocks.size() > 1);
        m_tree.m_categoryDelimiter = result.categoryDelimiter();
        if (std::find(m_tree.m_levels.begin(), m_tree.m_levels.end(), GroupField::Category) !=
            m_tree.m_levels.end())
            m_categories = &result.categories();
        m_names.emplace_back();
        if (blocks.size() > 1)
            addCurrencyGroups(blocks);
        else if (blocks.size() == 1)
            m_tree.m_nodes.front().format = blocks.front().format;
    }

    SummaryTree build()
    {
        if (m_result.failure())
            return failed(m_result.error());
        // Each row is added into its own group, the deepest; every group then
        // adds its sums into the one above it, so that each holds its own rows
        // and those of every group under it. By tag a row lies in several
        // groups: it is added once into every group on its ways up to the top
        // instead, so that no group above the tags counts it twice.
        const bool byTags =
            std::find(m_tree.m_levels.begin(), m_tree.m_levels.end(), GroupField::Tag) != m_tree.m_levels.end();
        for (std::size_t row = 0; row < m_result.rowCount(); ++row) {
            findGroups(row);
            const Money amount = m_result.figure(row);
            if (!(byTags ? addOnTheWaysUp(amount) : add(m_ends.front(), amount)))
                return failed(TotalTooLargeText);
        }
        const auto parentOf = [this](int id) { return m_tree.node(id).parent; };
        if (!byTags && !RollUp(m_tree.nodeCount(), parentOf,
                               [this](int parent, int child) { return addInto(parent, child); }))
            return failed(TotalTooLargeText);
        for (std::size_t id = 0; id < m_names.size(); ++id)
            m_tree.m_nodes[id].name = std::string(m_names[id]);
        dropLoneEmptySubCategories();
        return std::move(m_tree);
    }

private:
    // The row's deepest groups into m_ends: one, or one per tag where a level is the tag.
    void findGroups(std::size_t row)
    {
        m_ends.assign(1, SummaryTree::Root);
        for (const GroupField field : m_tree.m_levels) {
            // A row's category path gives the sub-category levels too.
            if (field == GroupField::SubCategory)
                continue;
            m_next.clear();
            for (const int id : m_ends) {
                if (field == GroupField::Tag)
                    tagGroups(id, row, m_next);
                else if (field == GroupField::Category)
                    m_next.push_back(categoryGroup(id, row));
                else
                    m_next.push_back(field == GroupField::Currency ? currencyGroup(row)
                                                                   : child(id, field, GroupKey(m_result, row, field)));
            }
            std::swap(m_ends, m_next);
        }
    }

    // Adds the amount once into every group above the row's deepest ones, those included.
    bool addOnTheWaysUp(Money amount)
    {
        m_reached.clear();
        for (int id : m_ends)
            for (; id >= 0; id = m_tree.node(id).parent)
                if (std::find(m_reached.begin(), m_reached.end(), id) == m_reached.end())
                    m_reached.push_back(id);
        return std::all_of(m_reached.begin(), m_reached.end(), [&](int id) { return add(id, amount); });
    }

    // The groups of the row's tags under the group id; the group without a tag for a row that has none.
    void tagGroups(int id, std::size_t row, std::vector<int>& groups)
    {
        const std::string_view tags =
            m_result.columnCount() > ReportColumns::TagsColumn ? m_result.text(row, ReportColumns::TagsColumn)
                                                               : std::string_view();
        if (tags.empty()) {
            groups.push_back(child(id, GroupField::Tag, {}));
            return;
        }
        ForEachTag(tags, [&](std::string_view tag) { groups.push_back(child(id, GroupField::Tag, tag)); });
    }

    // One group per currency of the rows, made before the rows are read so that
    // they stand in the order of the totals; each group's nodes write its format.
    // The groups are found by the currency, not by its name: two currency rows
    // may carry one name and must still not be added together.
    void addCurrencyGroups(const std::vector<CurrencyBlock>& blocks)
    {
        m_groupOfCurrency.assign(m_result.currencies()->book().currencyCount(), SummaryTree::Root);
        for (const CurrencyBlock& block : blocks) {
            m_blockNames.push_back(block.name);
            const int id = newNode(SummaryTree::Root, GroupField::Currency, m_blockNames.back());
            SummaryNode& node = m_tree.m_nodes[static_cast<std::size_t>(id)];
            node.currency = block.currency;
            node.format = block.format;
            m_groupOfCurrency[block.currency] = id;
        }
    }

    // The group of the row's category, under the groups of the categories
    // above it, from its top down; for a category with rows below it, the
    // group of its own rows under it.
    int categoryGroup(int id, std::size_t row)
    {
        const CategoryTree& categories = m_categories->tree;
        const int category = m_categories->nodeOfRow[row];
        m_path.clear();
        for (int node = category; node != CategoryTree::Root; node = categories.node(node).parent)
            m_path.push_back(node);
        for (auto node = m_path.rbegin(); node != m_path.rend(); ++node) {
            const CategoryTree::Node& shown = categories.node(*node);
            id =
                child(id, shown.parent == CategoryTree::Root ? GroupField::Category : GroupField::SubCategory,
                      shown.name);
        }
        return categories.node(category).children.empty() ? id : child(id, GroupField::SubCategory, {});
    }

    int currencyGroup(std::size_t row)
    {
        const int id = m_groupOfCurrency[m_result.currencyOf(row)];
        // A currency without a total of its own is grouped by its name after the others.
        return id != SummaryTree::Root ? id
                                       : child(SummaryTree::Root, GroupField::Currency,
                                               GroupKey(m_result, row, GroupField::Currency));
    }

    int child(int parent, GroupField field, std::string_view name)
    {
        const auto [entry, added] = m_children.try_emplace(ChildKey{parent, name}, m_tree.nodeCount());
        if (added)
            newNode(parent, field, name);
        return entry->second;
    }

    int newNode(int parent, GroupField field, std::string_view name)
    {
        const int id = m_tree.nodeCount();
        SummaryNode node;
        node.field = field;
        node.parent = parent;
        node.currency = m_tree.m_nodes[static_cast<std::size_t>(parent)].currency;
        node.format = m_tree.m_nodes[static_cast<std::size_t>(parent)].format;
        m_tree.m_nodes.push_back(std::move(node));
        m_names.push_back(name);
        m_tree.m_nodes[static_cast<std::size_t>(parent)].children.push_back(id);
        return id;
    }

    bool add(int id, Money amount)
    {
        SummaryNode& node = m_tree.m_nodes[static_cast<std::size_t>(id)];
        ++node.count;
        return AddSplit(node.moneyIn, node.moneyOut, amount);
    }

    bool addInto(int parent, int child)
    {
        SummaryNode& into = m_tree.m_nodes[static_cast<std::size_t>(parent)];
        const SummaryNode& from = m_tree.node(child);
        const std::optional<Money> moneyIn = CheckedSum(into.moneyIn, from.moneyIn);
        const std::optional<Money> moneyOut = CheckedSum(into.moneyOut, from.moneyOut);
        if (!moneyIn || !moneyOut)
            return false;
        into.count += from.count;
        into.moneyIn = *moneyIn;
        into.moneyOut = *moneyOut;
        return true;
    }

    SummaryTree failed(const std::string& error)
    {
        SummaryTree tree;
        tree.m_levels = m_tree.m_levels;
        tree.m_error = error;
        return tree;
    }

    // A category none of whose rows lies below it, within its currency or
    // its group of the first level, shows no sub-category level: the level
    // below it moves up.
    void dropLoneEmptySubCategories()
    {
        for (SummaryNode& node : m_tree.m_nodes) {
            const bool category = node.field == GroupField::Category || node.field == GroupField::SubCategory;
            if (!category || node.children.size() != 1)
                continue;
            const int lone = node.children.front();
            SummaryNode& sub = m_tree.m_nodes[static_cast<std::size_t>(lone)];
            if (sub.field != GroupField::SubCategory || !sub.name.empty())
                continue;
            const int categoryId = sub.parent;
            node.children = std::move(sub.children);
            sub.children.clear();
            sub.parent = -1;
            for (const int grandChild : node.children)
                m_tree.m_nodes[static_cast<std::size_t>(grandChild)].parent = categoryId;
        }
    }

    const ReportResult& m_result;
    SummaryTree m_tree;
    std::vector<std::string_view> m_names;
    std::unordered_map<ChildKey, int, ChildKeyHash> m_children;
    std::vector<int> m_groupOfCurrency;
    // The names the currency groups' views point to.
    std::deque<std::string> m_blockNames;
    const ResultCategories* m_categories = nullptr;
    std::vector<int> m_path;
    // The walk of one row: its deepest groups, the next level's, and every group above them.
    std::vector<int> m_ends;
    std::vector<int> m_next;
    std::vector<int> m_reached;
};

SummaryTree GroupRows(const ReportResult& result, const Grouping& grouping)
{
    return SummaryBuilder(result, grouping, false).build();
}

SummaryTree GroupShownRows(const ReportResult& result, const Grouping& grouping)
{
    return SummaryBuilder(result, grouping, true).build();
}

} // namespace quillet
