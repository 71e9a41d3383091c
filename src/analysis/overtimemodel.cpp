/*
 * Serves a grid of money amounts to a view as a tree, reading the figures from the grid on demand.
 * An index carries just an id, and idOf and lineOf turn grid lines into ids and back. setGrid
 * swaps the grid inside a model reset and works out each line's row under its parent, which
 * parent() and indexOfLine then look up. Figure, shading and colours keep the tree as it is, so
 * their setters only announce changed cells.
 */
#include "analysis/overtimemodel.h"

#include "text/utf8.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

namespace quillet {

OverTimeModel::OverTimeModel(QObject* parent) : QAbstractItemModel(parent), m_colors(ViewColorsFor({})) {}

void OverTimeModel::setGrid(OverTimeGrid grid)
{
    beginResetModel();
    m_grid = std::move(grid);
    // A grid with an error gets no top rows, so the view sees an empty tree.
    m_topRows = m_grid.error().empty() ? m_grid.withTotals(m_grid.topLines()) : std::vector<int>();
    // One slot per line, then one per block for its Total: 5 lines and 2 blocks make 7 slots.
    m_rowInParent.assign(static_cast<std::size_t>(m_grid.lineCount()) + m_grid.blocks().size(), 0);
    const auto place = [&](const std::vector<int>& rows) {
        for (std::size_t row = 0; row < rows.size(); ++row)
            m_rowInParent[idOf(rows[row])] = static_cast<int>(row);
    };
    place(m_topRows);
    for (int line = 0; line < m_grid.lineCount(); ++line)
        place(m_grid.line(line).children);
    endResetModel();
}

void OverTimeModel::cellsChanged(const QList<int>& roles)
{
    // Only the figures change, never the lines: every row's cells are told, level by level.
    std::vector<QModelIndex> parents{QModelIndex()};
    // Walks the tree with a stack of parents still to visit. Each parent with rows gets a signal
    // of its own, since dataChanged may only span cells under one parent.
    while (!parents.empty()) {
        const QModelIndex parent = parents.back();
        parents.pop_back();
        const int rows = rowCount(parent);
        if (rows == 0)
            continue;
        emit dataChanged(index(0, 0, parent), index(rows - 1, columnCount() - 1, parent), roles);
        for (int row = 0; row < rows; ++row)
            parents.push_back(index(row, 0, parent));
    }
}

void OverTimeModel::setFigure(OverTimeFigure figure)
{
    m_figure = figure;
    cellsChanged();
}

void OverTimeModel::setShading(bool shading)
{
    m_shading = shading;
    cellsChanged({Qt::BackgroundRole});
}

void OverTimeModel::setColors(const ViewColors& colors)
{
    m_colors = colors;
    cellsChanged();
}

quintptr OverTimeModel::idOf(int line) const
{
    return OverTimeGrid::isTotal(line) ? static_cast<quintptr>(m_grid.lineCount() + m_grid.blockOf(line))
                                       : static_cast<quintptr>(line);
}

int OverTimeModel::lineOf(const QModelIndex& index) const
{
    // An invalid index carries id 0 and would pass for the first line, so callers check validity
    // first.
    const auto id = static_cast<int>(index.internalId());
    return id < m_grid.lineCount() ? id : OverTimeGrid::blockTotalLine(id - m_grid.lineCount());
}

QModelIndex OverTimeModel::indexOfLine(int line, int column) const
{
    return createIndex(m_rowInParent[idOf(line)], column, idOf(line));
}

std::pair<std::string, std::string> OverTimeModel::lineKey(int line) const
{
    std::string path;
    // Climbs from the line to its top ancestor, putting each name in front: Snacks under Food
    // gives Food, a line break, Snacks. A Total line keeps an empty path.
    if (!OverTimeGrid::isTotal(line))
        for (int above = line; above >= 0; above = m_grid.line(above).parent)
            path = m_grid.line(above).name + (above == line ? "" : "\n") + path;
    return {m_grid.blocks()[static_cast<std::size_t>(m_grid.blockOf(line))].name, path};
}

QModelIndex OverTimeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex checks row and column against rowCount and columnCount. A Total line has no rows
    // there, so it never reaches m_grid.line below as a parent.
    if (!hasIndex(row, column, parent))
        return {};
    const std::vector<int>& rows = parent.isValid() ? m_grid.line(lineOf(parent)).children : m_topRows;
    return createIndex(row, column, idOf(rows[static_cast<std::size_t>(row)]));
}

