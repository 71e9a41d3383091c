/*
 * Paints a cell in layers: the row's fill without text, the bar and fold mark, then the text moved
 * right. The indent is computed in one place and used by both painting and the size hint, so that
 * the room asked for matches the room used.
 */
#include "analysis/foldingdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace quillet {

FoldingDelegate::FoldingDelegate(Roles roles, QObject* parent) : QStyledItemDelegate(parent), m_roles(roles)
{
}

int FoldingDelegate::indent(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // One step for the fold mark, one more per level below the top.
    const int step = option.fontMetrics.height();
    // With a font height of 16, a line at depth 0 starts at 16 and one at depth 2 at 48.
    return step * (1 + index.data(m_roles.depth).toInt());
}

void FoldingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem shifted = option;
    const int shift = indent(option, index);
    shifted.rect.setLeft(option.rect.left() + shift);
    // The row's fill under the mark too.
    QStyleOptionViewItem whole = option;
    // This loads the text from the model, so the text can be cleared only afterwards.
    initStyleOption(&whole, index);
    whole.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &whole, painter, option.widget);
    if (index.data(m_roles.mark).toBool()) {
        const QColor colour = index.data(Qt::ForegroundRole).value<QColor>();
        painter->fillRect(QRect(option.rect.left(), option.rect.top() + 2, 3, option.rect.height() - 4),
                          colour);
    }
    if (index.data(m_roles.folds).toBool()) {
        QStyleOption mark;
        // The mark takes the last step before the text: from 32 to 48 in a line whose text starts
        // at 48.
        mark.rect = QRect(option.rect.left() + shift - option.fontMetrics.height(), option.rect.top(),
                          option.fontMetrics.height(), option.rect.height());
        mark.palette = option.palette;
        mark.state = QStyle::State_Children | QStyle::State_Item | QStyle::State_Enabled;
        if (index.data(m_roles.expanded).toBool())
            mark.state |= QStyle::State_Open;
        style->drawPrimitive(QStyle::PE_IndicatorBranch, &mark, painter, option.widget);
    }
    QStyleOptionViewItem textOnly = shifted;
    initStyleOption(&textOnly, index);
    // The row is already filled. The brush must be cleared after initStyleOption, which sets it
    // from the model.
    textOnly.backgroundBrush = Qt::NoBrush;
    style->drawControl(QStyle::CE_ItemViewItem, &textOnly, painter, option.widget);
}

QSize FoldingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Without the indent, a column fitted to its contents would cut the deeper names.
    size.rwidth() += indent(option, index);
    return size;
}

} // namespace quillet
