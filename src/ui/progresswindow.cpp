#include "ui/progresswindow.h"

#include <QApplication>

namespace quillet {

namespace {

// Short work finishes before the window would be worth showing.
constexpr int ShowAfterMilliseconds = 500;
// Room for a title bar's icon and buttons beside the title.
constexpr int TitleBarButtons = 160;

} // namespace

ProgressWindow::ProgressWindow(const QString& title, const QString& label, std::size_t first, std::size_t end)
    : m_dialog(label, QStringLiteral("Cancel"), static_cast<int>(first), static_cast<int>(end),
               QApplication::activeWindow())
{
    m_dialog.setWindowTitle(title);
    // Wide enough for the whole title; a window manager cuts it otherwise.
    m_dialog.setMinimumWidth(m_dialog.fontMetrics().horizontalAdvance(title) + TitleBarButtons);
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(ShowAfterMilliseconds);
    m_dialog.setValue(static_cast<int>(first));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

ProgressWindow::~ProgressWindow()
{
    QApplication::restoreOverrideCursor();
}

bool ProgressWindow::update(std::size_t done)
{
    m_dialog.setValue(static_cast<int>(done));
    return !m_dialog.wasCanceled();
}

} // namespace quillet
