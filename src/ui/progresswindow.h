#pragma once

#include <QProgressDialog>

#include <cstddef>

namespace quillet {

// Long work that the user may stop: a busy pointer, and a window that shows
// itself once the work lasts, keeps the program painting while the work runs
// (holding back input to the other windows), and whose Cancel or Escape stops it.
class ProgressWindow
{
public:
    // The work runs from 'first' to 'end'.
    ProgressWindow(const QString& title, const QString& label, std::size_t first, std::size_t end);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // false once the user has stopped the work.
    bool update(std::size_t done);

private:
    QProgressDialog m_dialog;
};

} // namespace quillet
