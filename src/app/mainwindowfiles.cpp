// Files around the main window: recent files, a file given on the command line
// or dropped on the window, where the save dialogs start, and the PDF command.
#include "app/mainwindow.h"

#include "analysis/balancespanel.h"
#include "analysis/budgetpanel.h"
#include "analysis/overtimepanel.h"
#include "analysis/reportviews.h"
#include "analysis/summarypanel.h"
#include "app/checklistbox.h"
#include "app/lastresort.h"
#include "app/reporttabs.h"
#include "app/statusbar.h"
#include "output/pdfexport.h"
#include "output/print.h"
#include "output/printtemplate.h"
#include "output/savefile.h"
#include "report/entities.h"
#include "reportview/qvreport.h"
#include "text/moneytext.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace quillet {

namespace {

// Brings files into the main window and sends them out. A path from the recent-files menu, a drop
// or a caller goes to openDatabase, or to openSavedReport for a dropped .qvr file. Saving goes the
// other way: a dialog starts in exportFolder, savedOrExplained runs the write, then rememberExport
// and showSaved record and announce the result. Those two steps belong after a successful write
// only, because the remembered folder decides where the next dialog opens.
QString LocalFileOf(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

// An empty path must stay empty: QFileInfo would turn it into the working directory, and
// exportFolder would then offer that as the database's folder.
std::string FolderOf(const std::string& path)
{
    return path.empty() ? std::string()
                        : QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

} // namespace

// The old database is closed while dbSQLite still has its own path; only then is the path replaced
// and the Open button's handler run, with null as the sender.
void TfrmMain::openDatabase(const std::string& path)
{
    dlgOpenDB.fileName = path;
    dbSQLite.Close();
    setDatabasePath(path);
    btnOpenClick(nullptr);
}

// Built from nothing on each call, so the list matches m_memory. The disabled entry only tells
// that the list is empty.
void TfrmMain::fillRecentFiles()
{
    mnuRecentFiles->clear();
    const QStringList files = m_memory.recentFiles();
    if (files.isEmpty())
        mnuRecentFiles->addAction(QStringLiteral("No recent files"))->setEnabled(false);
    for (const QString& file : files) {
        QAction* action = mnuRecentFiles->addAction(QDir::toNativeSeparators(file));
        // The lambda keeps its own copy of the path, as the loop variable is gone when the entry
        // is clicked. Failures are caught here because an exception must not travel through Qt's
        // event loop.
        connect(action, &QAction::triggered, this, [this, file] {
            try {
                openDatabase(file.toStdString());
            } catch (const std::exception& failure) {
                ShowUnhandled(failure);
            }
        });
    }
    addSavedReportsToMenu(*mnuRecentFiles);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFileOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const QString file = LocalFileOf(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    try {
        // The ending alone decides, in any letter case: Year.QVR opens as a saved report, Year.db
        // as a database.
        if (file.endsWith(QLatin1String(".qvr"), Qt::CaseInsensitive))
            openSavedReport(file.toStdString());
        else
            openDatabase(file.toStdString());
    } catch (const std::exception& failure) {
        ShowUnhandled(failure);
    }
}

std::string TfrmMain::databaseFolder() const
{
    return FolderOf(dbSQLite.path());
}

std::string TfrmMain::exportFolder() const
{
    const QString remembered = m_memory.exportFolder();
    return remembered.isEmpty() ? databaseFolder() : remembered.toStdString();
}

// The connection and m_protection must name the same file, so a change of path goes through here.
void TfrmMain::setDatabasePath(const std::string& path)
{
    dbSQLite.setPath(path);
    m_protection.setDatabase(path);
}

// Only ESaveRefused becomes a message and false; any other exception passes on to the caller.
bool TfrmMain::savedOrExplained(const std::function<bool()>& save)
{
    try {
        return save();
    } catch (const ESaveRefused& refusal) {
        dialogs().message(MessageKind::Error, refusal.what());
        return false;
    }
}

void TfrmMain::rememberExport(const std::string& path)
{
    m_memory.setExportFolder(QString::fromStdString(FolderOf(path)));
}

void TfrmMain::showSaved(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    // The message is rich text, so the file name is escaped: a name such as A&B.pdf would
    // otherwise be read as markup.
    sbarMain->setMessage(QStringLiteral("Saved %1 &nbsp;<a href=\"%2\">Open folder</a>")
                             .arg(file.fileName().toHtmlEscaped(),
                                  QUrl::fromLocalFile(file.absolutePath()).toString(QUrl::FullyEncoded)));
}

void TfrmMain::connectViewSaves(const ReportViews& tab)
{
    const auto saved = [this](const QString& path) {
        rememberExport(path.toStdString());
        showSaved(path.toStdString());
    };
    connect(&tab, &ReportViews::fileSaved, &m_handlerScope, saved);
}

std::string TfrmMain::pagesFootnote(const TQVReport& report)
{
    return ReportFootnote(report.data(), FootnoteOrder::Named);
}

// A visible analysis panel saves itself, and the first one found ends the command. Only when none
// is shown are the report's own pages written.
void TfrmMain::btnPdfClick()
{
    if (SummaryPanel* summary = shownSummary()) {
        summary->savePdf();
        return;
    }
    if (OverTimePanel* grid = shownOverTime()) {
        grid->savePdf();
        return;
    }
    if (BudgetPanel* budget = shownBudget()) {
        budget->savePdf();
        return;
    }
    if (BalancesPanel* balances = shownBalances()) {
        balances->savePdf();
        return;
    }
    const TQVReport* report = activeReport();
    if (!report || !m_print)
        return;
    // The file's pages are those of the result the choice was made on.
    const std::shared_ptr<const ReportResult> result = report->result();
    dlgPdf.folder = exportFolder();
    dlgPdf.fileName = report->suggestedFileName(report->narrowingText().toStdString(), "pdf");
    const std::optional<FileChoice> choice = dialogs().saveFile(dlgPdf);
    if (!choice)
        return;
    // Reached only when the dialog was not cancelled, so a cancelled save keeps the earlier filter
    // choice.
    dlgPdf.filterIndex = choice->filterIndex;
    const std::string footnote = pagesFootnote(*report);
    m_print->setCurrencies(result);
    m_print->setAddedColumn(result);
    m_print->Prepare(report->shownRows(), result->total(), result->startDate(), result->endDate(), footnote);
    const bool saved = savedOrExplained([&] {
        return WritePdf(*m_print, choice->path,
                        {ReportTitleOfRange(result->startDate(), result->endDate()),
                         m_print->texts().title + "; " + footnote}) > 0;
    });
    if (saved) {
        rememberExport(choice->path);
        showSaved(choice->path);
    }
}

} // namespace quillet
