#include "app/dateedit.h"

#include "text/dateproblem.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

namespace quillet {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QString::fromLatin1(DisplayPicture));
    setAccessibleDescription(QString::fromLatin1(TypingHint));
}

void DateEdit::showPicture(const QString& picture)
{
    if (displayFormat() == picture)
        return;
    const QDate kept = date();
    setDisplayFormat(picture);
    setDate(kept);
}

QValidator::State DateEdit::validate(QString& input, int& position) const
{
    // Qt would quietly make 31/02 the 28th; a whole date typed is checked first.
    static const QRegularExpression typed(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    if (const QRegularExpressionMatch parts = typed.match(input);
        parts.hasMatch() && displayFormat() == QLatin1String(TypingPicture)) {
        const std::string problem = DateProblem(parts.captured(3).toInt(), parts.captured(2).toInt(),
                                                parts.captured(1).toInt(), QDate::currentDate());
        setProblem(QString::fromStdString(problem));
        if (!problem.empty())
            return QValidator::Intermediate;
    }
    return QDateEdit::validate(input, position);
}

void DateEdit::setProblem(const QString& problem) const
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    auto* self = const_cast<DateEdit*>(this);
    if (problem.isEmpty()) {
        QToolTip::hideText();
        self->setToolTip({});
    } else {
        const QString text = problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.');
        self->setToolTip(text);
        if (isVisible())
            QToolTip::showText(mapToGlobal(QPoint(0, height())), text, self);
    }
    emit self->problemChanged(problem);
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    showPicture(QString::fromLatin1(TypingPicture));
    QDateEdit::focusInEvent(event);
    // Typing starts at the first part, whichever way the focus came; a click
    // places the cursor only after the focus moved, in the text shown before.
    setSelectedSection(sectionAt(0));
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] { setSelectedSection(sectionAt(0)); });
    emit typingHintChanged(QString::fromLatin1(TypingHint));
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    const QDate taken = date();
    const bool refused = !m_problem.isEmpty();
    QDateEdit::focusOutEvent(event);
    // The calendar popup takes the focus for a moment; the typing picture stays for it.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // Qt would make a refused 31/02 the 29th; the field goes back to the last date taken.
    if (refused)
        setDate(taken);
    setProblem({});
    showPicture(QString::fromLatin1(DisplayPicture));
    emit typingHintChanged({});
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter would have Qt mend a refused date by itself, into one not typed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_problem.isEmpty())
        return;
    if (event->matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text().trimmed();
        if (const QDate pasted = QDate::fromString(text, Qt::ISODate); pasted.isValid()) {
            const std::string problem =
                DateProblem(pasted.year(), pasted.month(), pasted.day(), QDate::currentDate());
            setProblem(QString::fromStdString(problem));
            if (problem.empty())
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
