/*
 * A table whose first column stays put while the others scroll sideways. A child table lies over
 * the left edge, sharing model and selection; header signals copy row heights and the first
 * column's width to it, and placeFrozen fits its geometry after each change of that width, of the
 * columns or of the table's size.
 */
#include "analysis/frozentable.h"

#include "analysis/frozencolumn.h"

namespace quillet {

FrozenTable::FrozenTable(QWidget* parent) : QTableView(parent), m_frozen(new QTableView(this))
{
    SetUpFrozenColumn<QTableView>(*this, *m_frozen);
    m_frozen->verticalHeader()->hide();
    // The width comes from the main table's header, through the connection below.
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section != 0)
            return;
        m_frozen->setColumnWidth(0, size);
        placeFrozen();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { m_frozen->setRowHeight(section, size); });
}

void FrozenTable::setModel(QAbstractItemModel* model)
{
    // Must come first: it gives the view the selection model that ShareModel then passes on.
    QTableView::setModel(model);
    ShareModel<QTableView>(*this, *m_frozen, model);
    connect(model, &QAbstractItemModel::modelReset, this, &FrozenTable::showOnlyFirstColumn);
    connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenTable::showOnlyFirstColumn);
    showOnlyFirstColumn();
}

void FrozenTable::showOnlyFirstColumn()
{
    ShowOnlyFirstColumn<QTableView>(*this, *m_frozen);
    placeFrozen();
}

void FrozenTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The child is in no layout, so it has to be placed by hand whenever the table's size changes.
    placeFrozen();
}

void FrozenTable::placeFrozen()
{
    // Starts right of the row header and inside the frame, and includes the column header's height
    // so that the frozen column's own header covers the one beneath.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

QModelIndex FrozenTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    KeepOutFromUnderFrozen<QTableView>(*this, *m_frozen, cursorAction == MoveLeft, current);
    return current;
}

void FrozenTable::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

} // namespace quillet
