/*
 * Builds the main window, opens and closes its database and fills the lists that depend on the
 * open file. The connection's events drive the loading: btnOpenClick opens dbSQLite, AfterConnect
 * runs dbSQLiteAfterConnect to fill the accounts, types and status bar, and AfterDisconnect
 * empties them again. The flag m_loaded links the two halves, as btnOpenClick remembers a file
 * only when the load step has set it. The list clbAccounts and the vector m_accounts are filled
 * and cleared together, so that a row number means the same account in both.
 */
#include "app/mainwindow.h"

#include "app/about.h"
#include "app/accessibletabbars.h"
#include "app/busycursor.h"
#include "app/checklistbox.h"
#include "app/dateedit.h"
#include "app/guardedslot.h"
#include "app/lastresort.h"
#include "app/reporttabs.h"
#include "app/statusbar.h"
#include "db/alongsideread.h"
#include "db/dberror.h"
#include "db/readonlyopen.h"
#include "db/rowset.h"
#include "db/schema.h"
#include "output/exportfiletypes.h"
#include "output/print.h"
#include "report/accountrow.h"
#include "report/currencyformat.h"
#include "reportview/qvreport.h"
#include "text/utf8.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace quillet {

namespace {

constexpr const char* DatabaseNameText = "Database name";
constexpr const char* CannotOpenText = "Cannot open database.";
// SQLite's "file is encrypted or is not a database".
constexpr int NotADatabaseCode = 26;

// Without a slash the whole path is the name; "/home/books.qvb" gives "books.qvb", and a path
// ending in a slash gives an empty text.
std::string fileNamePart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Code 26 replaces the engine's own words with the note on encryption; with any other code the
// error's message follows the first line.
std::string openFailureText(const EDatabaseError& error)
{
    if (error.code() == NotADatabaseCode)
        return std::string(CannotOpenText) + MessageLineBreak + "Encrypted databases are not supported yet.";
    return std::string(CannotOpenText) + MessageLineBreak + error.what();
}

} // namespace

