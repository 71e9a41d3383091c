#include "analysis/overtimemodel.h"

#include "text/utf8.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

namespace quillet {

OverTimeModel::OverTimeModel(QObject* parent) : QAbstractTableModel(parent), m_colors(ViewColorsFor({})) {}

void OverTimeModel::setGrid(OverTimeGrid grid)
{
    beginResetModel();
    m_grid = std::move(grid);
    arrange();
    endResetModel();
}

void OverTimeModel::setFigure(OverTimeFigure figure)
{
    m_figure = figure;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void OverTimeModel::setShading(bool shading)
{
    m_shading = shading;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void OverTimeModel::setColors(const ViewColors& colors)
{
    m_colors = colors;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void OverTimeModel::arrange()
{
    m_shownLines.clear();
    for (const int top : m_grid.topLines()) {
        m_shownLines.push_back(top);
        if (isExpanded(top))
            m_shownLines.insert(m_shownLines.end(), m_grid.line(top).children.begin(),
                                m_grid.line(top).children.end());
    }
    m_rows = m_grid.withTotals(m_shownLines);
}

std::pair<std::string, std::string> OverTimeModel::expandKey(int line) const
{
    return {m_grid.blocks()[static_cast<std::size_t>(m_grid.blockOf(line))].name, m_grid.line(line).name};
}

bool OverTimeModel::toggle(int line)
{
    if (line < 0 || m_grid.line(line).children.empty())
        return false;
    if (!m_expanded.erase(expandKey(line)))
        m_expanded.insert(expandKey(line));
    beginResetModel();
    arrange();
    endResetModel();
    return true;
}

void OverTimeModel::setAllExpanded(bool expanded)
{
    m_expanded.clear();
    if (expanded)
        for (const int top : m_grid.topLines())
            if (!m_grid.line(top).children.empty())
                m_expanded.insert(expandKey(top));
    beginResetModel();
    arrange();
    endResetModel();
}

int OverTimeModel::lineOfRow(int row) const
{
    return m_rows[static_cast<std::size_t>(row)];
}

std::optional<Money> OverTimeModel::amount(int row, int column) const
{
    if (column == LabelColumn)
        return std::nullopt;
    return m_grid.value(lineOfRow(row), column - 1, m_figure);
}

std::optional<RowNarrowing> OverTimeModel::narrowing(int row, int column) const
{
    if (column == LabelColumn || column > totalColumn() || !amount(row, column))
        return std::nullopt;
    const std::optional<int> period = column == totalColumn() ? std::nullopt : std::optional<int>(column - 1);
    return m_grid.narrowing(lineOfRow(row), period, m_figure);
}

int OverTimeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_grid.error().empty() ? 0 : static_cast<int>(m_rows.size());
}

int OverTimeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.periodCount() + 3;
}

QVariant OverTimeModel::shade(int row, int column) const
{
    if (!m_shading || column == LabelColumn || column >= totalColumn())
        return {};
    const std::optional<Money> value = amount(row, column);
    if (!value || *value == 0)
        return {};
    Money largest = 0;
    for (int period = 1; period < totalColumn(); ++period)
        if (const std::optional<Money> other = amount(row, period))
            largest = std::max(largest, *other < 0 ? -*other : *other);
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
    const int row = index.row();
    const int column = index.column();
    const int line = lineOfRow(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (column != LabelColumn) {
            const std::optional<Money> value = amount(row, column);
            return value ? ToQString(m_grid.amountText(line, *value)) : QVariant();
        }
        if (OverTimeGrid::IsTotal(line) || m_grid.line(line).heading)
            return ToQString(m_grid.lineText(line));
        const OverTimeLine& shown = m_grid.line(line);
        const QString name = ToQString(m_grid.lineText(line));
        if (shown.parent >= 0)
            return QStringLiteral("      ") + name;
        if (shown.children.empty())
            return QStringLiteral("   ") + name;
        return (isExpanded(line) ? QStringLiteral("\u25BE ") : QStringLiteral("\u25B8 ")) + name;
    }
    case Qt::TextAlignmentRole:
        return column == LabelColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        const std::optional<Money> value = amount(row, column);
        if (!value)
            return {};
        // Readable on the shades as on the rows.
        return *value >= 0 ? m_colors.figureNotNegative : m_colors.figureNegative;
    }
    case Qt::BackgroundRole:
        return shade(row, column);
    case Qt::FontRole: {
        QFont font;
        const bool total = OverTimeGrid::IsTotal(line);
        font.setBold(total || m_grid.line(line).heading || column > totalColumn() - 1);
        font.setItalic(column == LabelColumn && !total && m_grid.line(line).name.empty());
        return font;
    }
    case LineRole:
        return line;
    case PeriodRole:
        return column >= 1 && column < totalColumn() ? column - 1 : -1;
    default:
        return {};
    }
}

QVariant OverTimeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == LabelColumn)
        return ToQString(OverTimeRowsName(m_grid.rows()));
    return ToQString(m_grid.valueColumnName(section - 1));
}

} // namespace quillet
