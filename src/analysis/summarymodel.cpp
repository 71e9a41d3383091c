/*
 * Presents a summary tree to Qt's views, with the total as one more row after the top-level
 * groups. Each index carries the number of its node, and from that number the other methods find
 * the parent, the children and the figures in the stored tree. Replacing the tree resets the
 * model, since node numbers mean nothing in another tree. Text for reading and values for sorting
 * are made apart, so that formatted figures still sort by size.
 */
#include "analysis/summarymodel.h"

#include "reportview/viewcolors.h"
#include "text/utf8.h"

#include <QFont>
#include <QGuiApplication>
#include <QLocale>

#include <cmath>

namespace quillet {

namespace {

bool IsAmountColumn(int column)
{
    // The share columns lie beyond NetColumn, so they take no amount colour.
    return column >= SummaryModel::MoneyInColumn && column <= SummaryModel::NetColumn;
}

} // namespace

SummaryModel::SummaryModel(QObject* parent)
    : QAbstractItemModel(parent), m_notNegative(ReportColors::NotNegative), m_negative(ReportColors::Negative)
{
}

// Sends no signal to the view, which asks for the colours through ForegroundRole whenever it
// paints a cell.
void SummaryModel::setAmountColours(const QColor& notNegative, const QColor& negative)
{
    m_notNegative = notNegative;
    m_negative = negative;
}

void SummaryModel::setTree(SummaryTree tree)
{
    // The tree and the row table must change together between the two reset calls, as indexes made
    // before refer to nodes of the old tree.
    beginResetModel();
    m_tree = std::move(tree);
    // Lets parent() give a node's row without searching its siblings. The root is nobody's child
    // and keeps 0.
    m_rowInParent.assign(static_cast<std::size_t>(m_tree.nodeCount()), 0);
    for (int id = 0; id < m_tree.nodeCount(); ++id) {
        const std::vector<int>& children = m_tree.node(id).children;
        for (std::size_t row = 0; row < children.size(); ++row)
            m_rowInParent[static_cast<std::size_t>(children[row])] = static_cast<int>(row);
    }
    endResetModel();
}

// The number was put there by createIndex. The index must be valid, which callers check first,
// because an invalid one also yields a number.
int SummaryModel::nodeOf(const QModelIndex& index) const
{
    return static_cast<int>(index.internalId());
}

bool SummaryModel::isTotal(const QModelIndex& index) const
{
    return nodeOf(index) == SummaryTree::Root;
}

QModelIndex SummaryModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checks the row and column against rowCount() and columnCount(), which keeps the child
    // lookups below within their vectors.
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid()) {
        const std::vector<int>& groups = m_tree.node(SummaryTree::Root).children;
        // The row after the last group is the total: with three groups, rows 0 to 2 are the groups
        // and row 3 is the root node. Without a total, rowCount() ends at the groups and this row
        // is refused above.
        const bool totalRow = row == static_cast<int>(groups.size());
        return createIndex(row, column, totalRow ? SummaryTree::Root : groups[static_cast<std::size_t>(row)]);
    }
    return createIndex(row, column, m_tree.node(nodeOf(parent)).children[static_cast<std::size_t>(row)]);
}

// Both the total and the top-level groups have no parent index: the root node is shown as a row
// beside its groups, not above them.
QModelIndex SummaryModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || isTotal(child))
        return {};
    const int parentNode = m_tree.node(nodeOf(child)).parent;
    if (parentNode == SummaryTree::Root)
        return {};
    // Parents are given in the group column, the one column under which rowCount() reports
    // children.
    return createIndex(m_rowInParent[static_cast<std::size_t>(parentNode)], GroupColumn, parentNode);
}

int SummaryModel::rowCount(const QModelIndex& parent) const
{
    // A tree with an error shows no rows at all, not even the total.
    if (!m_tree.error().empty())
        return 0;
    // A total that would add several currencies is not shown; each currency's group is its total.
    if (!parent.isValid())
        return static_cast<int>(m_tree.node(SummaryTree::Root).children.size()) + (m_tree.hasTotal() ? 1 : 0);
    // The total row stands for the root, whose children are already the top-level rows. Counting
    // them here would list the groups again beneath the total.
    if (parent.column() != GroupColumn || isTotal(parent))
        return 0;
    return static_cast<int>(m_tree.node(nodeOf(parent)).children.size());
}