TfrmMain::TfrmMain(const std::string& settingsFolder, QWidget* parent, const QString& memoryFile,
                   const std::string& startFile)
    : QWidget(parent), m_settingsPath(SettingsPath(settingsFolder)), m_memory(memoryFile)
{
    m_protection.setSettingsFiles({m_settingsPath, m_memory.file().toStdString()});
    InstallBusyCursor();
    InstallAccessibleTabBars();
    // The controls must exist before the lines below set their texts and connect their signals.
    buildControls();
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    resize(795, 612);
    // Centres the default size: on a free area of 1920 by 1080 at the origin the centre is (959,
    // 539), which puts the top left corner of 795 by 612 at (562, 234). Without a screen the
    // position is left alone.
    if (const QScreen* screen = this->screen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Applied after the default size and centring, so that a remembered geometry overrides them;
    // when none is stored they stand.
    if (const QByteArray geometry = m_memory.geometry(); !geometry.isEmpty())
        restoreGeometry(geometry);
    setAcceptDrops(true);
    sbarMain->setPanelText(0, QString::fromLatin1(panel::NoDatabase));
    sbarMain->setPanelText(1, QString::fromLatin1(panel::StartCreated));
    sbarMain->setPanelText(2, QString::fromLatin1(panel::StartModified));
    sbarMain->setPanelText(3, QString::fromLatin1(panel::StartFilter));

    dlgOpenDB.title = "Open Database";
    dlgOpenDB.filters = {{"Pursewise files (*.qvb)", "*.qvb"},
                         {"Pursewise encrypted files (*.qve)", "*.qve"},
                         {"All files (*.*)", "*.*"}};
    dlgOpenDB.defaultSuffix = "qvb";
    dlgExport.filters = ExportFilters();
    dlgExport.option = PlainNumbersOption;
    dlgExport.defaultSuffix = "csv";
    dlgPdf.filters = {{"PDF files (*.pdf)", "*.pdf"}, {"All files (*.*)", "*.*"}};
    dlgPdf.defaultSuffix = "pdf";
    // Both events must be set before FormCreate, which may already open a database; otherwise its
    // lists would stay empty and m_loaded false.
    dbSQLite.AfterConnect = [this] { dbSQLiteAfterConnect(); };
    dbSQLite.AfterDisconnect = [this] { dbSQLiteAfterDisconnect(); };
    connectHandlers();
    connectEverydayHandlers();
    connectDateHints();
    buildShortcuts();
    buildSavedReportCommands();

    // Like any handler, creation goes on after a failure, which the last-resort box shows.
    try {
        FormCreate(startFile);
    } catch (const std::exception& failure) {
        ShowUnhandled(failure);
    }
}

TfrmMain::~TfrmMain()
{
    // The connection outlives no control, but its events must not reach a half-destroyed window.
    dbSQLite.AfterConnect = nullptr;
    dbSQLite.AfterDisconnect = nullptr;
}

// Needs the controls from buildControls, since they are the senders here. The set-up calls at the
// end create their own actions; setUpOwnCurrencies also calls offerConversion, which finds no open
// database yet and leaves the conversion disabled.
void TfrmMain::connectHandlers()
{
    connect(btnExit, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnExitClick(); }));
    connect(btnOpen, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnOpenClick(btnOpen); }));
    connect(btnPrint, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnPrintClick(); }));
    connect(btnExport, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnExportClick(); }));
    connect(btnAbout, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnAboutClick(); }));
    connect(clbAccounts, &TCheckListBox::clickCheck, &m_handlerScope,
            Guarded([this] { clbAccountsClickCheck(); }));
    connect(btnUpdate, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnUpdateClick(); }));
    connect(btnNew, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnNewClick(); }));
    connect(clbTransactionTypes, &TCheckListBox::clickCheck, &m_handlerScope,
            Guarded([this] { clbTransactionTypesClickCheck(); }));
    connect(tviewCategories, &QTreeWidget::itemSelectionChanged, &m_handlerScope,
            Guarded([this] { tviewCategoriesChange(selectedCategory()); }));
    connect(btnClearFilter, &QToolButton::clicked, &m_handlerScope,
            Guarded([this] { btnClearFilterClick(); }));
    connect(pcReports, &QTabWidget::currentChanged, &m_handlerScope, Guarded([this] { pcReportsChange(); }));
    connect(Close1, &QAction::triggered, &m_handlerScope, Guarded([this] { Close1Click(); }));
    setUpOwnCurrencies();
    setUpIncludeUnreconciled();
    setUpMoreFilters();
    setUpRunningBalance();
}

// A file named at the start wins over the remembered one; with neither, the window stays without a
// database.
void TfrmMain::FormCreate(const std::string& startFile)
{
    const QDate today = QDate::currentDate();
    dtpFromDate->setDate(today);
    dtpToDate->setDate(today);
    // The remembered period applies also when no file opens; an opened file applies it itself.
    restorePeriod();
    if (!startFile.empty())
        openDatabase(startFile);
    else if (QFileInfo::exists(QString::fromStdString(m_settingsPath))) {
        // The path has to be set first, because btnOpenClick with a null Sender skips the dialog
        // and opens whatever path the connection holds.
        setDatabasePath(ReadSettingsFile(m_settingsPath));
        btnOpenClick(nullptr);
    }
}

void TfrmMain::btnOpenClick(QObject* Sender)
{
    if (Sender) {
        dlgOpenDB.folder = databaseFolder();
        if (const std::optional<FileChoice> choice = dialogs().openFile(dlgOpenDB)) {
            dlgOpenDB.fileName = choice->path;
            dlgOpenDB.filterIndex = choice->filterIndex;
            // The old file is closed before the path changes, so that its lists are emptied while
            // the connection still names it.
            dbSQLite.Close();
            setDatabasePath(choice->path);
        }
    }
    // A failure is shown here and not passed on, so control still reaches the test below, which
    // asks for both an open connection and a finished load.
    try {
        dbSQLite.Open();
    } catch (const EDatabaseError& error) {
        dialogs().message(MessageKind::Error, openFailureText(error));
    } catch (...) {
        dialogs().message(MessageKind::Error, CannotOpenText);
    }
    // A file whose load step failed is not remembered, so the next start does not fail again.
    if (dbSQLite.IsOpen() && m_loaded) {
        // FormCreate reads this path back at the next start. The recent files get the absolute
        // form, which does not depend on the folder the program was started in.
        WriteSettingsFile(m_settingsPath, dbSQLite.path());
        m_memory.addRecentFile(QFileInfo(QString::fromStdString(dbSQLite.path())).absoluteFilePath());
    }
}

