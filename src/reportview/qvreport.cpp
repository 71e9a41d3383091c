/*
 * Joins a report's data to the widgets that show it. Requests such as RunReport and setNarrowing
 * go to m_data, and a new result comes back through the listener to showResult, which fills the
 * grid, total, row count, notices and narrowing bar from that one ReportResult and then emits
 * resultShown. Resizing or scrolling the grid's columns leads to placeTotal, which keeps the total
 * under its column. m_runWait is set only while RunReport is on the stack, and stopRun reaches the
 * run through it.
 */
#include "reportview/qvreport.h"

#include "db/connection.h"
#include "output/suggestedname.h"
#include "report/currencynotice.h"
#include "report/reporttable.h"
#include "reportview/counttext.h"
#include "reportview/emptynotice.h"
#include "reportview/griddrawcell.h"
#include "reportview/narrowingbar.h"
#include "reportview/outlineshape.h"
#include "reportview/reportgrid.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/reportmodel.h"
#include "reportview/shortenedlabel.h"
#include "reportview/totalbar.h"
#include "reportview/workwait.h"
#include "text/moneytext.h"
#include "text/utf8.h"
#include "ui/dialogs.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>

namespace quillet {

namespace {

constexpr int RealAmountColumn = ReportColumns::RealAmountColumn;

} // namespace

TQVReport::TQVReport(QWidget* owner, Connection& connection)
    : QFrame(owner), m_data(connection), m_connection(connection), m_databasePath(connection.path())
{
    setUpView();
    // showResult uses the grid, the total panel and the narrowing bar without testing them, so the
    // listener is set only once they exist.
    m_data.setResultListener([this] { showResult(); });
}

TQVReport::~TQVReport()
{
    // The widgets go here, while m_data and the other members still live, rather than with the
    // base class's children. The panel goes first and its pointer is cleared, so a header or
    // scroll bar signal sent while the grid is destroyed finds placeTotal returning at once. The
    // label, frame and line were handed out by the panel, so their pointers are cleared with it.
    delete FTotalPanel;
    FTotalPanel = nullptr;
    FTotalLabel = nullptr;
    FTotalFrame = nullptr;
    FTopLine = nullptr;
    delete FGrid;
    FGrid = nullptr;
}

void TQVReport::setUpView()
{
    // A lowered outer and a raised inner bevel.
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(0);

    FGrid = new ReportGrid(this);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    FGrid->setAccessibleName(QStringLiteral("Transactions"));
    FTotalPanel = new TotalBar(this);
    FTotalPanel->setObjectName(QStringLiteral("FTotalPanel"));
    FTotalLabel = FTotalPanel->label();
    FTotalLabel->setObjectName(QStringLiteral("FTotalLabel"));
    FTotalLabel->setText(QString::fromStdString(FixedText(0, 9, 2)));
    FTotalPanel->countLabel()->setObjectName(QStringLiteral("FCountLabel"));
    FTotalFrame = FTotalPanel->frame();
    FTotalFrame->setObjectName(QStringLiteral("FTotalFrame"));
    FTopLine = FTotalPanel->topLine();
    FTopLine->setObjectName(QStringLiteral("FTopLine"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_narrowingBar = new NarrowingBar(this);
    layout->addWidget(m_narrowingBar);
    layout->addWidget(FGrid);
    layout->addWidget(FTotalPanel);
    connect(m_narrowingBar, &NarrowingBar::cleared, this, [this] { setNarrowing(std::nullopt); });
    // Escape is taken only while there is a narrowing to drop.
    m_showAll = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { setNarrowing(std::nullopt); });
    // Escape works while the focus is in the report or one of its children, so another part of the
    // window keeps the key for itself.
    m_showAll->setContext(Qt::WidgetWithChildrenShortcut);
    m_showAll->setEnabled(false);

    // Resizing a section or scrolling sideways moves the REAL AMOUNT column, and the total has to
    // move with it.
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, &TQVReport::placeTotal);
    connect(FGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TQVReport::placeTotal);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TQVReport::columnClicked);
    connect(FGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TQVReport::selectionChanged);

    // Over the table area, under its header; the table keeps its empty row beneath.
    FEmptyNotice = new EmptyNotice(FGrid->viewport());
    FEmptyNotice->setObjectName(QStringLiteral("FEmptyNotice"));
    connect(FEmptyNotice, &QLabel::linkActivated, this, &TQVReport::offerTaken);
    placeTotal();
}

