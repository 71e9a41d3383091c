#pragma once

#include <QSplitter>

class QTreeView;

namespace quillet {

// Puts a tree of figures beside another view. The tree gets its columns' width
// first: all of them where there is room, else its figures with the names
// shortened, and never more than half the width once its figures fit; the view
// beside it keeps the rest. Once the user moves the handle, the sizes are theirs.
class TreeSplitter : public QSplitter
{
    Q_OBJECT
public:
    TreeSplitter(QTreeView* tree, QWidget* side, QWidget* parent = nullptr);

    // Sizes the tree to its columns again, as after a new fill or a fold.
    void fitTree();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the tree needs around its columns: its frame and a vertical scroll bar.
    int treeFrame() const;
    // The width of the tree's columns, the first (the names) left out.
    int figuresWidth() const;

    QTreeView* m_tree;
    QWidget* m_side;
    bool m_movedByHand = false;
};

} // namespace quillet