// Walks the accounts with qryInfo and reads currencies with qryCurrencies, so that the inner read
// does not disturb the outer walk. Five accounts in two currencies cost two currency reads.
std::vector<TfrmMain::ListedAccount> TfrmMain::listAccounts()
{
    std::vector<ListedAccount> accounts;
    // Accounts share a few currencies: each is read once, not once per account.
    std::unordered_map<std::int64_t, CurrencyRow> currencies;
    // An exception during an earlier walk skips the Close at its end, so the query may still be
    // open here.
    qryInfo.Close();
    qryInfo.setSql(schema::OpenAccountsSql);
    qryInfo.Open();
    for (qryInfo.First(); !qryInfo.Eof(); qryInfo.Next()) {
        std::unique_ptr<TQVRAccount> account = AccountFromRow(qryInfo);
        auto currency = currencies.find(account->CurrencyId);
        if (currency == currencies.end())
            currency =
                currencies.emplace(account->CurrencyId, ReadCurrencyRow(qryCurrencies, account->CurrencyId))
                    .first;
        // The account is moved, but its currency is copied, as the map's entry may serve later
        // accounts too.
        accounts.push_back({std::move(account), currency->second});
    }
    qryInfo.Close();
    return accounts;
}

// Relies on listAccounts having closed qryInfo, which both share. The pairs keep the query's
// order, and a repeated name is kept twice; the caller goes through them all, so the last one
// shows.
std::vector<std::pair<std::string, QString>> TfrmMain::listInfo()
{
    namespace col = schema::col;

    std::vector<std::pair<std::string, QString>> info;
    qryInfo.setSql(schema::InfoSql);
    qryInfo.Open();
    for (qryInfo.First(); !qryInfo.Eof(); qryInfo.Next())
        info.emplace_back(qryInfo.FieldText(col::InfoName), ToQString(qryInfo.FieldText(col::InfoValue)));
    qryInfo.Close();
    return info;
}