int SummaryModel::columnCount(const QModelIndex&) const
{
    return ViewColumnCount;
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int node = nodeOf(index);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(node, column);
    case Qt::ToolTipRole:
        // A name shortened to fit its column reads whole here.
        return column == GroupColumn ? displayText(node, column) : QVariant();
    case Qt::TextAlignmentRole:
        return column == GroupColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (!IsAmountColumn(column))
            return {};
        // Zero takes the colour of amounts that are not negative.
        return SummaryAmount(m_tree.node(node), column) >= 0 ? m_notNegative : m_negative;
    case Qt::FontRole: {
        QFont font;
        font.setBold(node == SummaryTree::Root);
        font.setItalic(node != SummaryTree::Root && column == GroupColumn && m_tree.node(node).name.empty());
        return font;
    }
    case SortRole:
        return sortValue(node, column);
    case TotalRole:
        return node == SummaryTree::Root;
    case NodeRole:
        return node;
    default:
        return {};
    }
}

QVariant SummaryModel::displayText(int node, int column) const
{
    if (column == GroupColumn)
        return ToQString(SummaryGroupText(m_tree, node));
    if (column >= MoneyInShareColumn) {
        const std::optional<double> part = share(node, column);
        // A share of 0.125 reads as 12.5%, with the locale's decimal sign; a share that does not
        // exist leaves the cell blank.
        return part ? QLocale().toString(*part * 100, 'f', 1) + QLatin1Char('%') : QString();
    }
    // Grouped as the total bar counts the rows; the CSV keeps its digits plain.
    if (column == CountColumn)
        return QLocale().toString(static_cast<qulonglong>(m_tree.node(node).count));
    return ToQString(SummaryValueText(m_tree.node(node), column));
}

QVariant SummaryModel::sortValue(int node, int column) const
{
    const SummaryNode& group = m_tree.node(node);
    switch (column) {
    case GroupColumn:
        // The bare name, not the text shown, so a group without a name sorts as an empty string.
        // The panel also builds its group paths from this value.
        return ToQString(group.name);
    case CountColumn:
        return static_cast<qlonglong>(group.count);
    // A share of 0.125 sorts as 125000, and a group without a share sorts as zero.
    case MoneyInShareColumn:
    case MoneyOutShareColumn:
        // In millionths: the sort compares whole numbers.
        return static_cast<qlonglong>(std::llround(share(node, column).value_or(0) * 1e6));
    default:
        return static_cast<qlonglong>(SummaryAmount(group, column));
    }
}

std::optional<double> SummaryModel::share(int node, int column) const
{
    // Apart by currency, the whole is the currency's group, the node's top-level ancestor.
    int whole = SummaryTree::Root;
    // The climb ends at the node just below the root, so a top-level group is its own whole and
    // has a share of 1 in any sum that is not zero.
    if (!m_tree.hasTotal())
        for (int up = node; up != SummaryTree::Root; up = m_tree.node(up).parent)
            whole = up;
    const int sum = column == MoneyInShareColumn ? MoneyInColumn : MoneyOutColumn;
    const Money all = SummaryAmount(m_tree.node(whole), sum);
    // Covers the division below: a whole without money in, or without money out, gives its groups
    // no share of it.
    if (all == 0)
        return std::nullopt;
    return static_cast<double>(SummaryAmount(m_tree.node(node), sum)) / static_cast<double>(all);
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles, such as alignment, keep Qt's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    return columnTitle(m_tree, section);
}

QString SummaryModel::columnTitle(const SummaryTree& tree, int column)
{
    switch (column) {
    case GroupColumn: {
        QStringList names;
        for (const GroupField field : tree.levels())
            names << QString::fromStdString(GroupFieldName(field));
        // Two levels read as "Category / Sub-category". The panel takes the wording of its
        // document title from here too.
        return names.join(QStringLiteral(" / "));
    }
    case CountColumn:
        return QStringLiteral("Count");
    case MoneyInColumn:
        return QStringLiteral("Money in");
    case MoneyOutColumn:
        return QStringLiteral("Money out");
    case NetColumn:
        return QStringLiteral("Net");
    case MoneyInShareColumn:
        return QStringLiteral("% of money in");
    case MoneyOutShareColumn:
        return QStringLiteral("% of money out");
    default:
        return {};
    }
}

} // namespace quillet
