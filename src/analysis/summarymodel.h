#pragma once

#include "summary/summarytree.h"
#include "summary/summaryvalues.h"

#include <QAbstractItemModel>
#include <QColor>

#include <optional>

namespace quillet {

// The summary as a tree for a view: the groups with their sub-groups, and a
// last top-level row "Total" that holds every row. Columns: group, count,
// money in, money out and net, then each group's money in and money out as a
// part of the total's (of its currency's, when currencies are kept apart),
// which the view shows when asked; the CSV and the pages have the first five.
class SummaryModel : public QAbstractItemModel, public SummaryColumns
{
    Q_OBJECT
public:
    enum Role {
        // The value the column sorts by: the name, the count or the amount.
        SortRole = Qt::UserRole,
        // True for the total row.
        TotalRole,
        // The SummaryTree node of the row.
        NodeRole,
    };

    enum ShareColumn { MoneyInShareColumn = ColumnCount, MoneyOutShareColumn, ViewColumnCount };

    explicit SummaryModel(QObject* parent = nullptr);

    // A column's title: the group column names the levels, such as "Category / Sub-category".
    static QString columnTitle(const SummaryTree& tree, int column);

    void setTree(SummaryTree tree);
    // The colours of amounts of zero or more and of negative ones; they take effect at the next paint.
    void setAmountColours(const QColor& notNegative, const QColor& negative);
    const SummaryTree& tree() const { return m_tree; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int nodeOf(const QModelIndex& index) const;
    bool isTotal(const QModelIndex& index) const;
    QVariant displayText(int node, int column) const;
    QVariant sortValue(int node, int column) const;
    // The node's money in or out as a part of the whole it belongs to, 0 to 1; none when that whole is zero.
    std::optional<double> share(int node, int column) const;

    SummaryTree m_tree;
    // Each node's row under its parent.
    std::vector<int> m_rowInParent;
    QColor m_notNegative;
    QColor m_negative;
};

} // namespace quillet
