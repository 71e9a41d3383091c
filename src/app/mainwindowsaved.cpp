// Saved reports: what defines the active report kept in a .qvr file, and a
// report made again from one against the open database.
#include "app/mainwindow.h"

#include "analysis/reportviews.h"
#include "app/checklistbox.h"
#include "app/dateedit.h"
#include "app/guardedslot.h"
#include "app/reporttabs.h"
#include "output/savedreportfile.h"
#include "report/applysavedreport.h"
#include "report/entities.h"
#include "report/savedreportnames.h"
#include "reportview/qvreport.h"
#include "text/utf8.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace quillet {

namespace {

// Writes what defines the active report to a .qvr file and makes a report again from such a file.
// On saving, savedReportOf collects the accounts, dates or period, filters, order and view state.
// Opening works through the window's own controls: the saved choices are put into the left panel,
// search box and options, btnNewClick makes the report from them, and the filters and view state
// are applied to the new tab. Names the open database lacks are collected as notes on the way and
// told to the user.
std::string Joined(const std::vector<std::string>& texts, const char* mark)
{
    // The mark goes between texts, not before the first: a and b with a space give "a b", and an
    // empty list gives an empty text.
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : mark) + text;
    return joined;
}

} // namespace

// The two actions are kept in fields because fillReportMenu shows the same ones in the Report
// menu. PopupMenu1 owns them, so clearing that other menu does not delete them.
void TfrmMain::buildSavedReportCommands()
{
    dlgSavedReport.title = "Saved report";
    dlgSavedReport.filters = {{"Saved reports (*.qvr)", "*.qvr"}, {"All files (*.*)", "*.*"}};
    dlgSavedReport.defaultSuffix = "qvr";
    PopupMenu1->addSeparator();
    actSaveReport = PopupMenu1->addAction(QStringLiteral("&Save report as..."));
    actSaveReport->setObjectName(QStringLiteral("SaveReport1"));
    actSaveReport->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actOpenReport = PopupMenu1->addAction(QStringLiteral("&Open report..."));
    actOpenReport->setObjectName(QStringLiteral("OpenReport1"));
    actOpenReport->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(actSaveReport, &QAction::triggered, &m_handlerScope, Guarded([this] { saveReportAs(); }));
    connect(actOpenReport, &QAction::triggered, &m_handlerScope, Guarded([this] { openReportClick(); }));
    // The keys work wherever the keyboard is in the window.
    addActions({actSaveReport, actOpenReport});
}

// fillRecentFiles calls this after clearing its menu, so the entry is a new action each time. It
// has no shortcut of its own; Ctrl+Shift+O stays with actOpenReport, as two actions with the same
// keys would make them ambiguous.
void TfrmMain::addSavedReportsToMenu(QMenu& menu)
{
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("Open report...")), &QAction::triggered, &m_handlerScope,
            Guarded([this] { openReportClick(); }));
    addRecentReports(menu);
}

// Each entry holds its own copy of the path for the later click. With no recent reports, nothing
// is added.
void TfrmMain::addRecentReports(QMenu& menu)
{
    for (const QString& file : m_memory.recentReports())
        connect(menu.addAction(QDir::toNativeSeparators(file)), &QAction::triggered, &m_handlerScope,
                Guarded([this, file] { openSavedReport(file.toStdString()); }));
}

// Reads the dates from the report's result, not from the pickers, which may have been changed
// since the report was made.
SavedReport TfrmMain::savedReportOf(const TQVReport& report) const
{
    SavedReport saved;
    const ReportResult& result = *report.result();
    const DateRange range{ToQDate(result.startDate()), ToQDate(result.endDate())};
    // A period chosen for these very dates is kept as the rule, to move with the day.
    const int period = cbPeriod->currentIndex();
    // Either the period or the dates are stored, not both. If the report covers January and the
    // pickers have since moved to February, the chosen period no longer describes the report, and
    // January's dates are kept.
    if (period >= 0 && range == DateRange{dtpFromDate->date(), dtpToDate->date()})
        saved.period = PeriodChoices[static_cast<std::size_t>(period)].period;
    else
        saved.dates = range;
    for (int i = 0; i < report.data().accounts().count(); ++i)
        if (const TQVRAccount* account = report.data().accounts().GetAccount(i); account->Selected)
            saved.accounts.push_back(account->AccountName);
    saved.filter = report.data().filterChoice();
    saved.search = report.searchText();
    saved.includeUnreconciled = report.data().includeUnreconciled();
    saved.convert = report.data().convert();
    saved.more = report.data().moreFilters();
    saved.order = report.order();
    // A report whose parent is not a ReportViews has no view state to store, and those fields keep
    // their defaults.
    if (const auto* views = qobject_cast<const ReportViews*>(report.parentWidget()))
        SaveViewState(views->state(), saved);
    return saved;
}

