#include "summary/summarytree.h"

#include "report/reportcolumns.h"
#include "report/reportresult.h"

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
    case GroupField::Category:
        return result.text(row, ReportColumns::CategoryColumn);
    case GroupField::SubCategory:
        return result.text(row, ReportColumns::SubCategoryColumn);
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
                                                   GroupField::Account,  GroupField::Type};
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
        return "(no category)";
    case GroupField::SubCategory:
        return "(no sub-category)";
    case GroupField::Payee:
        return "(no payee)";
    case GroupField::Account:
        return "(no account)";
    case GroupField::Type:
        return "(no type)";
    case GroupField::Month:
    case GroupField::Year:
    case GroupField::Day:
        return "(no date)";
    case GroupField::Currency:
        return "(no currency)";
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

// Builds the tree in one pass over the rows. The names stay views into the
// report's stored rows until the pass is over.
class SummaryBuilder
{
public:
    // asShown: the amounts as the report shows them, each in its own currency when it does.
    SummaryBuilder(const ReportResult& result, const Grouping& grouping, bool asShown) : m_result(result)
    {
        const std::vector<CurrencyTotal>& totals = result.currencyTotals();
        const bool own = asShown && result.ownCurrencies();
        m_tree.m_levels = LevelsOf(grouping, own && totals.size() > 1);
        m_names.emplace_back();
        if (own && totals.size() > 1)
            addCurrencyGroups();
        else if (own && totals.size() == 1)
            m_tree.m_nodes.front().format =
                std::make_shared<const TMoneyFormat>(result.currencyFormat(totals.front().currency));
    }

    SummaryTree build()
    {
        if (m_result.failure())
            return failed(m_result.error());
        for (std::size_t row = 0; row < m_result.rowCount(); ++row) {
            const Money amount = m_result.realAmount(row);
            int id = SummaryTree::Root;
            if (!add(id, amount))
                return failed(TotalTooLargeText);
            for (const GroupField field : m_tree.m_levels) {
                id = field == GroupField::Currency ? currencyGroup(row)
                                                   : child(id, field, GroupKey(m_result, row, field));
                if (!add(id, amount))
                    return failed(TotalTooLargeText);
            }
        }
        for (std::size_t id = 0; id < m_names.size(); ++id)
            m_tree.m_nodes[id].name = std::string(m_names[id]);
        dropLoneEmptySubCategories();
        return std::move(m_tree);
    }

private:
    // One group per currency of the rows, made before the rows are read so that
    // they stand in the order of the totals; each group's nodes write its format.
    // The groups are found by the currency, not by its name: two currency rows
    // may carry one name and must still not be added together.
    void addCurrencyGroups()
    {
        m_groupOfCurrency.assign(m_result.currencies()->book().currencyCount(), SummaryTree::Root);
        for (const CurrencyTotal& total : m_result.currencyTotals()) {
            const int id = newNode(SummaryTree::Root, GroupField::Currency,
                                   m_result.currencies()->book().currency(total.currency).name);
            SummaryNode& node = m_tree.m_nodes[static_cast<std::size_t>(id)];
            node.currency = total.currency;
            node.format = std::make_shared<const TMoneyFormat>(m_result.currencyFormat(total.currency));
            m_groupOfCurrency[total.currency] = id;
        }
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
        Money& sum = amount > 0 ? node.moneyIn : node.moneyOut;
        const std::optional<Money> added = CheckedSum(sum, amount);
        if (!added)
            return false;
        sum = *added;
        return true;
    }

    SummaryTree failed(const std::string& error)
    {
        SummaryTree tree;
        tree.m_levels = m_tree.m_levels;
        tree.m_error = error;
        return tree;
    }

    // A category none of whose rows has a sub-category shows no sub-category
    // level: the level below it moves up.
    void dropLoneEmptySubCategories()
    {
        for (SummaryNode& node : m_tree.m_nodes) {
            if (node.field != GroupField::Category || node.children.size() != 1)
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
