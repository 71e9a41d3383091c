#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace quillet {

// A list of entries with check boxes. clickCheck is emitted only when the user
// toggles a box; checks set through setChecked and addEntry stay silent.
class TCheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    // shown, when given, is what the entry shows in place of its text.
    void addEntry(const QString& text, bool checked, const QString& shown = QString());
    bool isChecked(int row) const;
    // The entry's text in UTF-8, as the program's texts are kept: the text it was added with.
    std::string entryText(int row) const;
    std::vector<std::string> entryTexts() const;
    void setChecked(int row, bool checked);

signals:
    void clickCheck();

private:
    bool m_settingByProgram = false;
};

} // namespace quillet
