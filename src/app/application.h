#pragma once

#include <QApplication>

namespace quillet {

// The program's application object: a failure that escapes an event handler
// goes to the last-resort error box, and a change of the regional settings
// reloads the text settings.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};

} // namespace quillet
