// Saved reports: what defines the active report kept in a .qvr file, and a
// report made again from one against the open database.
#include "app/mainwindow.h"

#include "analysis/budgetpanel.h"
#include "analysis/overtimepanel.h"
#include "analysis/summarycharts.h"
#include "analysis/summarypanel.h"
#include "app/checklistbox.h"
#include "app/dateedit.h"
#include "app/guardedslot.h"
#include "app/reporttabs.h"
#include "output/savedreportfile.h"
#include "report/entities.h"
#include "reportview/qvreport.h"
#include "summary/summarytree.h"
#include "text/shortlist.h"
#include "text/utf8.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace quillet {

namespace {

// The views of a report's tab, in the order its switch offers them, as the saved report names them.
constexpr SavedReport::View ViewsInTab[] = {SavedReport::View::Transactions, SavedReport::View::Summary,
                                            SavedReport::View::OverTime, SavedReport::View::Budget};

std::string Joined(const std::vector<std::string>& texts, const char* mark)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : mark) + text;
    return joined;
}

std::optional<ChartKind> ChartNamed(const std::string& name)
{
    for (const ChartKind kind : ChartKinds)
        if (ChartKindName(kind).toStdString() == name)
            return kind;
    return std::nullopt;
}

bool SameText(std::string_view first, std::string_view second)
{
    return first == second;
}

// The names that no entry of the list has, as 'same' compares them.
std::vector<std::string> Unlisted(const std::vector<std::string>& names, const TCheckListBox& list,
                                  bool (*same)(std::string_view, std::string_view))
{
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        bool listed = false;
        for (int row = 0; row < list.count() && !listed; ++row)
            listed = same(list.entryText(row), name);
        if (!listed)
            missing.push_back(name);
    }
    return missing;
}

} // namespace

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

void TfrmMain::addSavedReportsToMenu(QMenu& menu)
{
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("Open report...")), &QAction::triggered, &m_handlerScope,
            Guarded([this] { openReportClick(); }));
    addRecentReports(menu);
}

void TfrmMain::addRecentReports(QMenu& menu)
{
    for (const QString& file : m_memory.recentReports())
        connect(menu.addAction(QDir::toNativeSeparators(file)), &QAction::triggered, &m_handlerScope,
                Guarded([this, file] { openSavedReport(file.toStdString()); }));
}

