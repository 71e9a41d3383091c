#pragma once

#include <QDateEdit>

namespace quillet {

// A date picker that shows "ddd, dd/MM/yyyy" and, while it has the focus, the
// date alone in the order of its locale, so that digits typed go to the day,
// month and year. Tab leaves it at once rather than stepping through its
// parts, and a pasted ISO date (yyyy-mm-dd) is taken as it is.
class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    static constexpr const char* DisplayPicture = "ddd, dd/MM/yyyy";
    // "dd/MM/yyyy", "MM/dd/yyyy", "yyyy-MM-dd"...: the locale's short date with
    // two-digit day and month and a four-digit year.
    static QString typingPicture(const QLocale& locale);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showPicture(const QString& picture);
};

} // namespace quillet
