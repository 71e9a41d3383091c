#pragma once

#include "text/nameorder.h"

#include <QSortFilterProxyModel>

namespace quillet {

// Sorts the summary's groups at every level by the clicked column: names in the
// NameOrder, counts and amounts by value. The total row stays last in either order.
class SummarySortModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SummarySortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    NameOrder m_names;
};

} // namespace quillet