void TfrmMain::saveReportAs()
{
    const TQVReport* report = activeReport();
    if (!report)
        return;
    dlgSavedReport.folder = exportFolder();
    dlgSavedReport.fileName = report->suggestedFileName({}, "qvr");
    const std::optional<FileChoice> choice = dialogs().saveFile(dlgSavedReport);
    if (!choice)
        return;
    // The chosen path becomes the dialog's file name, which openReportClick then finds in the same
    // dialog settings.
    dlgSavedReport.fileName = choice->path;
    const SavedReport saved = savedReportOf(*report);
    // WriteSavedReport reports a refusal by throwing, so reaching the next statement counts as
    // success. The file joins the recent reports only then.
    if (savedOrExplained([&] {
            WriteSavedReport(choice->path, saved);
            return true;
        })) {
        m_memory.addRecentReport(QFileInfo(QString::fromStdString(choice->path)).absoluteFilePath());
        showSaved(choice->path);
    }
}

void TfrmMain::openReportClick()
{
    dlgSavedReport.folder = exportFolder();
    if (const std::optional<FileChoice> choice = dialogs().openFile(dlgSavedReport))
        openSavedReport(choice->path);
}

// The order matters: the file is read before any control changes, the controls are set before
// btnNewClick reads them, and what belongs to the tab is applied once the tab exists.
void TfrmMain::openSavedReport(const std::string& path)
{
    if (!dbSQLite.IsOpen()) {
        dialogs().message(MessageKind::Error, "Open a database before a saved report.");
        return;
    }
    SavedReport saved;
    try {
        // The file is read whole into saved first, so one that cannot be read leaves the window
        // and the recent reports as they were.
        saved = ReadSavedReport(path);
    } catch (const std::exception& failure) {
        dialogs().message(MessageKind::Error,
                          "Cannot open the saved report " + path + "." + MessageLineBreak + failure.what());
        return;
    }
    // Stored as an absolute path, so the entry still works when the working directory is another
    // one.
    m_memory.addRecentReport(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    // Names the database lacks are told, and the report is made of the rest.
    const SavedAccounts accounts = ChooseSavedAccounts(saved.accounts, clbAccounts->entryTexts());
    std::vector<std::string> notes;
    if (!accounts.unknown.empty())
        notes.push_back(UnlistedText("open account", accounts.unknown));
    if (const std::vector<std::string> missing =
            UnlistedNames(saved.filter.types, clbTransactionTypes->entryTexts(), SameCode);
        !missing.empty())
        notes.push_back(UnlistedText("transaction type", missing));
    // accounts.chosen has one flag for each row of the list, in the list's order. Rows are
    // unticked as well as ticked, so no earlier choice is left over.
    for (int row = 0; row < clbAccounts->count(); ++row)
        clbAccounts->setChecked(row, accounts.chosen[static_cast<std::size_t>(row)]);
    clbAccountsClickCheck();
    // Without a single matching account there is nothing to report on. The ticks have already
    // changed by now, but the dates, search and options have not.
    if (!accounts.any()) {
        dialogs().message(MessageKind::Error, "The saved report's accounts are not in this database." +
                                                  std::string(MessageLineBreak) + Joined(notes, " "));
        return;
    }
    if (saved.period) {
        // The position found in PeriodChoices serves as the combo box index, because
        // buildLeftPanel adds the items in that order. cbPeriodChange then works the dates out
        // anew, so a saved period gives today's dates, not those of the day it was saved.
        const auto period =
            std::find_if(PeriodChoices.begin(), PeriodChoices.end(),
                         [&](const PeriodChoice& choice) { return choice.period == *saved.period; });
        cbPeriod->setCurrentIndex(static_cast<int>(period - PeriodChoices.begin()));
        cbPeriodChange();
    } else if (saved.dates) {
        setDates(saved.dates->from, saved.dates->to);
        cbPeriod->setCurrentIndex(-1);
    }
    edtSearch->setText(ToQString(saved.search));
    if (saved.includeUnreconciled != actIncludeUnreconciled->isChecked()) {
        // Only the new tab counts its rows the saved way; the open ones stay as they are.
        const QSignalBlocker programChange(actIncludeUnreconciled);
        actIncludeUnreconciled->setChecked(saved.includeUnreconciled);
        // With the action's signals blocked, no connected handler runs, so the choice for this
        // database is stored here.
        m_memory.setIncludesUnreconciled(ToQString(dbSQLite.path()), saved.includeUnreconciled);
    }
    // The new tab converts as saved where the file can; the choice follows.
    if (saved.convert != actConvertToBase->isChecked() && actConvertToBase->isEnabled())
        actConvertToBase->setChecked(saved.convert);
    btnNewClick();
    TQVReport* report = activeReport();
    if (!report)
        return;
    // The tab is named after the saved report, and keeps that name when updated.
    pcReports->setTabText(pcReports->currentIndex(),
                          QFileInfo(QString::fromStdString(path)).completeBaseName());
    pcReports->currentWidget()->setProperty(SavedReportNameProperty, true);
    ApplySavedReport(report->data(), saved);
    pcReportsChange();
    if (QTreeWidgetItem* node = categoryNodeOf(report->data().filterChoice())) {
        // Signals are held back so that highlighting the node does not set the filter again from
        // the panel; the report already has the saved one.
        const QSignalBlocker quiet(tviewCategories);
        node->setSelected(true);
    }
    if (auto* views = qobject_cast<ReportViews*>(pcReports->currentWidget()))
        views->setState(SavedViewState(saved, notes));
    // The names left out are told in one message at the end, when the report made from the rest is
    // already there.
    if (!notes.empty())
        dialogs().message(MessageKind::Information, Joined(notes, " "));
}

} // namespace quillet
