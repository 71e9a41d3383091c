#pragma once

#include "app/settingsfile.h"
#include "app/windowmemory.h"
#include "db/connection.h"
#include "db/query.h"
#include "output/protectedfiles.h"
#include "report/currencyformat.h"
#include "report/entities.h"
#include "report/periods.h"
#include "report/savedreport.h"
#include "ui/dialogs.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimer;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class BudgetPanel;
class BalancesPanel;
class DateEdit;
class EmptyNotice;
class MoreFiltersDialog;
class OverTimePanel;
class ReportViews;
class SummaryPanel;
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
    // the remembered database before the window is first shown. memoryFile: what
    // the window remembers besides, in the user's configuration folder. startFile:
    // a file named on the command line, which opens instead of the remembered one.
    explicit TfrmMain(const std::string& settingsFolder = SettingsFolder(), QWidget* parent = nullptr,
                      const QString& memoryFile = WindowMemory::defaultFile(),
                      const std::string& startFile = {});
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
    // The tab strip's choice to show each account in its own currency, in every report.
    void setUpOwnCurrencies();
    void ownCurrenciesClick(bool on);
    // Offers the conversion where the open file names a usable base currency.
    void offerConversion();
    void convertToBaseClick(bool on);
    // The tab strip's choice to count every transaction that is not void, for the open file.
    void setUpIncludeUnreconciled();
    void restoreIncludeUnreconciled();
    void includeUnreconciledClick(bool on);
    // The tab strip's window of the filters beyond the panel's, on the active report.
    void setUpMoreFilters();
    void moreFiltersClick();
    // Brings the window of more filters in line with the active report while it is shown.
    void showMoreFilters();
    // The tab strip's choice to show the balance after each row, for a report of one account.
    void setUpRunningBalance();
    void runningBalanceClick(bool on);
    void pcReportsChange();
    void btnExportClick();
    // Both act on the view shown, the report's table or its summary.
    void btnPrintClick();
    // Writes the active report's printed pages to a PDF file the user names.
    void btnPdfClick();

    // Opens the file as the open command opens the one the user chooses: from
    // the command line, the recent files and a file dropped on the window.
    void openDatabase(const std::string& path);
    // Saved reports (.qvr): the active report's definition written to a file the
    // user names, and a new tab made from one on the open database. An account
    // or type the database lacks is named in a message.
    void saveReportAs();
    void openReportClick();
    void openSavedReport(const std::string& path);
    // Sets both dates to the period chosen in cbPeriod.
    void cbPeriodChange();
    // Applies the search field's text to the active report.
    void edtSearchChange();

    // The filter panel.
    void clbTransactionTypesClickCheck();
    // Node: the newly selected node, null when the selection was cleared.
    void tviewCategoriesChange(QTreeWidgetItem* Node);
    void btnClearFilterClick();
    void FillCategoryTree();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct ListedAccount
    {
        std::unique_ptr<TQVRAccount> account;
        CurrencyRow marks;
    };
    // The open accounts with their currencies, and the file's information, as names and values.
    std::vector<ListedAccount> listAccounts();
    std::vector<std::pair<std::string, QString>> listInfo();

    void buildControls();
    void buildToolbar();
    void buildLeftPanel();
    void buildReportTabs();
    // The line over the empty tab area that says how to make a report.
    void showNoReportHint();
    void buildShortcuts();
    void nameControls();
    void connectEverydayHandlers();
    void fillRecentFiles();
    // The remembered period, once a database is open to give "all dates" its span.
    void restorePeriod();
    void setDates(QDate from, QDate to);
    // The typing order and a refused date said in the status bar.
    void connectDateHints();
    // False, with the reason in an error box, while a date typed is refused.
    bool datesTaken();
    // The first and last transaction dates of the open file; none without a file or transactions.
    std::optional<DateRange> fileSpan();
    // An empty report says when its dates lie outside the file's and offers all dates.
    void hintEmptyReport(TQVReport& report);
    // The report's offer taken: All dates chosen and the report updated.
    void showAllDates(const TQVReport& report);
    // Reports follow what their rows and selection say in the status bar.
    void connectReport(TQVReport& report);
    // Dates, search field and sort follow the active report.
    void showReportView(const TQVReport& report);
    // The open database's folder; empty when there is no path.
    std::string databaseFolder() const;
    // The folder the save dialogs start in: the last export's, else the database's.
    std::string exportFolder() const;
    void rememberExport(const std::string& path);
    // Says in the status bar what was saved, with a link that shows its folder.
    void showSaved(const std::string& path);
    // The saves of a tab's views are confirmed as the window's own.
    void connectViewSaves(const ReportViews& tab);
    // The connection's path, which no save may replace, nor its working files.
    void setDatabasePath(const std::string& path);
    // Runs a save (SaveFile) and answers whether it saved; a refused one is explained in an error box.
    bool savedOrExplained(const std::function<bool()>& save);
    // The left panel's label and button colours, for the window's palette.
    void colorLeftPanel();
    SavedReport savedReportOf(const TQVReport& report) const;
    void buildSavedReportCommands();
    // "Open report..." and the saved reports used lately, at the foot of the menu.
    void addSavedReportsToMenu(QMenu& menu);
    // The saved reports used lately, one entry each.
    void addRecentReports(QMenu& menu);
    // A choice that every report follows ("Show each account in its own
    // currency"): listed in the Report button's menu and on the report tabs'
    // menu, its keys working anywhere in the window. Each option is one action.
    void addReportOption(QAction* option);
    // The Report button's menu as it opens: the saved-report commands, the
    // saved reports used lately and the report options.
    void fillReportMenu();
    void FormCreate(const std::string& startFile);
    void connectHandlers();

    // The report in the active tab, null when there is none.
    TQVReport* activeReport() const;
    // The active tab's summary while it is the view shown: print and PDF then act on it.
    SummaryPanel* shownSummary() const;
    // The same for its over-time grid.
    OverTimePanel* shownOverTime() const;
    BudgetPanel* shownBudget() const;
    // The same for its balances.
    BalancesPanel* shownBalances() const;
    // The footer line of the report's pages, the same on paper and in a PDF.
    static std::string pagesFootnote(const TQVReport& report);
    // Sets the Selected flag of the report's account for each account entry.
    void selectAccounts(TQVReport& report) const;
    // Runs the report over the dates chosen, or the dates given; false when its
    // tab was closed meanwhile, which waits until the run has returned: the tab
    // and the report are gone.
    bool runReport(TQVReport& report);
    bool runReport(TQVReport& report, DateValue from, DateValue to);
    // Closes the tab; the one to its right takes its place when it is the active one.
    void closeTab(QWidget& tab);
    // How many transactions of the report's dates it leaves out for not being
    // reconciled, in words; empty when none. Offered in the status bar.
    QString notReconciledNote(const TQVReport& report) const;
    void offerUnreconciled(const TQVReport& report);
    // Takes the status bar's offer to include them; false for any other link.
    bool takeIncludeUnreconciledLink(const QString& link);
    // The report's filter from the checked types and the category node.
    void rebuildFilter(TQVReport& report, const QTreeWidgetItem* node);
    // The filter, search and narrowing in force, and the report's file when another is open now.
    void showFilter(const TQVReport& report);
    // Each tab's tooltip names the file its report was read from.
    void nameTabFiles();
    QTreeWidgetItem* selectedCategory() const;
    // The tree's node of the choice's category; null for none.
    QTreeWidgetItem* categoryNodeOf(const FilterChoice& choice) const;
    void clearCategorySelection();

    std::string m_settingsPath;
    Connection dbSQLite;
    // The load step ran to its end on the open connection; only such a file is remembered.
    bool m_loaded = false;
    Query qryInfo{dbSQLite};
    Query qryCurrencies{dbSQLite};
    // The accounts of clbAccounts' entries, in list order; owned by the window.
    std::vector<std::unique_ptr<TQVRAccount>> m_accounts;
    FileDialogRequest dlgOpenDB;
    FileDialogRequest dlgExport;
    FileDialogRequest dlgPdf;
    FileDialogRequest dlgSavedReport;
    WindowMemory m_memory;
    FileProtection m_protection;
    TfrmAbout* m_about = nullptr;
    QPointer<TfrmPrint> m_print;
    // A report whose tab was closed while it ran, to close once the run has returned.
    QPointer<TQVReport> m_closeAfterRun;

    QFrame* pnlMainToolbar = nullptr;
    QToolButton* btnExit = nullptr;
    QToolButton* btnOpen = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnExport = nullptr;
    QFrame* Bevel2 = nullptr;
    QToolButton* btnPdf = nullptr;
    QLineEdit* edtSearch = nullptr;
    QTimer* m_searchDelay = nullptr;
    QMenu* mnuRecentFiles = nullptr;
    QToolButton* btnReport = nullptr;
    QMenu* mnuReport = nullptr;
    QToolButton* btnAbout = nullptr;

    QWidget* pnlLeft = nullptr;
    QLabel* lblDBName = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* lblFromDate = nullptr;
    DateEdit* dtpFromDate = nullptr;
    QLabel* lblToDate = nullptr;
    DateEdit* dtpToDate = nullptr;
    QComboBox* cbPeriod = nullptr;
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
    EmptyNotice* m_noReportHint = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* actOwnCurrencies = nullptr;
    QAction* actSaveReport = nullptr;
    QAction* actOpenReport = nullptr;
    std::vector<QAction*> m_reportOptions;
    QAction* actConvertToBase = nullptr;
    QAction* actIncludeUnreconciled = nullptr;
    QAction* actMoreFilters = nullptr;
    MoreFiltersDialog* m_moreFilters = nullptr;
    QAction* actRunningBalance = nullptr;

    TStatusBar* sbarMain = nullptr;

    // The receiver of every handler connection. Destroyed first, before the
    // controls, so that no signal of a control being torn down reaches a handler.
    QObject m_handlerScope;
};

} // namespace quillet
