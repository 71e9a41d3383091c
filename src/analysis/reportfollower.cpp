/*
 * Marks a view stale after a fill of its report and calls refresh once the view can be seen; the
 * flag starts set and only refreshed() clears it.
 */
#include "analysis/reportfollower.h"

#include "reportview/qvreport.h"

#include <QEvent>
#include <QWidget>

namespace quillet {

ReportFollower::ReportFollower(QWidget& view, TQVReport& report, std::function<void()> refresh)
    : QObject(&view), m_view(view), m_refresh(std::move(refresh))
{
    view.installEventFilter(this);
    connect(&report, &TQVReport::resultShown, this, &ReportFollower::reportFilled, Qt::QueuedConnection);
}

bool ReportFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view && event->type() == QEvent::Show && m_stale)
        m_refresh();
    return QObject::eventFilter(watched, event);
}

void ReportFollower::reportFilled()
{
    // Set before the visibility check, so a hidden view's next Show event finds it.
    m_stale = true;
    if (m_view.isVisible())
        m_refresh();
}

} // namespace quillet
