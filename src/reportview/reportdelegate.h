#pragma once

#include <QStyledItemDelegate>

namespace quillet {

// Draws the data cells of the report grid with GridDrawCell; selection and
// focus are never shown.
class ReportDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace quillet
