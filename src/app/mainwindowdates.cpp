// The two dates: the order to type them in while focused, and a typed date
// that is refused, which New and Update never run on.
#include "app/mainwindow.h"

#include "app/dateedit.h"
#include "app/statusbar.h"

namespace quillet {

void TfrmMain::connectDateHints()
{
    for (DateEdit* picker : {dtpFromDate, dtpToDate}) {
        const QString caption = picker == dtpFromDate ? QStringLiteral("From") : QStringLiteral("To");
        connect(picker, &DateEdit::typingHintChanged, &m_handlerScope,
                [this](const QString& hint) { sbarMain->setMessage(hint.toHtmlEscaped()); });
        connect(picker, &DateEdit::problemChanged, &m_handlerScope, [this, caption](const QString& problem) {
            sbarMain->setMessage(problem.isEmpty()
                                     ? QString::fromLatin1(DateEdit::TypingHint)
                                     : (caption + QStringLiteral(": ") + problem).toHtmlEscaped());
        });
    }
}

bool TfrmMain::datesTaken()
{
    for (const DateEdit* picker : {dtpFromDate, dtpToDate})
        if (!picker->problem().isEmpty()) {
            dialogs().message(MessageKind::Error,
                              std::string(picker == dtpFromDate ? "The From date" : "The To date") +
                                  " is not taken: " + picker->problem().toStdString() + ".");
            return false;
        }
    return true;
}

} // namespace quillet
