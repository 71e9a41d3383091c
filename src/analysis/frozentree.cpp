#include "analysis/frozentree.h"

#include <QHeaderView>
#include <QScrollBar>

namespace quillet {

FrozenTree::FrozenTree(QWidget* parent) : QTreeView(parent), m_frozen(new QTreeView(this))
{
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->header()->setStretchLastSection(false);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    m_frozen->setUniformRowHeights(true);
    m_frozen->setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(m_frozen);

    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section != 0)
            return;
        m_frozen->setColumnWidth(0, size);
        placeFrozen();
    });
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(),
            &QScrollBar::setValue);
    // A fold in either view is a fold in both; expanding a line already open tells nothing again.
    connect(this, &QTreeView::expanded, m_frozen, &QTreeView::expand);
    connect(this, &QTreeView::collapsed, m_frozen, &QTreeView::collapse);
    connect(m_frozen, &QTreeView::expanded, this, &QTreeView::expand);
    connect(m_frozen, &QTreeView::collapsed, this, &QTreeView::collapse);
    // A double-click or Enter on a frozen label acts as on the tree.
    connect(m_frozen, &QTreeView::doubleClicked, this, &QTreeView::doubleClicked);
}

void FrozenTree::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    m_frozen->setModel(model);
    m_frozen->setSelectionModel(selectionModel());
    connect(model, &QAbstractItemModel::modelReset, this, &FrozenTree::showOnlyFirstColumn);
    connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenTree::showOnlyFirstColumn);
    showOnlyFirstColumn();
}

void FrozenTree::setAllExpanded(bool expanded)
{
    for (QTreeView* view : {static_cast<QTreeView*>(this), m_frozen}) {
        if (expanded)
            view->expandAll();
        else
            view->collapseAll();
    }
}

void FrozenTree::showOnlyFirstColumn()
{
    for (int column = 1; column < model()->columnCount(); ++column)
        m_frozen->setColumnHidden(column, true);
    m_frozen->setColumnWidth(0, columnWidth(0));
    m_frozen->show();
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
    m_frozen->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + header()->height());
}

QModelIndex FrozenTree::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTreeView::moveCursor(cursorAction, modifiers);
    // Keeps the cell reached by the keyboard out from under the frozen column.
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < m_frozen->columnWidth(0)) {
        const int newValue =
            horizontalScrollBar()->value() + visualRect(current).topLeft().x() - m_frozen->columnWidth(0);
        horizontalScrollBar()->setValue(newValue);
    }
    return current;
}

void FrozenTree::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.column() > 0)
        QTreeView::scrollTo(index, hint);
}

} // namespace quillet
