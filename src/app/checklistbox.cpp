/*
 * Keeps an entry's own text in its user role, apart from what it shows, and uses one flag to tell
 * the program's changes from the user's.
 */
#include "app/checklistbox.h"

#include <QScopedValueRollback>

namespace quillet {

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, [this] {
        // itemChanged comes for a change of any item data, whoever made it.
        if (!m_settingByProgram)
            emit clickCheck();
    });
}

void TCheckListBox::addEntry(const QString& text, bool checked, const QString& shown)
{
    // The entry joins the list on construction, so the setters after it would each report a
    // change; the guard puts the old flag value back on return.
    const QScopedValueRollback guard(m_settingByProgram, true);
    auto* entry = new QListWidgetItem(shown.isEmpty() ? text : shown, this);
    entry->setData(Qt::UserRole, text);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TCheckListBox::isChecked(int row) const
{
    // The row must be from 0 to count() - 1: item() gives null outside that.
    return item(row)->checkState() == Qt::Checked;
}

std::string TCheckListBox::entryText(int row) const
{
    return item(row)->data(Qt::UserRole).toString().toStdString();
}

std::vector<std::string> TCheckListBox::entryTexts() const
{
    std::vector<std::string> texts;
    for (int row = 0; row < count(); ++row)
        texts.push_back(entryText(row));
    return texts;
}

void TCheckListBox::setChecked(int row, bool checked)
{
    const QScopedValueRollback guard(m_settingByProgram, true);
    item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace quillet
