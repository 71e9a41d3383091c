// The everyday controls around the reports: keyboard shortcuts, the period
// chooser, the search field, and the dates, search and sort that follow the
// active report.
#include "app/mainwindow.h"

#include "app/dateedit.h"
#include "app/guardedslot.h"
#include "app/lastresort.h"
#include "app/reporttabs.h"
#include "app/statusbar.h"
#include "report/periods.h"
#include "reportview/counttext.h"
#include "reportview/qvreport.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace quillet {

namespace {

// Long enough to let a word be typed, short enough to feel immediate.
constexpr int SearchDelayMs = 150;

} // namespace

// The actions have no text and sit in no menu. Adding each to the window is what makes its keys
// work while the window is active.
void TfrmMain::buildShortcuts()
{
    // Each shortcut presses its button, so a disabled button stays disabled.
    const std::pair<QKeySequence, QToolButton*> presses[] = {
        {QKeySequence::New, btnNew},     {QKeySequence(Qt::Key_F5), btnUpdate},
        {QKeySequence::Open, btnOpen},   {QKeySequence(Qt::CTRL | Qt::Key_E), btnExport},
        {QKeySequence::Print, btnPrint},
    };
    for (const auto& [keys, button] : presses) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, button, &QToolButton::click);
        addAction(action);
    }
    // Closing has no button among those above, so its shortcut calls Close1Click directly. With
    // m_handlerScope as the context object, the connection ends when that object is destroyed.
    auto* closeTab = new QAction(this);
    closeTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closeTab, &QAction::triggered, &m_handlerScope, Guarded([this] { Close1Click(); }));
    addAction(closeTab);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // The old text is selected as well as focused, so the next key typed replaces it.
    connect(find, &QAction::triggered, edtSearch, [this] {
        edtSearch->setFocus(Qt::ShortcutFocusReason);
        edtSearch->selectAll();
    });
    addAction(find);
    // Escape clears the search; the field sees it before any shortcut.
    edtSearch->installEventFilter(this);
}

