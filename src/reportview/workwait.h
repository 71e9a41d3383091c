#pragma once

#include "report/readwait.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace quillet {

// Waits on the user-interface thread for work that runs on other threads: the
// window keeps painting under the busy pointer while the user's input is held
// back, and Escape asks the work to stop.
class WorkWait : public QObject, public ReadWait
{
    Q_OBJECT
public:
    WorkWait();

    // Returns once finish has been called; cancel runs when the user presses Escape.
    void run(std::function<void()> cancel) override;
    // May be called from any thread, also before run.
    void finish() override;
    // Asks the work to stop as Escape does; on the user-interface thread while run waits.
    void cancel();
    void follow(std::function<ReadProgress()> progress) override;

    // Shows how far the work has got, now and then while run waits and once as
    // it ends, when the work tells it (follow, which holds for one run).
    void setProgressShown(std::function<void(const ReadProgress&)> shown);
    // Shows what the work ended with once it has ended unstopped, while its result
    // is taken in, which Escape no longer stops.
    void setEndShown(std::function<void(const ReadProgress&)> shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEventLoop m_loop;
    std::function<void()> m_cancel;
    std::function<ReadProgress()> m_progress;
    std::function<void(const ReadProgress&)> m_shown;
    std::function<void(const ReadProgress&)> m_endShown;
    bool m_stopped = false;
    QTimer m_tick;
};

} // namespace quillet
