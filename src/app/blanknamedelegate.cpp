/*
 * Runs the base first, since it fills in the text tested for emptiness, and changes just the
 * option for drawing, not the model.
 */
#include "app/blanknamedelegate.h"

namespace quillet {

void BlankNameDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString spoken = index.data(Qt::AccessibleTextRole).toString();
    if (option->text.isEmpty() && !spoken.isEmpty()) {
        option->text = spoken;
        option->font.setItalic(true);
    }
}

} // namespace quillet
