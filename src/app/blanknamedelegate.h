#pragma once

#include <QStyledItemDelegate>

namespace quillet {

// Draws a node whose text is empty with the words a screen reader says for it
// (its accessible text), in italics, so that the eye reads what the ear hears.
// The node's text stays empty: it is what the filter compares.
class BlankNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace quillet
