#pragma once

#include "summary/summaryorder.h"

#include <QSortFilterProxyModel>

namespace quillet {

// Sorts the summary's groups at every level by the clicked column: names by the
// locale's collation with numbers in order, counts and amounts by value. The
// total row stays last in either order.
class SummarySortModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SummarySortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    GroupNameOrder m_names;
};

} // namespace quillet
