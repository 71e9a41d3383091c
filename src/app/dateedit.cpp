#include "app/dateedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace quillet {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QString::fromLatin1(DisplayPicture));
}

QString DateEdit::typingPicture(const QLocale& locale)
{
    QString picture = locale.dateFormat(QLocale::ShortFormat);
    picture.replace(QRegularExpression(QStringLiteral("d+")), QStringLiteral("dd"));
    picture.replace(QRegularExpression(QStringLiteral("M+")), QStringLiteral("MM"));
    picture.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    // A locale whose short date names the weekday or the month in words keeps the digits only.
    static const QRegularExpression digitsOnly(QStringLiteral("^[dMy./\\- ]+$"));
    return digitsOnly.match(picture).hasMatch() ? picture : QStringLiteral("dd/MM/yyyy");
}

void DateEdit::showPicture(const QString& picture)
{
    if (displayFormat() == picture)
        return;
    const QDate kept = date();
    setDisplayFormat(picture);
    setDate(kept);
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    showPicture(typingPicture(locale()));
    QDateEdit::focusInEvent(event);
    // Typing starts at the first part, whichever way the focus came; a click
    // places the cursor only after the focus moved, in the text shown before.
    setSelectedSection(sectionAt(0));
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] { setSelectedSection(sectionAt(0)); });
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    // The calendar popup takes the focus for a moment; the typing picture stays for it.
    if (event->reason() != Qt::PopupFocusReason)
        showPicture(QString::fromLatin1(DisplayPicture));
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text().trimmed();
        if (const QDate pasted = QDate::fromString(text, Qt::ISODate); pasted.isValid()) {
            setDate(pasted);
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

bool DateEdit::event(QEvent* event)
{
    // Tab goes to the next control, not to the next part of the date.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool backTab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
        if ((key->key() == Qt::Key_Tab || backTab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QWidget::focusNextPrevChild(!backTab);
            return true;
        }
    }
    return QDateEdit::event(event);
}

} // namespace quillet
