/*
 * Keeps column 0 in sight by laying a second table, m_frozen, over the left edge of this one. Both
 * show one model and share one selection, while signals carry over row heights, the first column's
 * width and the vertical position. placeFrozen measures this table's headers, frame and viewport,
 * so it has to run again when they change size.
 */
#include "analysis/frozentable.h"

#include <QHeaderView>
#include <QScrollBar>

namespace quillet {

FrozenTable::FrozenTable(QWidget* parent) : QTableView(parent), m_frozen(new QTableView(this))
{
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    // The keyboard stays with the main table, where moveCursor handles it.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both tables must scroll in the same unit, pixels, because the bars' values are copied as
    // they are.
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // Keeps the main table's cells from covering the frozen column.
    viewport()->stackUnder(m_frozen);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section != 0)
            return;
        m_frozen->setColumnWidth(0, size);
        placeFrozen();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { m_frozen->setRowHeight(section, size); });
    // The two connections call each other, but this ends at once: a scroll bar signals only when
    // its value really changes.
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(),
            &QScrollBar::setValue);
    // A double-click or Enter on a frozen label acts as on the table.
    connect(m_frozen, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
}

void FrozenTable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    m_frozen->setModel(model);
    // Comes after both setModel calls, since each of them gives its view a new selection model
    // that would replace the shared one.
    m_frozen->setSelectionModel(selectionModel());
    connect(model, &QAbstractItemModel::modelReset, this, &FrozenTable::showOnlyFirstColumn);
    connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenTable::showOnlyFirstColumn);
    showOnlyFirstColumn();
}

void FrozenTable::showOnlyFirstColumn()
{
    // Runs again after a reset or new columns, as columns that appear then are visible by default.
    for (int column = 1; column < model()->columnCount(); ++column)
        m_frozen->setColumnHidden(column, true);
    m_frozen->setColumnWidth(0, columnWidth(0));
    m_frozen->show();
    placeFrozen();
}

void FrozenTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeFrozen();
}

void FrozenTable::placeFrozen()
{
    // Starts to the right of the row header and covers the column header's height too, so that the
    // frozen table's own heading lies over that of column 0.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

QModelIndex FrozenTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // Keeps the cell reached by the keyboard out from under the frozen column.
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < m_frozen->columnWidth(0)) {
        // Shifts the view just far enough: at position 200, a cell at x 30 beside a frozen column
        // of 100 gives 130, which puts the cell at 100, at the column's edge.
        const int newValue =
            horizontalScrollBar()->value() + visualRect(current).topLeft().x() - m_frozen->columnWidth(0);
        horizontalScrollBar()->setValue(newValue);
    }
    return current;
}

void FrozenTable::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The frozen copy shows column 0 at any horizontal position, so a request for it leaves the
    // scroll bars alone. An invalid index has column -1 and is ignored too.
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

} // namespace quillet
