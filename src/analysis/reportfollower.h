#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quillet {

class TQVReport;

// Keeps a view of a report up to date without work while it is hidden: after
// every fill of the report it refreshes the view at once when the view is
// shown, else when it is next shown. Queued: the fill that made the result goes
// on to its end first.
class ReportFollower : public QObject
{
    Q_OBJECT
public:
    ReportFollower(QWidget& view, TQVReport& report, std::function<void()> refresh);

    // The view's figures are of the result in hand.
    void refreshed() { m_stale = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportFilled();

    QWidget& m_view;
    std::function<void()> m_refresh;
    bool m_stale = true;
};

} // namespace quillet
