/*
 * Turns a budget grid into rows and columns for Qt's table views, with sub-categories that fold in
 * and out. setGrid takes the grid and derives its columns; arrange then flattens the tree of lines
 * into m_rows, the map from table row to grid line that data, narrowing and the counts rely on.
 * Folding is remembered by category key, not line number, so it outlives a change of grid.
 * Whatever rebuilds m_rows does so inside a model reset, because views hold indexes by row.
 */
#include "analysis/budgetmodel.h"

#include "text/moneytext.h"
#include "text/utf8.h"

#include <QFont>
#include <QPalette>

namespace quillet {

BudgetModel::BudgetModel(QObject* parent) : QAbstractTableModel(parent), m_colors(ViewColorsFor({})) {}

void BudgetModel::setGrid(BudgetGrid grid)
{
    beginResetModel();
    m_grid = std::move(grid);
    m_columns = BudgetColumns(m_grid);
    arrange();
    endResetModel();
}

void BudgetModel::setColors(const ViewColors& colors)
{
    m_colors = colors;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Must run between beginResetModel and endResetModel. A grid with an error leaves no rows, not
// even the Total, and columnCount then gives 0 as well.
void BudgetModel::arrange()
{
    m_rows.clear();
    if (!m_grid.error().empty())
        return;
    for (const int top : m_grid.topLines())
        arrangeLine(top);
    m_rows.push_back(BudgetGrid::TotalLine);
}

void BudgetModel::arrangeLine(int line)
{
    // An unfolded line under a folded one stays hidden but keeps its key, so it shows unfolded
    // again when its parent opens.
    m_rows.push_back(line);
    if (isExpanded(line))
        for (const int child : m_grid.line(line).children)
            arrangeLine(child);
}

bool BudgetModel::isExpanded(int line) const
{
    return line >= 0 && m_expanded.contains(m_grid.line(line).key);
}

bool BudgetModel::toggle(int line)
{
    if (line < 0 || m_grid.line(line).children.empty())
        return false;
    const CategoryKey& key = m_grid.line(line).key;
    // erase gives the number of keys removed: 1 means the line was open and is now folded, 0 means
    // it was folded, so its key goes in.
    if (!m_expanded.erase(key))
        m_expanded.insert(key);
    beginResetModel();
    arrange();
    endResetModel();
    return true;
}

void BudgetModel::setAllExpanded(bool expanded)
{
    m_expanded.clear();
    if (expanded)
        for (int line = 0; line < m_grid.lineCount(); ++line)
            if (!m_grid.line(line).children.empty())
                m_expanded.insert(m_grid.line(line).key);
    beginResetModel();
    arrange();
    endResetModel();
}

std::optional<RowNarrowing> BudgetModel::narrowing(int row, int column) const
{
    if (column == LabelColumn || row < 0 || row >= rowCount())
        return std::nullopt;
    // Table column 0 holds the names, so table column 3 reads m_columns[2]; data and headerData
    // shift by one in the same way.
    return m_grid.narrowing(lineOfRow(row), m_columns[static_cast<std::size_t>(column - 1)].month);
}

int BudgetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int BudgetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_rows.empty() ? 0 : static_cast<int>(m_columns.size()) + 1;
}

QString BudgetModel::text(int line, const BudgetColumn& column) const
{
    if (column.figure == BudgetColumn::Figure::Used)
        return ToQString(BudgetUsedText(m_grid, line, column));
    const std::optional<Money> amount = BudgetColumnAmount(m_grid, line, column);
    return amount ? ToQString(MoneyText(*amount)) : QString();
}

QVariant BudgetModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int line = lineOfRow(index.row());
    const int column = index.column();
    const BudgetColumn* figures =
        column == LabelColumn ? nullptr : &m_columns[static_cast<std::size_t>(column - 1)];
    // Judged over the whole range, so a single month's cell also reports the range's state here.
    const bool over = m_grid.rangeFigures(line).overBudget();
    switch (role) {
    case Qt::DisplayRole:
        return figures ? text(line, *figures) : ToQString(m_grid.lineText(line));
    case Qt::ToolTipRole:
        if (figures)
            return text(line, *figures);
        return over ? ToQString(m_grid.lineText(line)) + QStringLiteral(": over budget")
                    : ToQString(m_grid.lineText(line));
    case Qt::TextAlignmentRole:
        return figures ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        if (!figures)
            return over ? QVariant(m_colors.negative) : QVariant();
        const std::optional<Money> amount = BudgetColumnAmount(m_grid, line, *figures);
        // The share used is coloured by whether the line is over budget, an amount by its own
        // sign, with zero counted as not negative.
        if (figures->figure == BudgetColumn::Figure::Used)
            return over ? QVariant(m_colors.negative) : QVariant(m_colors.notNegative);
        return amount ? QVariant(*amount >= 0 ? m_colors.notNegative : m_colors.negative) : QVariant();
    }
    case Qt::FontRole: {
        QFont font;
        font.setBold(line == BudgetGrid::TotalLine || (figures && !figures->month) || (!figures && over));
        // A name is italic where its own part of the key is empty: the path for a line with a
        // parent, the category for a top line.
        font.setItalic(!figures && line != BudgetGrid::TotalLine &&
                       (m_grid.line(line).parent >= 0 ? m_grid.line(line).key.path.empty()
                                                      : m_grid.line(line).key.category.empty()));
        return font;
    }
    case LineRole:
        return line;
    case OverBudgetRole:
        return over;
    case DepthRole:
        return line >= 0 ? m_grid.line(line).depth : 0;
    case FoldsRole:
        return line >= 0 && !m_grid.line(line).children.empty();
    case ExpandedRole:
        return isExpanded(line);
    default:
        return {};
    }
}

QVariant BudgetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == LabelColumn)
        return QStringLiteral("Category");
    return ToQString(BudgetColumnTitle(m_grid, m_columns[static_cast<std::size_t>(section - 1)]));
}

} // namespace quillet
