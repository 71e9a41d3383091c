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

// Between two looks at how far the work has got: often enough to see it move.
constexpr auto ProgressInterval = std::chrono::milliseconds(100);

} // namespace

WorkWait::WorkWait()
{
    m_tick.setInterval(ProgressInterval);
    connect(&m_tick, &QTimer::timeout, this, [this] { m_shown(m_progress()); });
}

void WorkWait::follow(std::function<ReadProgress()> progress)
{
    m_progress = std::move(progress);
}

void WorkWait::setProgressShown(std::function<void(const ReadProgress&)> shown)
{
    m_shown = std::move(shown);
}

void WorkWait::setEndShown(std::function<void(const ReadProgress&)> shown)
{
    m_endShown = std::move(shown);
}

void WorkWait::run(std::function<void()> cancel)
{
    m_cancel = std::move(cancel);
    m_stopped = false;
    BusyCounter busy;
    QCoreApplication* application = QCoreApplication::instance();
    if (application)
        application->installEventFilter(this);
    const bool following = m_progress && m_shown;
    if (following)
        m_tick.start();
    m_loop.exec();
    m_tick.stop();
    // What the work ends with, not what it had reached at the last tick.
    const ReadProgress last = m_progress ? m_progress() : ReadProgress{};
    if (following)
        m_shown(last);
    if (m_endShown && !m_stopped)
        m_endShown(last);
    // It may look into the work, which ends once this returns.
    m_progress = nullptr;
    if (application)
        application->removeEventFilter(this);
}

void WorkWait::finish()
{
    // Queued, so a finish that comes before run waits as a posted event until the loop handles it;
    // a direct quit would have no effect on a loop not yet started.
    QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
}

void WorkWait::cancel()
{
    if (!m_cancel)
        return;
    m_stopped = true;
    m_cancel();
}

bool WorkWait::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        cancel();
    // A held-back close stays refused, so the window cannot go while its rows are read.
    event->ignore();
    return true;
}

} // namespace quillet