void TQVReport::setNarrowing(std::optional<RowNarrowing> narrowing)
{
    // This runs from a button's signal and from a shortcut, and an exception must not travel back
    // through Qt's event handling, so the failure ends here as a message.
    try {
        m_data.setNarrowing(std::move(narrowing));
    } catch (const std::exception& failure) {
        dialogs().message(MessageKind::Error, failure.what());
    }
}

QString TQVReport::narrowingText() const
{
    return m_narrowingText;
}

void TQVReport::RunReport(DateValue startDate, DateValue endDate)
{
    WorkWait wait;
    m_runWait = &wait;
    // wait lives on this stack frame, so the pointer is cleared however the run ends, by return or
    // by exception; otherwise isRunning would stay true and stopRun would cancel a dead object.
    const QScopeGuard ended([this] { m_runWait = nullptr; });
    wait.setProgressShown(
        [this](const ReadProgress& progress) { emit reading(progress.rowsRead, progress.expectedRows); });
    wait.setEndShown([this](const ReadProgress& progress) { emit filling(progress.rowsRead); });
    // Only a filled run moves m_databasePath on. After another outcome it still names the file the
    // earlier rows were read from, even if the connection has since opened a different one.
    const ReportData::RunOutcome outcome = m_data.RunReport(startDate, endDate, wait);
    if (outcome == ReportData::RunOutcome::NoAccount)
        dialogs().message(MessageKind::Information, "You have to select at least one account.");
    else if (outcome == ReportData::RunOutcome::Filled)
        m_databasePath = m_connection.path();
}

std::string TQVReport::suggestedFileName(const std::string& what, const std::string& suffix) const
{
    // The dates come from the result on show, not from the latest request, so the name fits what
    // is being saved.
    const ReportResult& result = *m_data.result();
    return SuggestedFileName(m_databasePath, what, result.startDate(), result.endDate(), suffix);
}

void TQVReport::stopRun()
{
    // Null outside a run, when a request to stop does nothing.
    if (m_runWait)
        m_runWait->cancel();
}

// Called by m_data for a new result. The grid takes the result first, the labels are filled from
// the same one, and placeTotal comes after the total's text is set because it measures that text.
// resultShown goes out last, so its receivers find the table, total and notices in step.
void TQVReport::showResult()
{
    FGrid->showOrder(m_data.order());
    // A refill drops the selection without a word from the selection model.
    const bool hadSelection = FGrid->selectionModel()->hasSelection();
    FGrid->reportModel().setResult(m_data.result());
    const ReportResult& result = *m_data.result();
    ShortenedLabel& noticeLabel = *FTotalPanel->notice();
    if (const RowConversion* conversion = result.conversion()) {
        // One figure in the base currency, with each currency's own total beside it where they are shown.
        FTotalPanel->setCaption(
            QStringLiteral("Total in %1:").arg(ToQString(conversion->rates().base().name)));
        FTotalLabel->setText(ToQString(MoneyText(conversion->format(), result.convertedTotal())));
        const QString totals = ToQString(CurrencyTotalsText(result).value_or(""));
        noticeLabel.setText(totals);
        noticeLabel.setToolTip(totals);
        // Clears the description that an earlier result without conversion may have left on the
        // label.
        noticeLabel.setAccessibleDescription(QString());
    } else {
        FTotalPanel->setCaption(QStringLiteral("Total:"));
        FTotalLabel->setText(
            QString::fromStdString(CurrencyTotalsText(result).value_or(MoneyText(result.total()))));
        const CurrencyNotice notice = NoticeOf(result);
        // The notice may be drawn cut short: its tooltip holds it whole above the accounts.
        noticeLabel.setText(QString::fromStdString(notice.text));
        noticeLabel.setToolTip(
            notice.text.empty() ? QString() : QString::fromStdString(notice.text + '\n' + notice.details));
        noticeLabel.setAccessibleDescription(QString::fromStdString(notice.details));
    }
    // Built from the finished caption and amount, so it has to follow both branches; a screen
    // reader then hears the two together.
    FTotalLabel->setAccessibleName(FTotalPanel->caption() + QLatin1Char(' ') + FTotalLabel->text());
    // rows() is null while the query is closed; the count label is then left blank instead of
    // claiming 0 transactions.
    const std::size_t read = result.rows() ? result.rows()->rows->rowCount() : 0;
    FTotalPanel->countLabel()->setText(
        result.rows()
            ? RowCountText(result.rowCount(), read, !Filter().empty() || !searchText().empty(), locale())
            : QString());
    showEmptyNotice();
    placeTotal();
    const QString narrowing =
        m_data.narrowing() ? QString::fromStdString(m_data.narrowing()->label) : QString();
    // A refill under the same label changes nothing here and emits nothing. The new text is stored
    // before the signal, so a receiver that calls narrowingText() gets it.
    if (narrowing != m_narrowingText) {
        m_narrowingText = narrowing;
        m_narrowingBar->showNarrowing(narrowing);
        m_showAll->setEnabled(!narrowing.isEmpty());
        emit narrowingChanged();
    }
    // The selection is already gone by now, so a receiver that asks for selectionText() gets an
    // empty text and can drop the old sum.
    if (hadSelection)
        emit selectionChanged();
    emit resultShown();
}

