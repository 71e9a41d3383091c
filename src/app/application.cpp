/*
 * Sets the application's name, icon and style, and wraps event delivery so that a standard
 * exception ends in ShowUnhandled instead of passing through Qt's event loop.
 */
#include "app/application.h"

#include "app/checkoutlinestyle.h"
#include "app/icons.h"
#include "app/lastresort.h"
#include "text/money.h"
#include "ui/apptitle.h"

namespace quillet {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(ApplicationTitle));
    setDesktopFileName(QString::fromLatin1(DesktopAppId));
    setWindowIcon(ProgramIcon());
    // The application takes ownership of the style.
    setStyle(new CheckOutlineStyle);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowUnhandled(failure);
    }
    // Reached only after a caught failure: the event counts as not handled.
    return false;
}

bool TApplication::event(QEvent* event)
{
    // The currency taken from an open database gives way to the locale again.
    if (event->type() == QEvent::LocaleChange)
        LoadMoneyFormat();
    return QApplication::event(event);
}

} // namespace quillet
