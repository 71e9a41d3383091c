/*
 * Holds a child at a fixed distance from one edge of its parent. The anchor belongs to the child
 * and filters the parent's events, so the child needs its parent before the anchor is made.
 */
#include "app/anchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace quillet {

EdgeAnchor::EdgeAnchor(QWidget* child, Edge edge, int distance)
    : QObject(child), m_child(child), m_edge(edge), m_distance(distance)
{
    child->parentWidget()->installEventFilter(this);
    place();
}

bool EdgeAnchor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child->parentWidget() && event->type() == QEvent::Resize)
        place();
    return false;
}

void EdgeAnchor::place()
{
    const QSize parent = m_child->parentWidget()->size();
    QRect g = m_child->geometry();
    switch (m_edge) {
    case Edge::Right:
        // QRect's right edge is left + width - 1, hence the extra 1: width 200 and distance 8 give
        // 191, leaving 192 to 199 free.
        g.moveRight(parent.width() - m_distance - 1);
        break;
    case Edge::Bottom:
        g.moveBottom(parent.height() - m_distance - 1);
        break;
    case Edge::StretchBottom:
        // In a parent that is too short the child keeps one row of pixels.
        g.setBottom(std::max(g.top(), parent.height() - m_distance - 1));
        break;
    }
    m_child->setGeometry(g);
}

} // namespace quillet
