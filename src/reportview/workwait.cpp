/*
 * Blocks the caller in a nested event loop until finish posts a quit to it, with the object
 * installed meanwhile as an event filter on the whole application. The filter swallows user input
 * and passes other events on, such as painting. Escape runs the cancel callback but does not end
 * the loop; that still takes finish.
 */
#include "reportview/workwait.h"

#include "db/busycounter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quillet {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

WorkWait::WorkWait() = default;

void WorkWait::run(std::function<void()> cancel)
{
    m_cancel = std::move(cancel);
    BusyCounter busy;
    QCoreApplication* application = QCoreApplication::instance();
    if (application)
        application->installEventFilter(this);
    m_loop.exec();
    if (application)
        application->removeEventFilter(this);
}

void WorkWait::finish()
{
    // Queued, so a finish that comes before run waits as a posted event until the loop handles it;
    // a direct quit would have no effect on a loop not yet started.
    QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
}

bool WorkWait::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        m_cancel)
        m_cancel();
    // A held-back close stays refused, so the window cannot go while its rows are read.
    event->ignore();
    return true;
}

} // namespace quillet
