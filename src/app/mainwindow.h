#pragma once

#include "app/dialogs.h"
#include "app/settingsfile.h"
#include "db/connection.h"
#include "db/query.h"
#include "report/entities.h"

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

namespace quillet {

class TCheckListBox;
class TStatusBar;
class TfrmAbout;

// The main window: toolbar, left panel with dates, accounts and the filter
// controls, the report tabs and the status bar. It owns the one database connection.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    // settingsFolder: where qvreports.ini lives. Creation reads it and reopens
    // the remembered database before the window is first shown.
    explicit TfrmMain(const std::string& settingsFolder = ExecutableFolder(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The About box lives beside the main window, not inside it.
    void setAboutBox(TfrmAbout* about) { m_about = about; }

    const Connection& connection() const { return dbSQLite; }

    // Sender is the button when the user asked, null when start-up reopens the remembered database.
    void btnOpenClick(QObject* Sender);
    void btnExitClick();
    void btnAboutClick();
    void clbAccountsClickCheck();
    void clbTransactionTypesClickCheck();
    void dbSQLiteAfterConnect();
    void dbSQLiteAfterDisconnect();
    void FormCloseQuery(bool& CanClose);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildToolbar();
    void buildLeftPanel();
    void buildReportTabs();
    void FormCreate();

    std::string m_settingsPath;
    Connection dbSQLite;
    Query qryInfo{dbSQLite};
    Query qryCurrencies{dbSQLite};
    // The accounts of clbAccounts' entries, in list order; owned by the window.
    std::vector<std::unique_ptr<TQVRAccount>> m_accounts;
    FileDialogRequest dlgOpenDB;
    TfrmAbout* m_about = nullptr;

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
};

} // namespace quillet
