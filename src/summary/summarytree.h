#pragma once

#include "text/money.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class ReportResult;

// What the rows of a summary are grouped by. A sub-category level always sits
// under a category level; a day level serves the running sum. A currency level
// keeps apart the amounts shown each in its own currency.
// Tag: a row is counted under each of its tags, so that tag groups can add up to more than their parent.
enum class GroupField { Category, SubCategory, Payee, Month, Year, Account, Type, Day, Currency, Tag };

// The fields offered for a grouping, in the order they are offered.
const std::vector<GroupField>& ChoosableGroupFields();
// The name of a field for the user, such as "Category".
std::string GroupFieldName(GroupField field);
// The offered field of that name, written as GroupFieldName writes it; empty for none.
std::optional<GroupField> ChoosableGroupFieldNamed(std::string_view name);
// "The summary cannot be grouped by Payee twice": a grouping whose two levels are one field.
std::string GroupedTwiceText(GroupField field);
// What a group without a value is called on screen, such as "(no category)".
std::string EmptyGroupName(GroupField field);

struct Grouping
{
    GroupField first = GroupField::Category;
    std::optional<GroupField> second;

    bool operator==(const Grouping&) const = default;
};

struct SummaryNode
{
    // Empty for the rows without a value in the field.
    std::string name;
    GroupField field = GroupField::Category;
    int parent = -1;
    std::vector<int> children;
    std::int64_t count = 0;
    // Sums of the positive and of the negative signed amounts.
    Money moneyIn = 0;
    Money moneyOut = 0;
    // With each amount shown in its own currency: under a currency level the
    // currency of the group's amounts (an index of the report's currency book),
    // and the format they are written in; none for the file's format.
    std::optional<std::uint32_t> currency;
    std::shared_ptr<const TMoneyFormat> format;

    // Never overflows: moneyIn is not negative and moneyOut not positive.
    Money net() const { return moneyIn + moneyOut; }
};

// The groups of the rows a report shows. Node 0 holds all rows (the report's
// total); its children are the groups of the first level, their children those
// of the next. A category whose rows have no sub-category has no sub-category
// level. Nested categories nest as deep as the rows name them, each below the
// top a SubCategory group; a category with rows of its own and rows below it
// keeps its own in a group without a name.
class SummaryTree
{
public:
    static constexpr int Root = 0;

    SummaryTree();

    const SummaryNode& node(int id) const { return m_nodes[static_cast<std::size_t>(id)]; }
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    // The fields of the levels under the root, top level first.
    const std::vector<GroupField>& levels() const { return m_levels; }
    // Why the sums are not shown: a sum left the Money range, or the report's
    // fill was stopped by an amount. The tree then has only its root.
    const std::string& error() const { return m_error; }
    // The nodes under the root, depth first, children in their stored order.
    std::vector<int> depthFirst() const;
    // What joins the names of nested categories; empty where sub-categories are single names.
    const std::string& categoryDelimiter() const { return m_categoryDelimiter; }
    // The SubCategory groups from the top category down to the node, as
    // SUBCATEGORY stores them, names joined by the delimiter; empty above them.
    std::string subCategoryPath(int id) const;
    // Whether the root's sums are a total to show: not when they add several currencies.
    bool hasTotal() const { return m_levels.empty() || m_levels.front() != GroupField::Currency; }

private:
    friend class SummaryBuilder;
    std::vector<SummaryNode> m_nodes;
    std::vector<GroupField> m_levels;
    std::string m_error;
    std::string m_categoryDelimiter;
};

// Groups the rows of a report's result by the grouping's fields, with the exact
// sums of their REALAMOUNT values, or of their amounts in the base currency when
// the result converts them. A stopped result gives its error instead.
SummaryTree GroupRows(const ReportResult& result, const Grouping& grouping);
// The summary of the result as its report shows it: when each amount is shown
// in its own currency, every sum is written in its currency's format, and when
// the rows hold several currencies there is one set of groups per currency
// under a first currency level, in the order of the currency totals.
SummaryTree GroupShownRows(const ReportResult& result, const Grouping& grouping);

} // namespace quillet
