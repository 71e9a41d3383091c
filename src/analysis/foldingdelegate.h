#pragma once

#include <QStyledItemDelegate>

namespace quillet {

// Draws a line's name indented by its depth, after the style's fold mark where
// the line folds, so the texts themselves stay plain. The model gives the
// depth, whether the line folds and whether it is open in the roles named.
class FoldingDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    FoldingDelegate(int depthRole, int foldsRole, int expandedRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int indent(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    int m_depthRole;
    int m_foldsRole;
    int m_expandedRole;
};

} // namespace quillet
