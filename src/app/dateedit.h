#pragma once

#include <QDateEdit>

namespace quillet {

// A date picker that shows "ddd, dd/MM/yyyy" and, while it has the focus, the
// date alone in the same order, day, month, year, so that digits typed go where
// the unfocused field shows them. Tab leaves it at once rather than stepping
// through its parts, and a pasted ISO date (yyyy-mm-dd) is taken as it is.
// A typed date that does not exist, or whose year no finance file holds, is
// not taken: the field keeps what was typed and says why in a tooltip, and
// problem() holds the reason until the date is mended or the field is left.
class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    static constexpr const char* DisplayPicture = "ddd, dd/MM/yyyy";
    static constexpr const char* TypingPicture = "dd/MM/yyyy";
    // Said while the field has the focus: the order the digits go in.
    static constexpr const char* TypingHint = "Type the day, month and year: dd/mm/yyyy";

    // Why the text typed is not taken; empty when the field holds what it shows.
    QString problem() const { return m_problem; }

    QValidator::State validate(QString& input, int& position) const override;

signals:
    // The reason a typed date is not taken, or empty once it is mended.
    void problemChanged(const QString& problem);
    // The field took or lost the keyboard focus: hint is TypingHint, or empty.
    void typingHintChanged(const QString& hint);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showPicture(const QString& picture);
    // Shows the reason at the field, or takes it away.
    void setProblem(const QString& problem) const;

    // Set from validate(), which Qt declares const.
    mutable QString m_problem;
};

} // namespace quillet