void TfrmMain::dbSQLiteAfterConnect()
{
    // Stays false until the steps below have run, so a throw on the way leaves the file
    // unremembered.
    m_loaded = false;
    // The lists show one state of the file. Listing the transaction types scans
    // every transaction, so it runs on a connection of its own meanwhile.
    std::vector<ListedAccount> accounts;
    std::vector<std::pair<std::string, QString>> info;
    std::shared_ptr<RowSet> types;
    std::exception_ptr failure;
    try {
        // The function fills the outer variables directly: if listInfo throws, the accounts read
        // before it are kept, and if listAccounts throws, the list stays empty.
        types = ReadAlongside(dbSQLite, {ReadPart{schema::TransactionTypesSql, {}}}, [&] {
            accounts = listAccounts();
            info = listInfo();
        });
    } catch (...) {
        failure = std::current_exception();
    }

    // The accounts come first: a failure of what follows leaves them listed.
    const bool severalCurrencies =
        std::any_of(accounts.begin(), accounts.end(), [&](const ListedAccount& listed) {
            // Currency ids 1, 1, 2 give true and 1, 1, 1 false. An empty list never gets here, so
            // front() is not called on it.
            return listed.account->CurrencyId != accounts.front().account->CurrencyId;
        });
    for (auto& [account, marks] : accounts) {
        UseAccountCurrency(*account, marks);
        clbAccounts->addEntry(
            QString::fromStdString(account->AccountName), true,
            severalCurrencies ? ToQString(AccountWithCurrency(account->AccountName, marks.code, marks.name))
                              : QString());
        // Moved only after the entry has taken its name, and in the same order as the entries,
        // which keeps row and index equal.
        m_accounts.push_back(std::move(account));
    }
    // Nothing below may run after a failure, as types can still be null.
    if (failure)
        std::rethrow_exception(failure);

    clbTransactionTypes->clear();
    for (std::size_t row = 0; row < types->rowCount(); ++row)
        clbTransactionTypes->addEntry(ToQString(types->text(row, 0)), true);

    // Names other than these three are passed over, and one that is absent leaves its text as it
    // was.
    for (const auto& [name, value] : info) {
        if (name == schema::info::CreateDate)
            sbarMain->setPanelText(1, QString::fromLatin1(panel::CreatedPrefix) + value);
        else if (name == schema::info::UserName)
            lblDBName->setText(value);
        else if (name == schema::info::ModifiedDate)
            sbarMain->setPanelText(2, QString::fromLatin1(panel::ModifiedPrefix) + value);
    }

    setWindowTitle(QString::fromUtf8(ApplicationTitle) + QStringLiteral(" - ") +
                   QString::fromStdString(fileNamePart(dbSQLite.path())));
    sbarMain->setPanelText(0, QString::fromLatin1(panel::Ready));
    restoreIncludeUnreconciled();
    offerConversion();
    // A throw in the steps after this one no longer unmarks the file as loaded.
    m_loaded = true;
    nameTabFiles();
    // The dates of the previous file mean nothing for this one.
    restorePeriod();
    // Told once per opening; the reports are made as usual.
    if (const std::string& notice = dbSQLite.file()->notice(); !notice.empty())
        dialogs().message(MessageKind::Information, notice);
}

// Undoes what dbSQLiteAfterConnect showed. The report tabs are not touched here.
void TfrmMain::dbSQLiteAfterDisconnect()
{
    m_loaded = false;
    clbAccounts->clear();
    m_accounts.clear();
    clbTransactionTypes->clear();
    lblDBName->setText(QString::fromLatin1(DatabaseNameText));
    sbarMain->setPanelText(0, QString::fromLatin1(panel::NoDatabase));
    sbarMain->setPanelText(1, QString::fromLatin1(panel::ClosedCreated));
    sbarMain->setPanelText(2, QString::fromLatin1(panel::ClosedModified));
    sbarMain->setPanelText(3, QString::fromLatin1(panel::ClosedFilter));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    offerConversion();
}

// New and Update need at least one checked account; an empty list disables both.
void TfrmMain::clbAccountsClickCheck()
{
    bool anyChecked = false;
    for (int row = 0; row < clbAccounts->count() && !anyChecked; ++row)
        anyChecked = clbAccounts->isChecked(row);
    btnNew->setEnabled(anyChecked);
    btnUpdate->setEnabled(anyChecked);
}

// Goes through closeEvent, so the button asks the same question as closing the window.
void TfrmMain::btnExitClick()
{
    close();
}

void TfrmMain::setPrintForm(TfrmPrint* print)
{
    // Held in a QPointer, which turns null by itself when the form is destroyed.
    m_print = print;
}

void TfrmMain::btnAboutClick()
{
    if (m_about)
        m_about->exec();
}

// Any answer but Yes keeps the window and the database open. On Yes the database closes at once,
// while the controls its disconnect event writes to still exist.
void TfrmMain::FormCloseQuery(bool& CanClose)
{
    CanClose = dialogs().message(MessageKind::Confirm, "Are you sure you want to exit?") == Answer::Yes;
    if (CanClose)
        dbSQLite.Close();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    bool canClose = false;
    FormCloseQuery(canClose);
    if (canClose) {
        // Stored only when the window really closes; a refused close leaves the remembered
        // geometry unchanged.
        m_memory.setGeometry(saveGeometry());
        event->accept();
    } else
        event->ignore();
}

} // namespace quillet
