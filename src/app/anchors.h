#pragma once

#include <QObject>

class QWidget;

namespace quillet {

// Keeps a child's distance to its parent's right or bottom edge as the parent
// resizes; a stretching bottom anchor moves the bottom edge and keeps the top.
class EdgeAnchor : public QObject
{
    Q_OBJECT

public:
    enum class Edge { Right, Bottom, StretchBottom };

    // distance: pixels between the child's edge and the parent's.
    EdgeAnchor(QWidget* child, Edge edge, int distance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_child;
    Edge m_edge;
    int m_distance;
};

} // namespace quillet
