/*
 * Shares the width between a tree and the widget beside it, measuring the tree's columns anew on
 * every resize, expand and collapse. A drag of the handle sets a flag that ends this for good.
 */
#include "analysis/treesplitter.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace quillet {

namespace {

// The widest of a column's header and its shown rows.
int ColumnWant(const QTreeView& tree, int column)
{
    // QTreeView makes sizeHintForColumn protected; it is public in the base class.
    const QAbstractItemView& view = tree;
    return std::max(view.sizeHintForColumn(column), tree.header()->sectionSizeHint(column));
}

} // namespace

TreeSplitter::TreeSplitter(QTreeView* tree, QWidget* side, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_tree(tree), m_side(side)
{
    addWidget(tree);
    addWidget(side);
    setStretchFactor(0, 1);
    setStretchFactor(1, 1);
    // A name column no wider than a few letters: names give way before figures.
    tree->header()->setMinimumSectionSize(
        tree->fontMetrics().horizontalAdvance(QStringLiteral("Xxxxx\u2026")));
    connect(this, &QSplitter::splitterMoved, this, [this] { m_movedByHand = true; });
    connect(tree, &QTreeView::expanded, this, &TreeSplitter::fitTree);
    connect(tree, &QTreeView::collapsed, this, &TreeSplitter::fitTree);
}

int TreeSplitter::treeFrame() const
{
    // The scroll bar is counted even while hidden, so its appearing does not cover figures.
    return 2 * m_tree->frameWidth() +
           m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
}

int TreeSplitter::figuresWidth() const
{
    const QHeaderView& header = *m_tree->header();
    int width = 0;
    for (int column = 1; column < header.count(); ++column)
        if (!header.isSectionHidden(column))
            width += ColumnWant(*m_tree, column);
    return width;
}

void TreeSplitter::fitTree()
{
    if (m_movedByHand || !m_tree->model())
        return;
    const int room = width() - handleWidth();
    const QHeaderView& header = *m_tree->header();
    const int names = ColumnWant(*m_tree, 0);
    const int figures = figuresWidth() + treeFrame();
    const int whole = figures + names;
    const int shortened = figures + header.minimumSectionSize();
    const int sideLeast = std::max(m_side->minimumSizeHint().width(), m_side->minimumWidth());
    // With 800 of room, 450 for figures and frame, 250 for names and a shortest name column of 50,
    // half is 400 but the figures need 500, so the tree gets 500. A side that needs at least 350
    // cuts that to 450, as its minimum comes first.
    const int tree = std::max(0, std::min({whole, std::max(room / 2, shortened), room - sideLeast}));
    setSizes({tree, room - tree});
}

void TreeSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    fitTree();
}

} // namespace quillet