void TQVReport::setEmptyHint(const QString& note, const QString& offer)
{
    m_emptyNote = note;
    m_emptyOffer = offer;
    showEmptyNotice();
}

QString TQVReport::emptyNoticeText() const
{
    const ReportResult& result = *m_data.result();
    // Nothing is said while the query is closed or rows are shown. With 7 rows read and 0 shown,
    // the filter and search are named as the cause; with 0 read, the range message follows, and
    // only that one carries the hint and the offer.
    if (!result.rows() || result.rowCount() > 0)
        return {};
    if (result.rows()->rows->rowCount() > 0)
        return QStringLiteral("No transactions match the filter and search");
    QString text = QStringLiteral("No transactions in this range for these accounts");
    // The note and the offer are plain text going into rich text, so they are escaped to keep a
    // "<" or "&" from being read as markup.
    if (!m_emptyNote.isEmpty())
        text += QStringLiteral("<br>") + m_emptyNote.toHtmlEscaped();
    if (!m_emptyOffer.isEmpty())
        text += QStringLiteral("<br><a href=\"offer\">%1</a>").arg(m_emptyOffer.toHtmlEscaped());
    return text;
}

void TQVReport::showEmptyNotice()
{
    const QString text = emptyNoticeText();
    FEmptyNotice->say(text);
    // say() above runs on each call, but the signal goes out only when the wording differs from
    // the last one sent.
    if (text == m_emptyNoticeShown)
        return;
    m_emptyNoticeShown = text;
    emit emptyNoticeChanged(text);
}

QString TQVReport::selectionText() const
{
    const ReportResult& result = *m_data.result();
    std::size_t count = 0;
    std::optional<Money> sum = 0;
    for (const QModelIndex& index : FGrid->selectionModel()->selectedRows()) {
        const auto row = static_cast<std::size_t>(index.row());
        // An empty table still has a row that can be selected but has no transaction behind it; it
        // is neither counted nor added.
        if (row >= result.rowCount())
            continue;
        ++count;
        // The sum becomes empty when CheckedSum gives no value, and stays empty for the remaining
        // rows, while the count goes on: the text then reads "too large" in place of an amount.
        if (sum)
            sum = CheckedSum(*sum, result.realAmount(row));
    }
    return SelectionText(count, sum ? QString::fromStdString(MoneyText(*sum)) : QStringLiteral("too large"),
                         locale());
}

const ReportTable& TQVReport::table() const
{
    return FGrid->reportModel().table();
}

void TQVReport::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeTotal();
}

void TQVReport::placeTotal()
{
    // The destructor clears these pointers while signals may still arrive.
    if (!FGrid || !FTotalPanel)
        return;
    // The amount starts on the grid line before the REAL AMOUNT cell and is as
    // wide as the cell. The grid has no frame and no row header: its cells
    // start at its left edge.
    const int left =
        FGrid->x() - FTotalPanel->x() + FGrid->columnViewportPosition(RealAmountColumn) - GridLineWidth;
    // columnViewportPosition takes the scroll position into account, so left turns negative once
    // the column is scrolled off to the left. Widening the column below comes back here through
    // sectionResized, and ends there because the text then fits.
    FTotalPanel->placeTotal(left, CellSize(FGrid->columnWidth(RealAmountColumn)), FGrid->width());
    // Like a cell's text, the total widens its column when it does not fit.
    WidenToFit(*FGrid->horizontalHeader(), RealAmountColumn,
               FTotalLabel->fontMetrics().horizontalAdvance(FTotalLabel->text()));
}

} // namespace quillet
