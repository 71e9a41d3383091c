#pragma once

#include <QTableView>

namespace quillet {

// A table whose first column stays in place while the others scroll under it:
// a second view over the same model and selection, showing only that column,
// lies over the left edge and scrolls up and down with the table.
class FrozenTable : public QTableView
{
    Q_OBJECT
public:
    explicit FrozenTable(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QTableView& frozenColumn() const { return *m_frozen; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void placeFrozen();
    void showOnlyFirstColumn();

    QTableView* m_frozen = nullptr;
};

} // namespace quillet
