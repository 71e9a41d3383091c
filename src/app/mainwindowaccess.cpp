// What a screen reader says for the main window's controls: each named by its purpose.
#include "app/mainwindow.h"

#include "app/checklistbox.h"
#include "app/dateedit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace quillet {

void TfrmMain::nameControls()
{
    const auto name = [](QWidget* widget, const char* text) {
        widget->setAccessibleName(QString::fromLatin1(text));
    };
    name(dtpFromDate, "From date");
    name(dtpToDate, "To date");
    name(cbPeriod, "Period");
    name(cbPeriod->view(), "Period");
    // On Linux a combo box is named by the item it shows, and a screen reader takes its
    // purpose from the caption it is labelled by; the panel has no room to show one.
    auto* periodCaption = new QLabel(QStringLiteral("Period"), cbPeriod->parentWidget());
    periodCaption->setObjectName(QStringLiteral("lblPeriod"));
    periodCaption->setBuddy(cbPeriod);
    periodCaption->hide();
    name(clbAccounts, "Accounts");
    name(clbTransactionTypes, "Transaction types");
    name(tviewCategories, "Categories");
    name(edtSearch, "Search");
    name(pcReports, "Reports");
    name(pcReports->tabBar(), "Reports");
    // The header is hidden, yet read out as the tree's column.
    tviewCategories->setHeaderLabel(QStringLiteral("Category"));
    // The line edit's own clear button is named after its action.
    for (QAction* action : edtSearch->findChildren<QAction*>())
        if (action->objectName() == QLatin1String("_q_qlineeditclearaction"))
            action->setText(QStringLiteral("Clear search"));
}

} // namespace quillet
