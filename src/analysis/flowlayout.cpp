/*
 * Arranges items in lines that wrap at the given width. arrange does the work for both sides:
 * heightForWidth runs it without moving anything and setGeometry lets it place the items, so the
 * height asked for and the height used come from the same sums. The layout owns what is in
 * m_items, and each change to that list calls invalidate so that cached sizes are worked out anew.
 * Empty items, such as hidden widgets, get neither room nor a gap.
 */
#include "analysis/flowlayout.h"

#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace quillet {

namespace {

bool IsStretch(QLayoutItem* item)
{
    return item->spacerItem() != nullptr;
}

} // namespace

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addStretch()
{
    addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // The item taken out belongs to the caller from here on.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // The largest single item is enough, since any other can move to another line.
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Prefers everything on one line; stretches add nothing to the width.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty() || IsStretch(item))
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // A negative spacing counts as none.
    const int gap = std::max(spacing(), 0);
    int top = area.top();
    qsizetype first = 0;
    while (first < m_items.size()) {
        // One line: the items that fit, at least one; then its stretches share what is left.
        int used = 0;
        int height = 0;
        int stretches = 0;
        qsizetype end = first;
        for (; end < m_items.size(); ++end) {
            QLayoutItem* item = m_items[end];
            if (item->isEmpty())
                continue;
            // A stretch takes no width while the line is filled, so it never causes a break.
            if (IsStretch(item)) {
                ++stretches;
                continue;
            }
            const int width = item->sizeHint().width();
            const int needed = used > 0 ? used + gap + width : width;
            // The first item goes in even when it is too wide; otherwise end would stay at first
            // and the outer loop would not finish. In a width of 200 with a gap of 6, two items of
            // 90 need 186, and a third would need 282 and starts a new line.
            if (used > 0 && needed > area.width())
                break;
            used = needed;
            height = std::max(height, item->sizeHint().height());
        }
        if (place) {
            const int spare = std::max(area.width() - used, 0);
            int left = area.left();
            int given = 0;
            bool placedOne = false;
            for (qsizetype i = first; i < end; ++i) {
                QLayoutItem* item = m_items[i];
                if (item->isEmpty())
                    continue;
                if (IsStretch(item)) {
                    ++given;
                    // The difference of two running totals, so that rounding loses no pixel: 10
                    // spare pixels over three stretches give 3, 3 and 4.
                    const int share = spare * given / stretches - spare * (given - 1) / stretches;
                    left += share;
                    continue;
                }
                // An item wider than the area is narrowed to it.
                const int width = std::min(item->sizeHint().width(), area.width());
                left += placedOne ? gap : 0;
                // Lower items are centred in the height of their line.
                item->setGeometry(QRect(left, top + (height - item->sizeHint().height()) / 2, width,
                                        item->sizeHint().height()));
                left += width;
                placedOne = true;
            }
        }
        top += height + (end < m_items.size() ? gap : 0);
        first = end;
    }
    return top - area.top() + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace quillet
