#pragma once

#include "overtime/overtimegrid.h"
#include "reportview/viewcolors.h"

#include <QAbstractItemModel>

#include <string>
#include <utility>
#include <vector>

namespace quillet {

// The over-time grid as a tree: the line names first, one column per period,
// then Total and Average. Its top rows are the grid's top lines and a last
// Total line, or per currency its heading, lines and Total line; every line's
// children are the lines under it, as deep as the grid nests them. Indenting
// and folding are the view's. Cells are read from the grid when asked for, so
// no item is made per cell.
class OverTimeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    static constexpr int LabelColumn = 0;
    // The grid's line of an index: a Total line for the last of each block.
    static constexpr int LineRole = Qt::UserRole;
    // The grid's period of a column; -1 for Total and Average.
    static constexpr int PeriodRole = Qt::UserRole + 1;

    explicit OverTimeModel(QObject* parent = nullptr);

    void setGrid(OverTimeGrid grid);
    const OverTimeGrid& grid() const { return m_grid; }
    void setFigure(OverTimeFigure figure);
    OverTimeFigure figure() const { return m_figure; }
    // Fills each amount cell with a tint that grows with its size within its line.
    void setShading(bool shading);
    void setColors(const ViewColors& colors);

    int lineOf(const QModelIndex& index) const;
    // The index of a grid line (or Total line) in the column.
    QModelIndex indexOfLine(int line, int column = LabelColumn) const;
    // A line by its currency's name and the names from its top down, which
    // stay the same when the grid is made again.
    std::pair<std::string, std::string> lineKey(int line) const;
    // The figure of a cell: a period's, a line's total or average; empty when no row counts in it.
    std::optional<Money> amount(const QModelIndex& index) const;
    // The rows behind a cell; empty for a label or an average.
    std::optional<RowNarrowing> narrowing(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Lines and Total lines as internal ids: a Total line's is below the others'.
    quintptr idOf(int line) const;
    int totalColumn() const { return m_grid.periodCount() + 1; }
    void cellsChanged(const QList<int>& roles = {});
    QVariant shade(const QModelIndex& index) const;

    OverTimeGrid m_grid;
    OverTimeFigure m_figure = OverTimeFigure::Net;
    bool m_shading = false;
    ViewColors m_colors;
    std::vector<int> m_topRows;
    // The row of every line among its parent's, the Total lines last.
    std::vector<int> m_rowInParent;
};

} // namespace quillet
