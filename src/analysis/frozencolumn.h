#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>

namespace quillet {

// What a table and a tree whose first column stays in place share: a second
// view of the same kind (frozen) shows only the view's first column over its
// left edge and scrolls up and down with it.

// Sets up the frozen view over the view's left edge, the two scrolling as one.
template <typename View> void SetUpFrozenColumn(View& view, View& frozen)
{
    frozen.setObjectName(QStringLiteral("frozenColumn"));
    frozen.setFocusPolicy(Qt::NoFocus);
    frozen.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.viewport()->stackUnder(&frozen);
    QObject::connect(frozen.verticalScrollBar(), &QScrollBar::valueChanged, view.verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(view.verticalScrollBar(), &QScrollBar::valueChanged, frozen.verticalScrollBar(),
                     &QScrollBar::setValue);
    // A double-click or Enter on a frozen label acts as on the view.
    QObject::connect(&frozen, &QAbstractItemView::doubleClicked, &view, &QAbstractItemView::doubleClicked);
}

// Gives the frozen view the model and the selection of the view.
template <typename View> void ShareModel(View& view, View& frozen, QAbstractItemModel* model)
{
    frozen.setModel(model);
    frozen.setSelectionModel(view.selectionModel());
}

// Hides every column of the frozen view but the first, as wide as the view's.
template <typename View> void ShowOnlyFirstColumn(const View& view, View& frozen)
{
    for (int column = 1; column < view.model()->columnCount(); ++column)
        frozen.setColumnHidden(column, true);
    frozen.setColumnWidth(0, view.columnWidth(0));
    frozen.show();
}

// Keeps the cell the keyboard moved left to out from under the frozen column.
template <typename View>
void KeepOutFromUnderFrozen(View& view, const View& frozen, bool movedLeft, const QModelIndex& current)
{
    const int left = view.visualRect(current).topLeft().x();
    if (movedLeft && current.column() > 0 && left < frozen.columnWidth(0))
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + left -
                                             frozen.columnWidth(0));
}

} // namespace quillet
