#pragma once

#include "budget/budgetcolumns.h"
#include "budget/budgetgrid.h"
#include "reportview/viewcolors.h"

#include <QAbstractTableModel>

#include <set>
#include <vector>

namespace quillet {

// The budget grid as a table: the line names first, then each month's budget,
// actual and difference, the range's, and the share of its budget used; the
// lines shown (sub-categories under an expanded category) and the Total line
// last. The name of a line over budget is written bold in the view's negative
// colour and marked (OverBudgetRole) for a bar beside it; the fills stay the
// view's, so every text keeps its contrast. Amounts are written in the colour
// of their sign.
class BudgetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int LabelColumn = 0;
    // The grid's line of a table row, BudgetGrid::TotalLine for the last.
    static constexpr int LineRole = Qt::UserRole;
    // Whether the row's line is over budget over the range.
    static constexpr int OverBudgetRole = Qt::UserRole + 1;
    // Of a label: 0 for a category or the Total, 1 for a sub-category.
    static constexpr int DepthRole = Qt::UserRole + 2;
    // Of a label: whether the line folds (has sub-categories), and whether it is open.
    static constexpr int FoldsRole = Qt::UserRole + 3;
    static constexpr int ExpandedRole = Qt::UserRole + 4;

    explicit BudgetModel(QObject* parent = nullptr);

    void setGrid(BudgetGrid grid);
    const BudgetGrid& grid() const { return m_grid; }
    void setColors(const ViewColors& colors);

    // Shows or hides the sub-category lines of a category line; true when it has any.
    bool toggle(int line);
    void setAllExpanded(bool expanded);
    bool isExpanded(int line) const;

    int lineOfRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // The grid lines of the rows shown, in their order, the Total line last.
    const std::vector<int>& shownLines() const { return m_rows; }
    // The rows behind a cell's actual: a month's figures or the range's; empty for a label.
    std::optional<RowNarrowing> narrowing(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void arrange();
    // The line and, when it is unfolded, the lines under it.
    void arrangeLine(int line);
    QString text(int line, const BudgetColumn& column) const;

    BudgetGrid m_grid;
    std::vector<BudgetColumn> m_columns;
    ViewColors m_colors;
    // Expanded categories by name, so that they stay open over a change of year or a refill.
    // The unfolded lines, by their category and path, so that they stay unfolded in a new grid.
    std::set<CategoryKey> m_expanded;
    // The grid line of every table row.
    std::vector<int> m_rows;
};

} // namespace quillet
