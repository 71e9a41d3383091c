#pragma once

#include "overtime/overtimegrid.h"
#include "reportview/viewcolors.h"

#include <QAbstractTableModel>

#include <set>
#include <vector>

namespace quillet {

// The over-time grid as a table: the line names first, one column per period,
// then Total and Average; the lines shown (sub-categories under an expanded
// category) and a last Total line, or per currency its heading, lines and Total
// line. Cells are read from the grid when asked for, so no item is made per cell.
class OverTimeModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int LabelColumn = 0;
    // The grid's line of a table row: a Total line for the last of each block.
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

    // Shows or hides the lines under a category line; true when it has any.
    bool toggle(int line);
    void setAllExpanded(bool expanded);
    bool isExpanded(int line) const { return m_expanded.count(expandKey(line)) > 0; }

    int lineOfRow(int row) const;
    // The grid lines of the rows shown, in their order, the Total lines left out.
    const std::vector<int>& shownLines() const { return m_shownLines; }
    // The figure of a cell: a period's, a line's total or average; empty when no row counts in it.
    std::optional<Money> amount(int row, int column) const;
    // The rows behind a cell; empty for a label or an average.
    std::optional<RowNarrowing> narrowing(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void arrange();
    // A category by its currency's name and the names from its top down.
    std::pair<std::string, std::string> expandKey(int line) const;
    int totalColumn() const { return m_grid.periodCount() + 1; }
    QVariant shade(int row, int column) const;

    OverTimeGrid m_grid;
    OverTimeFigure m_figure = OverTimeFigure::Net;
    bool m_shading = false;
    ViewColors m_colors;
    // Expanded categories by their names, so that they stay open over a refresh.
    std::set<std::pair<std::string, std::string>> m_expanded;
    std::vector<int> m_shownLines;
    // The grid line of every table row.
    std::vector<int> m_rows;
};

} // namespace quillet