QModelIndex OverTimeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const int line = lineOf(child);
    if (OverTimeGrid::isTotal(line) || m_grid.line(line).parent < 0)
        return {};
    return indexOfLine(m_grid.line(line).parent);
}

int OverTimeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_topRows.size());
    if (parent.column() != LabelColumn)
        return 0;
    const int line = lineOf(parent);
    return OverTimeGrid::isTotal(line) ? 0 : static_cast<int>(m_grid.line(line).children.size());
}

int OverTimeModel::columnCount(const QModelIndex&) const
{
    // Label, Total and Average come on top of the periods: 12 periods make 15 columns, with Total
    // at 13 and Average at 14.
    return m_grid.periodCount() + 3;
}

std::optional<Money> OverTimeModel::amount(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() == LabelColumn)
        return std::nullopt;
    // Column 1 is period 0, and the two columns past the periods go on in the same count: with 12
    // periods Total asks for 12 and Average for 13.
    return m_grid.value(lineOf(index), index.column() - 1, m_figure);
}

std::optional<RowNarrowing> OverTimeModel::narrowing(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() == LabelColumn || index.column() > totalColumn() || !amount(index))
        return std::nullopt;
    const int column = index.column();
    const std::optional<int> period = column == totalColumn() ? std::nullopt : std::optional<int>(column - 1);
    return m_grid.narrowing(lineOf(index), period, m_figure);
}

QVariant OverTimeModel::shade(const QModelIndex& index) const
{
    const int column = index.column();
    if (!m_shading || column == LabelColumn || column >= totalColumn())
        return {};
    const std::optional<Money> value = amount(index);
    if (!value || *value == 0)
        return {};
    const int line = lineOf(index);
    Money largest = 0;
    for (int period = 0; period < m_grid.periodCount(); ++period)
        if (const std::optional<Money> other = m_grid.value(line, period, m_figure))
            largest = std::max(largest, *other < 0 ? -*other : *other);
    // The value is one of the line's periods and not zero, so largest is above zero and the share
    // at most 1. Periods of 50, -200 and 100 give shares of 0.25, 1 and 0.5.
    const double share = static_cast<double>(*value < 0 ? -*value : *value) / static_cast<double>(largest);
    // A tint of the amount's own colour over the row; its figure's colour reads well on the strongest.
    QColor tint = *value >= 0 ? m_colors.notNegative : m_colors.negative;
    tint.setAlphaF(static_cast<float>(0.06 + (StrongestShade - 0.06) * share));
    return tint;
}

QVariant OverTimeModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    const int line = lineOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (column == LabelColumn)
            return ToQString(m_grid.lineText(line));
        const std::optional<Money> value = amount(index);
        return value ? ToQString(m_grid.amountText(line, *value)) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return column == LabelColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        const std::optional<Money> value = amount(index);
        if (!value)
            return {};
        // Readable on the shades as on the rows.
        return *value >= 0 ? m_colors.figureNotNegative : m_colors.figureNegative;
    }
    case Qt::BackgroundRole:
        return shade(index);
    case Qt::FontRole: {
        QFont font;
        const bool total = OverTimeGrid::isTotal(line);
        // The Total test comes first because m_grid.line is asked for ordinary lines only. The
        // column test holds for Total and Average.
        font.setBold(total || m_grid.line(line).heading || column > totalColumn() - 1);
        font.setItalic(column == LabelColumn && !total && m_grid.line(line).name.empty());
        return font;
    }
    case LineRole:
        return line;
    // The label column answers -1 as well.
    case PeriodRole:
        return column >= 1 && column < totalColumn() ? column - 1 : -1;
    default:
        return {};
    }
}

QVariant OverTimeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractItemModel::headerData(section, orientation, role);
    if (section == LabelColumn)
        return ToQString(OverTimeRowsName(m_grid.rows()));
    return ToQString(m_grid.valueColumnName(section - 1));
}

} // namespace quillet