SavedReport TfrmMain::savedReportOf(const TQVReport& report) const
{
    SavedReport saved;
    const ReportResult& result = *report.result();
    const DateRange range{ToQDate(result.startDate()), ToQDate(result.endDate())};
    // A period chosen for these very dates is kept as the rule, to move with the day.
    const int period = cbPeriod->currentIndex();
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
    const QWidget* tab = report.parentWidget();
    if (const auto* views = tab->findChild<QTabBar*>(QStringLiteral("reportViewSwitch")))
        if (views->currentIndex() >= 0 && views->currentIndex() < static_cast<int>(std::size(ViewsInTab)))
            saved.view = ViewsInTab[views->currentIndex()];
    if (const auto* summary = tab->findChild<SummaryPanel*>()) {
        saved.groupBy = GroupFieldName(summary->grouping().first);
        if (summary->grouping().second)
            saved.thenBy = GroupFieldName(*summary->grouping().second);
        saved.chart = ChartKindName(summary->chartKind()).toStdString();
    }
    if (const auto* overTime = tab->findChild<OverTimePanel*>()) {
        const OverTimeOptions options = overTime->options();
        saved.overTimeRows = OverTimeRowsName(options.rows);
        saved.overTimeColumns = OverTimePeriodName(options.period);
        saved.overTimeFigure = OverTimeFigureName(options.figure);
    }
    if (const auto* budget = tab->findChild<BudgetPanel*>())
        if (const std::optional<int> year = budget->year())
            saved.budget = BudgetYearName(*year);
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
    dlgSavedReport.fileName = choice->path;
    const SavedReport saved = savedReportOf(*report);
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

void TfrmMain::openSavedReport(const std::string& path)
{
    if (!dbSQLite.IsOpen()) {
        dialogs().message(MessageKind::Error, "Open a database before a saved report.");
        return;
    }
    SavedReport saved;
    try {
        saved = ReadSavedReport(path);
    } catch (const std::exception& failure) {
        dialogs().message(MessageKind::Error,
                          "Cannot open the saved report " + path + "." + MessageLineBreak + failure.what());
        return;
    }
    m_memory.addRecentReport(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    std::vector<std::string> notes;
    if (const std::vector<std::string> missing = Unlisted(saved.accounts, *clbAccounts, SameAccountName);
        !missing.empty())
        notes.push_back("The database has no open account " + ShortList(missing) + ".");
    if (const std::vector<std::string> missing = Unlisted(saved.filter.types, *clbTransactionTypes, SameText);
        !missing.empty())
        notes.push_back("The database has no transaction type " + ShortList(missing) + ".");

    bool anyAccount = false;
    for (int row = 0; row < clbAccounts->count(); ++row) {
        const std::string name = clbAccounts->entryText(row);
        const bool chosen =
            saved.accounts.empty() ||
            std::any_of(saved.accounts.begin(), saved.accounts.end(),
                        [&](const std::string& savedName) { return SameAccountName(savedName, name); });
        clbAccounts->setChecked(row, chosen);
        anyAccount = anyAccount || chosen;
    }
    clbAccountsClickCheck();
    if (!anyAccount) {
        dialogs().message(MessageKind::Error, "The saved report's accounts are not in this database." +
                                                  std::string(MessageLineBreak) + Joined(notes, " "));
        return;
    }
    if (saved.period) {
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
    if (!saved.filter.empty()) {
        TQVReport::FilterBatch batch(*report);
        report->data().SetFilterChoice(saved.filter);
        batch.apply();
    }
    report->data().setMoreFilters(saved.more);
    if (!saved.order.isNone()) {
        report->sortBy(saved.order.column);
        if (saved.order.descending)
            report->sortBy(saved.order.column);
    }
    pcReportsChange();
    if (QTreeWidgetItem* node = categoryNodeOf(report->data().filterChoice())) {
        const QSignalBlocker quiet(tviewCategories);
        node->setSelected(true);
    }
    QWidget* tab = pcReports->currentWidget();
    if (auto* summary = tab->findChild<SummaryPanel*>()) {
        const std::optional<GroupField> first = ChoosableGroupFieldNamed(saved.groupBy);
        const std::optional<GroupField> second = ChoosableGroupFieldNamed(saved.thenBy);
        const bool twice = first && first == second;
        if (twice)
            notes.push_back(GroupedTwiceText(*first) + "; the first choices are shown.");
        else if (first)
            summary->setGrouping({*first, second});
        if (const std::optional<ChartKind> chart = ChartNamed(saved.chart))
            summary->setChartKind(*chart);
        if ((!saved.groupBy.empty() && !first) || (!saved.thenBy.empty() && !second) ||
            (!saved.chart.empty() && !ChartNamed(saved.chart)))
            notes.push_back("The summary's grouping or chart is not known; the first choices are shown.");
    }
    if (auto* overTime = tab->findChild<OverTimePanel*>()) {
        const std::optional<OverTimeOptions> options =
            OverTimeOptionsNamed(saved.overTimeRows, saved.overTimeColumns, saved.overTimeFigure);
        if (options)
            overTime->setOptions(*options);
        else
            notes.push_back(
                "The over-time grid's rows, columns or figure are not known; the first choices are shown.");
    }
    if (auto* budget = tab->findChild<BudgetPanel*>())
        budget->setYearName(saved.budget);
    if (auto* views = tab->findChild<QTabBar*>(QStringLiteral("reportViewSwitch")))
        views->setCurrentIndex(static_cast<int>(
            std::find(std::begin(ViewsInTab), std::end(ViewsInTab), saved.view) - std::begin(ViewsInTab)));
    if (!notes.empty())
        dialogs().message(MessageKind::Information, Joined(notes, " "));
}

} // namespace quillet