// Sees the search field's events before the field does. Qt calls this directly and not through
// Guarded, so each step catches its own exceptions, which must not pass through Qt's event
// dispatch. Whatever is not consumed here goes on to the base class.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The active report folds its distinct texts before the user's first key.
    if (watched == edtSearch && event->type() == QEvent::FocusIn) {
        try {
            if (TQVReport* report = activeReport())
                report->prepareSearch();
        } catch (const std::exception& failure) {
            ShowUnhandled(failure);
        }
    }
    // In an empty field Escape is left alone and keeps its usual effect. Otherwise clear() starts
    // the search delay through textChanged, and edtSearchChange stops it again and applies the
    // empty search at once.
    if (watched == edtSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !edtSearch->text().isEmpty()) {
        try {
            edtSearch->clear();
            edtSearchChange();
        } catch (const std::exception& failure) {
            ShowUnhandled(failure);
        }
        // The key counts as used even when clearing failed, so nothing else acts on it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Call this once, before anything that searches or shows a report: edtSearchChange and
// showReportView stop the timer made here, and a second call would double the connections.
void TfrmMain::connectEverydayHandlers()
{
    connect(btnPdf, &QToolButton::clicked, &m_handlerScope, Guarded([this] { btnPdfClick(); }));
    connect(mnuRecentFiles, &QMenu::aboutToShow, &m_handlerScope, Guarded([this] { fillRecentFiles(); }));
    // activated comes only from the user's choice, not from setCurrentIndex, so code that sets the
    // period itself must call cbPeriodChange afterwards.
    connect(cbPeriod, &QComboBox::activated, &m_handlerScope, Guarded([this] { cbPeriodChange(); }));
    // A link is first tried as the offer to include transactions not reconciled; one that is not
    // that offer is read as the URL of a local folder.
    connect(sbarMain, &TStatusBar::messageLinkActivated, &m_handlerScope,
            Guarded<const QString&>(
                [this](const QString& link) {
                    if (!takeIncludeUnreconciledLink(link))
                        dialogs().showFolder(QUrl(link).toLocalFile().toStdString());
                }));
    // A date the user sets by hand belongs to no period.
    for (QDateEdit* picker : {dtpFromDate, dtpToDate})
        connect(picker, &QDateEdit::dateChanged, cbPeriod, [this] { cbPeriod->setCurrentIndex(-1); });

    // Each edit restarts the single-shot timer, so four letters typed 100 ms apart cause one
    // search, 150 ms after the last of them.
    m_searchDelay = new QTimer(this);
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(SearchDelayMs);
    connect(m_searchDelay, &QTimer::timeout, &m_handlerScope, Guarded([this] { edtSearchChange(); }));
    connect(edtSearch, &QLineEdit::textEdited, m_searchDelay, qOverload<>(&QTimer::start));
    // The clear button changes the text without an edit.
    connect(edtSearch, &QLineEdit::textChanged, m_searchDelay, [this](const QString& text) {
        if (text.isEmpty())
            m_searchDelay->start();
    });
    // Enter does not wait for the delay; edtSearchChange stops a timer still running, so the
    // search is not made twice.
    connect(edtSearch, &QLineEdit::returnPressed, &m_handlerScope, Guarded([this] { edtSearchChange(); }));
}

// Sets both dates without their dateChanged signals, which would otherwise blank the period
// chooser as if the user had set a date by hand. A caller whose dates match no period must blank
// it itself, as showReportView does.
void TfrmMain::setDates(QDate from, QDate to)
{
    const QSignalBlocker fromBlocker(dtpFromDate);
    const QSignalBlocker toBlocker(dtpToDate);
    dtpFromDate->setDate(from);
    dtpToDate->setDate(to);
}

// The chooser's row number is used as an index into PeriodChoices, so both must keep the same
// order. Index -1, no period chosen, leaves the dates as they are.
void TfrmMain::cbPeriodChange()
{
    const int index = cbPeriod->currentIndex();
    if (index < 0 || index >= static_cast<int>(PeriodChoices.size()))
        return;
    const PeriodChoice& choice = PeriodChoices[static_cast<std::size_t>(index)];
    // Only the choice of all dates needs the file's own span, so the database is read for that one
    // alone.
    std::optional<DateRange> span;
    if (choice.period == Period::AllDates)
        span = fileSpan();
    const DateRange range = PeriodRange(choice.period, QDate::currentDate(), span);
    setDates(range.from, range.to);
    // The caption is remembered and not the row number, since restorePeriod looks it up by text.
    m_memory.setPeriod(cbPeriod->currentText());
}

// Asks the database anew at each call, with the present state of the not-reconciled choice, and
// gives nothing when no database is open.
std::optional<DateRange> TfrmMain::fileSpan()
{
    return dbSQLite.IsOpen() ? ReadDateSpan(qryInfo, actIncludeUnreconciled->isChecked()) : std::nullopt;
}

// Sets what an empty report says and offers, and wipes the hint of an earlier run from a report
// that has rows. The report must have a result. A result without a row set does not count as
// empty.
void TfrmMain::hintEmptyReport(TQVReport& report)
{
    const ReportResult& result = *report.result();
    const bool empty = result.rows() && result.rowCount() == 0;
    // Rows left out as not reconciled take precedence over other dates. The offerTaken handler in
    // connectReport tells the two offers apart by the same note, so both must keep this order.
    if (const QString leftOut = notReconciledNote(report); empty && !leftOut.isEmpty()) {
        report.setEmptyHint(leftOut + QLatin1Char('.'), QStringLiteral("Include transactions not reconciled"));
        return;
    }
    const auto span = empty ? fileSpan() : std::nullopt;
    if (!span) {
        report.setEmptyHint({}, {});
        return;
    }
    // The dates are those the report was run with, not those now in the date fields.
    const QDate from = ToQDate(result.startDate());
    const QDate to = ToQDate(result.endDate());
    const auto text = [](QDate date, const char* picture) { return date.toString(QLatin1String(picture)); };
    QString note;
    // The note appears only when the two ranges do not touch. For a file running from 5 January
    // 2019 to 31 March 2021, a report of 2022 gets note and offer, an empty report of June 2020
    // only the offer, and one of exactly the file's span neither.
    if (to < span->from || from > span->to)
        note = QStringLiteral("This file's transactions run from %1 to %2.")
                   .arg(text(span->from, "dd/MM/yyyy"), text(span->to, "dd/MM/yyyy"));
    QString offer;
    if (from != span->from || to != span->to)
        offer = QStringLiteral("Show all dates (%1 \u2013 %2)")
                    .arg(text(span->from, "yyyy-MM-dd"), text(span->to, "yyyy-MM-dd"));
    report.setEmptyHint(note, offer);
}

// btnUpdateClick works on the active report, so an offer from any other report is ignored.
void TfrmMain::showAllDates(const TQVReport& report)
{
    if (activeReport() != &report)
        return;
    // The row is found by caption. setCurrentIndex does not fire activated, so cbPeriodChange is
    // called by hand to set the dates before the update reads them.
    for (const PeriodChoice& choice : PeriodChoices)
        if (choice.period == Period::AllDates)
            cbPeriod->setCurrentIndex(cbPeriod->findText(
                QString::fromLatin1(choice.caption.data(), static_cast<qsizetype>(choice.caption.size()))));
    cbPeriodChange();
    btnUpdateClick();
}

void TfrmMain::connectReport(TQVReport& report)
{
    // A report behind another tab must not overwrite the message of the active one. Capturing the
    // report by reference holds because the connection ends with its sender.
    connect(&report, &TQVReport::selectionChanged, &m_handlerScope, Guarded([this, &report] {
                if (activeReport() == &report)
                    sbarMain->setMessage(report.selectionText());
            }));
    connect(&report, &TQVReport::offerTaken, &m_handlerScope, Guarded([this, &report] {
                // The empty report offers the rows not reconciled before other dates.
                if (!notReconciledNote(report).isEmpty())
                    actIncludeUnreconciled->setChecked(true);
                else
                    showAllDates(report);
            }));
    connect(&report, &TQVReport::reading, &m_handlerScope,
            [this](qulonglong rowsRead, qulonglong expectedRows) {
                sbarMain->setMessage(ReadingText(rowsRead, expectedRows, locale()));
            });
    connect(&report, &TQVReport::filling, &m_handlerScope, [this](qulonglong rowsRead) {
        sbarMain->setMessage(FillingText(rowsRead, locale()));
        // No event is handled until the table is full: the words must show now.
        sbarMain->repaint();
    });
}

// A remembered period that is no longer in the list leaves chooser and dates untouched.
void TfrmMain::restorePeriod()
{
    const int index = cbPeriod->findText(m_memory.period());
    if (index < 0)
        return;
    cbPeriod->setCurrentIndex(index);
    cbPeriodChange();
}

// The delay, Enter and Escape all end here. Text equal to the report's present search changes
// nothing, so Enter after the delay has already run costs no second filtering.
void TfrmMain::edtSearchChange()
{
    m_searchDelay->stop();
    TQVReport* report = activeReport();
    if (!report)
        return;
    const std::string text = edtSearch->text().toStdString();
    if (text == report->searchText())
        return;
    report->setSearch(text);
    showFilter(*report);
}

// Brings the date fields and the search field into line with a report that has a result. When its
// dates already stand in the fields, as after a plain update, the chosen period stays; other dates
// blank it.
void TfrmMain::showReportView(const TQVReport& report)
{
    const ReportResult& result = *report.result();
    if (result.hasDates()) {
        const QDate from = ToQDate(result.startDate());
        const QDate to = ToQDate(result.endDate());
        if (from != dtpFromDate->date() || to != dtpToDate->date()) {
            setDates(from, to);
            cbPeriod->setCurrentIndex(-1);
        }
    }
    // A search typed but not yet applied is dropped, because the field now takes this report's own
    // text.
    m_searchDelay->stop();
    // Without the blocker, setting an empty text would start the delay again through textChanged.
    const QSignalBlocker blocker(edtSearch);
    edtSearch->setText(ToQString(report.searchText()));
}

} // namespace quillet
