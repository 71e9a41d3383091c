#include "analysis/summarysortmodel.h"

#include "analysis/summarymodel.h"

namespace quillet {

SummarySortModel::SummarySortModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SummaryModel::SortRole);
}

bool SummarySortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The view reverses the order for a descending sort; the total must come out last either way.
    const bool leftTotal = left.data(SummaryModel::TotalRole).toBool();
    const bool rightTotal = right.data(SummaryModel::TotalRole).toBool();
    if (leftTotal || rightTotal)
        return leftTotal ? sortOrder() == Qt::DescendingOrder : sortOrder() == Qt::AscendingOrder;
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    if (left.column() == SummaryModel::GroupColumn)
        return m_names.less(leftValue.toString(), rightValue.toString());
    return leftValue.toLongLong() < rightValue.toLongLong();
}

} // namespace quillet
