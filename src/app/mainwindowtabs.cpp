// The report tabs: New, Update, Close, the left panel following the active
// tab, and the Export and Print commands on the active report.
#include "app/mainwindow.h"

#include "analysis/balancespanel.h"
#include "analysis/budgetpanel.h"
#include "analysis/overtimepanel.h"
#include "analysis/reportviews.h"
#include "analysis/summarypanel.h"
#include "app/checklistbox.h"
#include "app/dateedit.h"
#include "app/guardedslot.h"
#include "app/reporttabs.h"
#include "app/statusbar.h"
#include "db/freedmemory.h"
#include "output/exportfiletypes.h"
#include "output/print.h"
#include "output/reportcsv.h"
#include "output/savefile.h"
#include "reportview/counttext.h"
#include "reportview/qvreport.h"
#include "reportview/workwait.h"
#include "spreadsheet/workbookexport.h"
#include "text/utf8.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

namespace quillet {

namespace {

constexpr const char* RunFailedText = "Failed  to run a report.";

// The report's account for an account entry, found by the entry's text; null
// when the report does not know it (it was made on another database).
TQVRAccount* AccountOfEntry(const TQVReport& report, const TCheckListBox& accounts, int row)
{
    return report.data().accounts().FindAccount(accounts.entryText(row));
}

} // namespace

// Null when there is no tab, and also for a tab without a report, such as one left by a failure in
// btnNewClick.
TQVReport* TfrmMain::activeReport() const
{
    const QWidget* tab = pcReports->currentWidget();
    return tab ? ReportOfTab(*tab) : nullptr;
}

// Copies the ticks into the report, so each tab keeps its own choice of accounts; pcReportsChange
// copies them back. An account of the report with no entry in the list keeps its earlier state.
void TfrmMain::selectAccounts(TQVReport& report) const
{
    for (int row = 0; row < clbAccounts->count(); ++row)
        if (TQVRAccount* account = AccountOfEntry(report, *clbAccounts, row))
            account->Selected = clbAccounts->isChecked(row);
}

bool TfrmMain::runReport(TQVReport& report)
{
    return runReport(report, ToDateValue(dtpFromDate->date()), ToDateValue(dtpToDate->date()));
}

// Returns false when the report is gone, and the caller must then not touch it or its tab. A
// failed run that was told to the user still returns true, since the report is there to be shown.
// Events are handled during the run, so Close1Click can arrive in the middle of it.
bool TfrmMain::runReport(TQVReport& report, DateValue from, DateValue to)
{
    // Turns null if the report is deleted during the run or while the error dialog is open.
    const QPointer<TQVReport> kept(&report);
    {
        // The window keeps painting while the rows are read, so this shows until they are in.
        sbarMain->setMessage(ReadingText(0, 0, locale()));
        // The message is cleared on leaving this block, by success or failure, and so before
        // offerUnreconciled puts its own message there.
        const QScopeGuard cleared([this] { sbarMain->setMessage({}); });
        try {
            report.RunReport(from, to);
            // Run from the keyboard with the search field still focused: a search may follow at once.
            if (edtSearch->hasFocus())
                report.prepareSearch();
        } catch (const std::exception& failure) {
            dialogs().message(MessageKind::Error,
                              std::string(RunFailedText) + MessageLineBreak + failure.what());
        }
    }
    // Close1Click asked for this tab while its report was running. RunReport has returned by now,
    // so the report can be deleted. Testing kept first matters: a deleted report and no request
    // are both null and would compare equal.
    if (kept && m_closeAfterRun == kept) {
        m_closeAfterRun = nullptr;
        // The tab is looked up by its report, as another may be current by now. The loop ends at
        // once because closing shifts the indexes.
        for (int index = 0; index < pcReports->count(); ++index)
            if (ReportOfTab(*pcReports->widget(index)) == &report) {
                closeTab(*pcReports->widget(index));
                break;
            }
        return false;
    }
    // Closed while the failure was told.
    if (!kept)
        return false;
    hintEmptyReport(report);
    offerUnreconciled(report);
    return true;
}

// Builds the filter panel's text from the parts that apply: the filter, then the search, the
// narrowing, and the file name when the report was made on a database other than the open one.
// With the search "rent", the filter is followed by "  Search: rent".
void TfrmMain::showFilter(const TQVReport& report)
{
    QString text = QString::fromLatin1(panel::FilterPrefix) + ToQString(report.data().filterDescription());
    if (!report.searchText().empty())
        text += QStringLiteral("  Search: ") + ToQString(report.searchText());
    if (!report.narrowingText().isEmpty())
        text += QStringLiteral("  Showing: ") + report.narrowingText();
    if (report.databasePath() != dbSQLite.path())
        text +=
            QStringLiteral("  from ") + QFileInfo(QString::fromStdString(report.databasePath())).fileName();
    sbarMain->setPanelText(3, text);
}

// Builds the tab, gives the new report its options, search and accounts, and only then runs it.
// The tab is brought forward after the run, though QTabWidget makes a first tab current as soon as
// it is added.
void TfrmMain::btnNewClick()
{
    if (!datesTaken())
        return;
    auto* tab = new ReportViews;
    {
        // Only the user's choice of tab runs pcReportsChange by itself.
        const QSignalBlocker programChange(pcReports);
        // The tab widget takes ownership of the page here.
        pcReports->addTab(tab,
                          ReportTabCaption(ToDateValue(dtpFromDate->date()), ToDateValue(dtpToDate->date())));
    }
    showNoReportHint();
    // A failure here leaves the tab in place, empty.
    auto* report = new TQVReport(tab, dbSQLite);
    report->setObjectName(QLatin1String(ReportName));
    tab->layOut(*report);
    report->show();
    // The new report starts from the menu's present choices, set before the run so that the rows
    // are read by them.
    report->data().setOwnCurrencies(actOwnCurrencies->isChecked());
    report->data().setConvert(actConvertToBase->isChecked());
    report->data().setIncludeUnreconciled(actIncludeUnreconciled->isChecked());
    connect(report, &TQVReport::columnClicked, &m_handlerScope,
            Guarded<int>([report](int column) { report->sortBy(column); }));
    connectReport(*report);
    connectViewSaves(*tab);
    // Only the active report may write to the filter panel.
    connect(report, &TQVReport::narrowingChanged, &m_handlerScope, [this, report] {
        if (report == activeReport())
            showFilter(*report);
    });
    // The text in the search field carries over to the new report.
    report->setSearch(edtSearch->text().toStdString());
    selectAccounts(*report);
    // After false, tab and report may both be deleted, so neither is used again.
    if (!runReport(*report))
        return;
    {
        const QSignalBlocker programChange(pcReports);
        // The signal is blocked so that pcReportsChange runs once, by the call below, whether or
        // not the tab was already current.
        pcReports->setCurrentWidget(tab);
    }
    pcReportsChange();
}

// Reruns the active report with the accounts and dates now in the left panel; its search stays.
void TfrmMain::btnUpdateClick()
{
    TQVReport* report = activeReport();
    if (!report || !datesTaken())
        return;
    selectAccounts(*report);
    // Taken before the run because the window handles events meanwhile and the fields may change.
    // The caption is renewed only if the result really holds these dates, which a failed run need
    // not.
    const DateValue from = ToDateValue(dtpFromDate->date());
    const DateValue to = ToDateValue(dtpToDate->date());
    if (!runReport(*report))
        return;
    // The caption names the range the report now holds, unless it names the saved report it came from.
    if (report->result()->startDate() == from && report->result()->endDate() == to &&
        !pcReports->currentWidget()->property(SavedReportNameProperty).toBool())
        pcReports->setTabText(pcReports->currentIndex(), ReportTabCaption(from, to));
    pcReportsChange();
}

void TfrmMain::Close1Click()
{
    QWidget* tab = pcReports->currentWidget();
    if (!tab)
        return;
    // A report reading its rows is below this on the stack: its run is stopped,
    // and the tab goes once the run has returned.
    if (TQVReport* report = ReportOfTab(*tab); report && report->isRunning()) {
        // Noted before the stop is asked for, so that runReport finds it when the run returns and
        // closes the tab there.
        m_closeAfterRun = report;
        report->stopRun();
        return;
    }
    closeTab(*tab);
}

// Deletes the tab with all it holds, so the caller's reference is dead afterwards. A report still
// running must not come here; Close1Click holds it back.
void TfrmMain::closeTab(QWidget& tab)
{
    {
        const QSignalBlocker programChange(pcReports);
        // Both are read before the delete, which removes the page and moves the later ones down.
        // Closing active tab 1 of 0 to 2 leaves the old tab 2 at index 1, and it becomes current.
        // Closing active tab 2 leaves two tabs, so index 2 is out of range and 0 is taken.
        const int index = pcReports->indexOf(&tab);
        const bool active = index == pcReports->currentIndex();
        delete &tab;
        GiveBackFreedMemory();
        // The tab to the right takes the closed one's place; after the last, the first.
        if (active && pcReports->count() > 0)
            pcReports->setCurrentIndex(index < pcReports->count() ? index : 0);
    }
    showNoReportHint();
    pcReportsChange();
}

// Captions made from dates alone can be the same for reports of different files, so the tooltip
// gives the path.
void TfrmMain::nameTabFiles()
{
    for (int index = 0; index < pcReports->count(); ++index)
        if (const TQVReport* report = ReportOfTab(*pcReports->widget(index)))
            pcReports->setTabToolTip(
                index, QStringLiteral("From ") +
                           QDir::toNativeSeparators(QString::fromStdString(report->databasePath())));
}

// Makes the left panel, search field and filter text follow the active report. It must be called
// by hand after a tab change made with signals blocked.
void TfrmMain::pcReportsChange()
{
    nameTabFiles();
    TQVReport* report = activeReport();
    if (!report)
        return;
    // Entries the report does not know keep the tick they have.
    for (int row = 0; row < clbAccounts->count(); ++row)
        if (const TQVRAccount* account = AccountOfEntry(*report, *clbAccounts, row))
            clbAccounts->setChecked(row, account->Selected);
    // A type counts as chosen when its name occurs anywhere in the filter text.
    const std::string& filter = report->Filter();
    for (int row = 0; row < clbTransactionTypes->count(); ++row) {
        const std::string type = clbTransactionTypes->entryText(row);
        // An empty name would be found in every text, so it is ruled out first. A name that is
        // part of a longer one in the filter is ticked too.
        clbTransactionTypes->setChecked(row, !type.empty() && filter.find(type) != std::string::npos);
    }
    FillCategoryTree();
    showReportView(*report);
    showFilter(*report);
    showMoreFilters();
}

// Asks for a file, then writes the active report as a workbook or as CSV. The chosen file type and
// option are kept in dlgExport even if saving fails, so the next dialog starts from them.
void TfrmMain::btnExportClick()
{
    const TQVReport* report = activeReport();
    if (!report)
        return;
    dlgExport.folder = exportFolder();
    dlgExport.fileName = report->suggestedFileName(report->narrowingText().toStdString(), "csv");
    const std::optional<FileChoice> choice = dialogs().saveFile(dlgExport);
    if (!choice)
        return;
    dlgExport.filterIndex = choice->filterIndex;
    dlgExport.optionChecked = choice->optionChecked;
    const ExportFileType type = ExportFileTypeOf(choice->filterIndex, choice->path, choice->optionChecked);
    const bool saved = savedOrExplained([&] {
        if (type == ExportFileType::Workbook) {
            WorkWait wait;
            // The grid, the budget or the balances shown go into the workbook beside the transactions.
            const OverTimePanel* grid = shownOverTime();
            const BudgetPanel* budget = shownBudget();
            const BalancesPanel* balances = shownBalances();
            // One extra sheet at most: the grid before the budget, the budget before the balances,
            // and null when none of them is shown.
            return SaveFile(choice->path, ReportWorkbookWriter(report->data(), wait,
                                                               grid       ? grid->sheet()
                                                               : budget   ? budget->sheet()
                                                               : balances ? balances->sheet()
                                                                          : nullptr));
        }
        // Every type but the workbook is written as CSV; the types differ here only in how
        // CsvAmountsOf has the amounts written.
        return SaveFile(choice->path, [&](QIODevice& file) {
            WriteReportCsv(report->table(), CsvAmountsOf(type), file);
            return true;
        });
    });
    if (saved) {
        rememberExport(choice->path);
        showSaved(choice->path);
    }
}

// Null when there is no tab, since qobject_cast passes null through, or when the tab is not a
// ReportViews. The three methods below work the same way.
SummaryPanel* TfrmMain::shownSummary() const
{
    const auto* tab = qobject_cast<const ReportViews*>(pcReports->currentWidget());
    return tab ? tab->shownSummary() : nullptr;
}

OverTimePanel* TfrmMain::shownOverTime() const
{
    const auto* tab = qobject_cast<const ReportViews*>(pcReports->currentWidget());
    return tab ? tab->shownOverTime() : nullptr;
}

BudgetPanel* TfrmMain::shownBudget() const
{
    const auto* tab = qobject_cast<const ReportViews*>(pcReports->currentWidget());
    return tab ? tab->shownBudget() : nullptr;
}

BalancesPanel* TfrmMain::shownBalances() const
{
    const auto* tab = qobject_cast<const ReportViews*>(pcReports->currentWidget());
    return tab ? tab->shownBalances() : nullptr;
}

// A panel shown in the tab is printed in place of the transactions; the first one found ends the
// command.
void TfrmMain::btnPrintClick()
{
    if (SummaryPanel* summary = shownSummary()) {
        summary->printSummary();
        return;
    }
    if (OverTimePanel* grid = shownOverTime()) {
        grid->printGrid();
        return;
    }
    if (BudgetPanel* budget = shownBudget()) {
        budget->printGrid();
        return;
    }
    if (BalancesPanel* balances = shownBalances()) {
        balances->printBalances();
        return;
    }
    const TQVReport* report = activeReport();
    if (!report || !m_print)
        return;
    // The shared pointer keeps this result alive until printing ends, even if the report takes a
    // new one meanwhile.
    const std::shared_ptr<const ReportResult> result = report->result();
    // m_print serves one report after another, so the currencies and the added column are set from
    // this result before each print.
    m_print->setCurrencies(result);
    m_print->setAddedColumn(result);
    m_print->Print(report->shownRows(), result->total(), result->startDate(), result->endDate(),
                   pagesFootnote(*report));
}

} // namespace quillet
