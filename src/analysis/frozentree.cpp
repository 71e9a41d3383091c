/*
 * Lays a second tree over the left edge of the first, so that column 0 stays put while the rest
 * scrolls sideways. The main tree leads: its model, column width and size are passed on to the
 * overlay, while folds travel both ways. Changes of width, height or model end in placeFrozen,
 * which fits the overlay again.
 */
#include "analysis/frozentree.h"

#include "analysis/frozencolumn.h"

namespace quillet {

FrozenTree::FrozenTree(QWidget* parent) : QTreeView(parent), m_frozen(new QTreeView(this))
{
    SetUpFrozenColumn<QTreeView>(*this, *m_frozen);
    // The overlay's width follows the main tree's column, so its own header must not be dragged.
    m_frozen->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->header()->setStretchLastSection(false);
    m_frozen->setUniformRowHeights(true);
    m_frozen->setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section != 0)
            return;
        m_frozen->setColumnWidth(0, size);
        placeFrozen();
    });
    // A fold in either view is a fold in both; expanding a line already open tells nothing again.
    connect(this, &QTreeView::expanded, m_frozen, &QTreeView::expand);
    connect(this, &QTreeView::collapsed, m_frozen, &QTreeView::collapse);
    connect(m_frozen, &QTreeView::expanded, this, &QTreeView::expand);
    connect(m_frozen, &QTreeView::collapsed, this, &QTreeView::collapse);
}

void FrozenTree::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // Comes after the base call, which gives this tree the new selection model that the overlay is
    // to share.
    ShareModel<QTreeView>(*this, *m_frozen, model);
    connect(model, &QAbstractItemModel::modelReset, this, &FrozenTree::showOnlyFirstColumn);
    connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenTree::showOnlyFirstColumn);
    showOnlyFirstColumn();
}

void FrozenTree::setAllExpanded(bool expanded)
{
    // Both views are told directly, so neither relies on the other's fold signals.
    for (QTreeView* view : {static_cast<QTreeView*>(this), m_frozen}) {
        if (expanded)
            view->expandAll();
        else
            view->collapseAll();
    }
}

void FrozenTree::showOnlyFirstColumn()
{
    ShowOnlyFirstColumn<QTreeView>(*this, *m_frozen);
    placeFrozen();
}

void FrozenTree::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    placeFrozen();
}

void FrozenTree::updateGeometries()
{
    QTreeView::updateGeometries();
    // The names' column fits its contents again as lines unfold, which the header may not tell.
    if (m_frozen->columnWidth(0) != columnWidth(0))
        m_frozen->setColumnWidth(0, columnWidth(0));
    placeFrozen();
}

void FrozenTree::placeFrozen()
{
    // With a frame of 1, a column of 180, a viewport 400 high and a header of 24, the overlay sits
    // at 1,1 and measures 180 by 424, so both headers line up.
    m_frozen->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + header()->height());
}

QModelIndex FrozenTree::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTreeView::moveCursor(cursorAction, modifiers);
    KeepOutFromUnderFrozen<QTreeView>(*this, *m_frozen, cursorAction == MoveLeft, current);
    return current;
}

void FrozenTree::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.column() > 0)
        QTreeView::scrollTo(index, hint);
}

} // namespace quillet
