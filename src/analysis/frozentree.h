#pragma once

#include <QTreeView>

namespace quillet {

// A tree whose first column (the names, with the folding) stays in place
// while the others scroll under it: a second view over the same model and
// selection, showing only that column, lies over the left edge, scrolls up
// and down with the tree and folds and unfolds with it.
class FrozenTree : public QTreeView
{
    Q_OBJECT
public:
    explicit FrozenTree(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QTreeView& frozenColumn() const { return *m_frozen; }
    // Unfolds or folds every line, in both views.
    void setAllExpanded(bool expanded);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void placeFrozen();
    void showOnlyFirstColumn();

    QTreeView* m_frozen = nullptr;
};

} // namespace quillet
