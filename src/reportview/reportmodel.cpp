/*
 * Hands a ReportTable to Qt's views as a flat table to read and select from. A new result replaces
 * the table inside a model reset, after which the views ask again for counts, header texts and
 * cells, all answered straight from the table.
 */
#include "reportview/reportmodel.h"

#include "text/utf8.h"

namespace quillet {

ReportModel::ReportModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportModel::setResult(std::shared_ptr<const ReportResult> result)
{
    beginResetModel();
    m_table = ReportTable(std::move(result));
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // The table's header row is not a data row, so 5 table rows give 4 here. A valid parent is a
    // cell, and cells have no children.
    return parent.isValid() ? 0 : m_table.rowCount() - 1;
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == OwnCurrencyNegativeRole) {
        // Three outcomes: true, false, or an invalid QVariant where the table gives no sign.
        const std::optional<bool> negative = m_table.ownCurrencyNegative(index.row() + 1, index.column());
        return negative ? QVariant(*negative) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    return ToQString(m_table.cellText(index.row() + 1, index.column()));
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole || section < 0 || section >= m_table.columnCount())
        return {};
    return ToQString(m_table.cellText(0, section));
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace quillet
