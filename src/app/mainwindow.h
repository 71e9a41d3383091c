#pragma once

#include "app/settingsfile.h"
#include "db/connection.h"
#include "db/query.h"
#include "report/entities.h"
#include "ui/dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QDateEdit;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class TCheckListBox;
class TQVReport;
class TStatusBar;
class TfrmAbout;
class TfrmPrint;

// The main window: toolbar, left panel with dates, accounts and the filter
// controls, the report tabs and the status bar. It owns the one database connection.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    // settingsFolder: where qvreports.ini lives. Creation reads it and reopens
    // the remembered database before the window is first shown.
    explicit TfrmMain(const std::string& settingsFolder = SettingsFolder(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The About box and the print form live beside the main window, not inside it.
    void setAboutBox(TfrmAbout* about) { m_about = about; }
    void setPrintForm(TfrmPrint* print);

    const Connection& connection() const { return dbSQLite; }

    // Sender is the button when the user asked, null when start-up reopens the remembered database.
    void btnOpenClick(QObject* Sender);
    void btnExitClick();
    void btnAboutClick();
    void clbAccountsClickCheck();
    void dbSQLiteAfterConnect();
    void dbSQLiteAfterDisconnect();
    void FormCloseQuery(bool& CanClose);

    // Report tabs and the commands on the active report.
    void btnNewClick();
    void btnUpdateClick();
    void Close1Click();
    void pcReportsChange();
    void btnExportClick();
    void btnPrintClick();

    // The filter panel.
    void clbTransactionTypesClickCheck();
    // Node: the newly selected node, null when the selection was cleared.
    void tviewCategoriesChange(QTreeWidgetItem* Node);
    void btnClearFilterClick();
    void FillCategoryTree();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildToolbar();
    void buildLeftPanel();
    void buildReportTabs();
    // The left panel's label and button colours, for the window's palette.
    void colorLeftPanel();
    void FormCreate();
    void connectHandlers();

    // The report in the active tab, null when there is none.
    TQVReport* activeReport() const;
    // Sets the Selected flag of the report's account for each account entry.
    void selectAccounts(TQVReport& report) const;
    void runReport(TQVReport& report);
    // The report's filter from the checked types and the category node.
    void rebuildFilter(TQVReport& report, const QTreeWidgetItem* node);
    void showFilter(const TQVReport& report);
    QTreeWidgetItem* selectedCategory() const;
    void clearCategorySelection();

    std::string m_settingsPath;
    Connection dbSQLite;
    Query qryInfo{dbSQLite};
    Query qryCurrencies{dbSQLite};
    // The accounts of clbAccounts' entries, in list order; owned by the window.
    std::vector<std::unique_ptr<TQVRAccount>> m_accounts;
    FileDialogRequest dlgOpenDB;
    FileDialogRequest dlgExport;
    TfrmAbout* m_about = nullptr;
    // The template may refer to a report's query; it is told before that report goes.
    QPointer<TfrmPrint> m_print;

    QFrame* pnlMainToolbar = nullptr;
    QToolButton* btnExit = nullptr;
    QToolButton* btnOpen = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnExport = nullptr;
    QFrame* Bevel2 = nullptr;
    QToolButton* btnAbout = nullptr;

    QWidget* pnlLeft = nullptr;
    QLabel* lblDBName = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* lblFromDate = nullptr;
    QDateEdit* dtpFromDate = nullptr;
    QLabel* lblToDate = nullptr;
    QDateEdit* dtpToDate = nullptr;
    QLabel* lblAccounts = nullptr;
    TCheckListBox* clbAccounts = nullptr;
    QToolButton* btnUpdate = nullptr;
    QToolButton* btnNew = nullptr;
    QFrame* Bevel4 = nullptr;
    QLabel* lblFilter = nullptr;
    QLabel* Label1 = nullptr;
    TCheckListBox* clbTransactionTypes = nullptr;
    QLabel* lblCategories = nullptr;
    QTreeWidget* tviewCategories = nullptr;
    QToolButton* btnClearFilter = nullptr;

    QTabWidget* pcReports = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Close1 = nullptr;

    TStatusBar* sbarMain = nullptr;

    // The receiver of every handler connection. Destroyed first, before the
    // controls, so that no signal of a control being torn down reaches a handler.
    QObject m_handlerScope;
};

} // namespace quillet
