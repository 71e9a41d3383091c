#pragma once

#include <QStyledItemDelegate>

namespace quillet {

// Draws a line's name indented by its depth, after the style's fold mark where
// the line folds, so the texts themselves stay plain. The model gives the
// depth, whether the line folds and whether it is open in the roles named; a
// line true in the mark role gets a bar in its text's colour at the left edge.
class FoldingDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Roles
    {
        int depth;
        int folds;
        int expanded;
        int mark;
    };

    explicit FoldingDelegate(Roles roles, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int indent(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    Roles m_roles;
};

} // namespace quillet
