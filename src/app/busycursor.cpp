/*
 * Shows a wait cursor while work is reported as busy. Qt stacks override cursors, so a flag
 * remembers whether one was pushed here and has to be popped.
 */
#include "app/busycursor.h"

#include "db/busycounter.h"

#include <QCursor>
#include <QGuiApplication>

namespace quillet {

namespace {

bool ourCursorSet = false;

void onBusy(bool busy)
{
    if (busy) {
        const QCursor* current = QGuiApplication::overrideCursor();
        // Without an override the shape counts as an arrow, so the wait cursor is set.
        const Qt::CursorShape shape = current ? current->shape() : Qt::ArrowCursor;
        ourCursorSet = shape == Qt::ArrowCursor || shape == Qt::WaitCursor || shape == Qt::BusyCursor;
        if (ourCursorSet)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (ourCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        ourCursorSet = false;
    }
}

} // namespace

void InstallBusyCursor()
{
    BusyCounter::setHook(onBusy);
}

} // namespace quillet
