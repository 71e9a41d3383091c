/*
 * Shows the over-time grid with its choosers, and copies, exports and prints it. A changed choice
 * or a new report result marks the grid stale; refresh then runs at once if the panel is visible,
 * or from showEvent when it next appears. refresh is the one place that replaces the grid, and it
 * does so only when the result, lines or periods differ or the figure crosses between balances and
 * the rest. Copying and printing go by the rows the table shows, while export works from the grid
 * itself.
 */
#include "analysis/overtimepanel.h"

#include "analysis/chosenfile.h"
#include "analysis/flowlayout.h"
#include "analysis/frozentree.h"
#include "analysis/overtimemodel.h"
#include "analysis/panelparts.h"
#include "analysis/viewexport.h"
#include "balances/balanceovertime.h"
#include "output/exportfiletypes.h"
#include "output/overtimecsv.h"
#include "output/overtimepages.h"
#include "preview/laidoutdocument.h"
#include "preview/previewdialog.h"
#include "report/reportresult.h"
#include "reportview/emptynotice.h"
#include "reportview/qvreport.h"
#include "reportview/viewcolors.h"
#include "spreadsheet/overtimesheet.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QIODevice>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>

#include <set>

namespace quillet {

namespace {

template <typename Choices, typename Name>
QComboBox* Chooser(const QString& name, const Choices& choices, Name nameOf, QWidget* parent)
{
    // Each entry keeps its enum value as item data, so readChoices and setOptions go by value and
    // not by position.
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const auto choice : choices)
        box->addItem(ToQString(nameOf(choice)), static_cast<int>(choice));
    return box;
}

QString OverTimeTitle(const ReportResult& result, const OverTimeOptions& options)
{
    return QStringLiteral("Over time: %1 by %2 and %3, %4 - %5")
        .arg(ToQString(OverTimeFigureName(options.figure)).toLower(),
             ToQString(OverTimeRowsName(options.rows)).toLower(),
             ToQString(OverTimePeriodName(options.period)).toLower(),
             ToQString(ShortDateText(result.startDate())), ToQString(ShortDateText(result.endDate())));
}

} // namespace

// m_report is a QPointer and turns null if the report is destroyed first, which is why refresh and
// openCell test it.
OverTimePanel::OverTimePanel(TQVReport& report, QWidget* parent)
    : QWidget(parent), m_report(&report), m_exportDialog(ViewExportDialog()), m_pdfDialog(ViewPdfDialog())
{
    setObjectName(QStringLiteral("overTimePanel"));
    buildControls();
    // Queued: the fill that made the result goes on to its end first.
    connect(&report, &TQVReport::resultShown, this, &OverTimePanel::reportFilled, Qt::QueuedConnection);
}

OverTimePanel::~OverTimePanel() = default;

void OverTimePanel::buildControls()
{
    m_rowsChoice = Chooser(QStringLiteral("overTimeRows"), OverTimeRowsChoices, OverTimeRowsName, this);
    m_periodChoice =
        Chooser(QStringLiteral("overTimePeriod"), OverTimePeriodChoices, OverTimePeriodName, this);
    m_figureChoice =
        Chooser(QStringLiteral("overTimeFigure"), OverTimeFigureChoices, OverTimeFigureName, this);
    NameChooser(*m_rowsChoice, QStringLiteral("Rows"));
    NameChooser(*m_periodChoice, QStringLiteral("Columns"));
    NameChooser(*m_figureChoice, QStringLiteral("Figure"));
    m_shading = new QCheckBox(QStringLiteral("Shade by size"), this);
    m_shading->setObjectName(QStringLiteral("overTimeShading"));
    auto* expand = PanelButton(QStringLiteral("Expand all"), QStringLiteral("overTimeExpand"), this);
    auto* collapse = PanelButton(QStringLiteral("Collapse all"), QStringLiteral("overTimeCollapse"), this);
    auto* exportFile = PanelButton(QStringLiteral("Export..."), QStringLiteral("overTimeExport"), this);
    auto* print = PanelButton(QStringLiteral("Print..."), QStringLiteral("overTimePrint"), this);
    auto* pdf = PanelButton(QStringLiteral("Save PDF..."), QStringLiteral("overTimeSavePdf"), this);

    // The bar wraps rather than cut its buttons on a narrow window.
    auto* bar = new FlowLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(CaptionedChooser(QStringLiteral("Rows"), m_rowsChoice, this));
    bar->addWidget(CaptionedChooser(QStringLiteral("Columns"), m_periodChoice, this));
    bar->addWidget(CaptionedChooser(QStringLiteral("Figure"), m_figureChoice, this));
    bar->addWidget(m_shading);
    bar->addWidget(expand);
    bar->addWidget(collapse);
    bar->addStretch();
    bar->addWidget(exportFile);
    bar->addWidget(print);
    bar->addWidget(pdf);

    m_model = new OverTimeModel(this);
    m_model->setColors(ViewColorsFor(palette()));
    m_table = new FrozenTree(this);
    m_table->setObjectName(QStringLiteral("overTimeTable"));
    m_table->setAccessibleName(QStringLiteral("Over time"));
    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setExpandsOnDoubleClick(false);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->header()->setStretchLastSection(false);
    m_table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->frozenColumn().setAlternatingRowColors(true);
    m_table->setToolTip(QStringLiteral("Double-click a figure to see its transactions"));

    m_pages = LayOutPanel(*this, bar, m_table, m_error, QStringLiteral("overTimeError"));
    m_tagCountNote = AddTagCountNote(*this);
    // An empty report says so over this view as over its table.
    m_emptyNotice = new EmptyNotice(m_table->viewport());
    m_emptyNotice->setObjectName(QStringLiteral("overTimeEmptyNotice"));
    connect(m_emptyNotice, &QLabel::linkActivated, m_report.data(), &TQVReport::offerTaken);

    offerFigures(m_options.rows);
    // Connected after the boxes are filled: adding a first entry changes the current index, and
    // readChoices would then run with other boxes or the table still missing.
    for (QComboBox* box : {m_rowsChoice, m_periodChoice, m_figureChoice})
        connect(box, &QComboBox::currentIndexChanged, this, &OverTimePanel::readChoices);
    connect(m_shading, &QCheckBox::toggled, m_model, &OverTimeModel::setShading);
    connect(expand, &QToolButton::clicked, this, [this] { m_table->setAllExpanded(true); });
    connect(collapse, &QToolButton::clicked, this, [this] { m_table->setAllExpanded(false); });
    connect(exportFile, &QToolButton::clicked, this, &OverTimePanel::exportFile);
    connect(print, &QToolButton::clicked, this, &OverTimePanel::printGrid);
    connect(pdf, &QToolButton::clicked, this, &OverTimePanel::savePdf);
    const auto open = [this](const QModelIndex& index) { openCell(index); };
    connect(m_table, &QTreeView::doubleClicked, this, open);
    connect(m_table, &QTreeView::activated, this, open);
    auto* copyKey = new QShortcut(QKeySequence::Copy, m_table, [this] { copy(); });
    // The key works while the focus is in the table or in a child such as the frozen column, and
    // leaves Copy elsewhere in the window alone.
    copyKey->setContext(Qt::WidgetWithChildrenShortcut);
}

void OverTimePanel::readChoices()
{
    OverTimeOptions options;
    options.rows = static_cast<OverTimeRows>(m_rowsChoice->currentData().toInt());
    options.period = static_cast<OverTimePeriod>(m_periodChoice->currentData().toInt());
    options.figure = static_cast<OverTimeFigure>(m_figureChoice->currentData().toInt());
    offerFigures(options.rows);
    // Lines that cannot show the figure fall back to the first one.
    if (!OverTimeFigureOffered(options.figure, options.rows)) {
        options.figure = OverTimeFigureChoices.front();
        // Without the blocker the new index would call readChoices again from inside this call.
        const QSignalBlocker quiet(m_figureChoice);
        m_figureChoice->setCurrentIndex(m_figureChoice->findData(static_cast<int>(options.figure)));
    }
    m_options = options;
    // A hidden panel only notes that it is behind; showEvent makes up for it, so several changes
    // while hidden cost one refresh.
    m_stale = true;
    if (isVisible())
        refresh();
}

void OverTimePanel::offerFigures(OverTimeRows rows)
{
    // The cast relies on the box still having the QStandardItemModel that QComboBox makes for
    // itself. A disabled entry cannot be picked by hand but can still be set from code, hence the
    // check in readChoices.
    auto& items = static_cast<QStandardItemModel&>(*m_figureChoice->model());
    for (int index = 0; index < m_figureChoice->count(); ++index)
        items.item(index)->setEnabled(OverTimeFigureOffered(
            static_cast<OverTimeFigure>(m_figureChoice->itemData(index).toInt()), rows));
}

void OverTimePanel::setOptions(const OverTimeOptions& options)
{
    {
        // All three are set in silence and read once afterwards. With signals on, the first change
        // would already run readChoices on a mix of new and old choices.
        const QSignalBlocker quietRows(m_rowsChoice);
        const QSignalBlocker quietPeriod(m_periodChoice);
        const QSignalBlocker quietFigure(m_figureChoice);
        m_rowsChoice->setCurrentIndex(m_rowsChoice->findData(static_cast<int>(options.rows)));
        m_periodChoice->setCurrentIndex(m_periodChoice->findData(static_cast<int>(options.period)));
        m_figureChoice->setCurrentIndex(m_figureChoice->findData(static_cast<int>(options.figure)));
    }
    readChoices();
}

void OverTimePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void OverTimePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // m_model is null until buildControls makes it, and a change event may come before that.
    if (event->type() == QEvent::PaletteChange && m_model)
        m_model->setColors(ViewColorsFor(palette()));
}

void OverTimePanel::reportFilled()
{
    // The call is queued, so the report may hold a later result by now. After two quick fills the
    // first call builds from the newest result and the second finds nothing new to build.
    m_stale = true;
    if (isVisible())
        refresh();
}

void OverTimePanel::refresh()
{
    if (!m_report)
        return;
    m_stale = false;
    const auto balances = [](const OverTimeOptions& options) {
        return options.figure == OverTimeFigure::BalanceAtEnd;
    };
    // A change from Net to another figure that is not a balance keeps the grid and only switches
    // what it shows; a change from Net to BalanceAtEnd needs a grid from another source. The
    // result is compared by address, not by content.
    const bool sameRows = m_result == m_report->result() && m_built && m_built->rows == m_options.rows &&
                          m_built->period == m_options.period && balances(*m_built) == balances(m_options);
    // Sharing ownership keeps the result alive for titles and pages. It also means its address
    // cannot pass to a new result, which the comparison above depends on.
    m_result = m_report->result();
    m_tagCountNote->setVisible(m_options.rows == OverTimeRows::Tag);
    m_model->setFigure(m_options.figure);
    if (!sameRows) {
        // Unfolded lines stay unfolded in the new grid, found by their names.
        std::set<std::pair<std::string, std::string>> unfolded;
        // Read before setGrid: the reset clears the view's folds, and lineOf and lineKey answer
        // from the grid in place.
        for (const QModelIndex& row : shownRows())
            if (m_table->isExpanded(row))
                unfolded.insert(m_model->lineKey(m_model->lineOf(row)));
        m_model->setGrid(balances(m_options) ? balanceGrid()
                                             : BuildOverTime(*m_result, m_options.rows, m_options.period));
        m_built = m_options;
        // Line numbers may have shifted, so each new line is looked up by its key. A name that is
        // gone matches nothing, and Total lines are not walked as they have no children.
        for (int line = 0; line < m_model->grid().lineCount(); ++line)
            if (unfolded.count(m_model->lineKey(line)) > 0)
                m_table->expand(m_model->indexOfLine(line));
    }
    const std::string& error = m_model->grid().error();
    m_error->setText(ToQString(error));
    m_emptyNotice->say(m_report->emptyNoticeText());
    m_pages->setCurrentWidget(error.empty() ? static_cast<QWidget*>(m_table) : m_error);
}

OverTimeGrid OverTimePanel::balanceGrid() const
{
    // Before a run there is nothing to read: no accounts were chosen for it.
    if (!m_report->data().DataSet().IsOpen()) {
        OverTimeBalances none;
        none.period = m_options.period;
        return BuildBalanceOverTime(none);
    }
    return ReportBalanceOverTime(m_report->data(), m_options.period);
}

std::vector<QModelIndex> OverTimePanel::shownRows() const
{
    std::vector<QModelIndex> rows;
    // indexBelow steps through the rows as laid out, into unfolded lines and past folded ones.
    // With an empty model the first index is invalid and the list stays empty.
    for (QModelIndex row = m_model->index(0, OverTimeModel::LabelColumn); row.isValid();
         row = m_table->indexBelow(row))
        rows.push_back(row);
    return rows;
}

int OverTimePanel::shownRowCount() const
{
    return static_cast<int>(shownRows().size());
}

QModelIndex OverTimePanel::shownIndex(int row, int column) const
{
    // With the first line unfolded over two children, row 2 is the second child; with all folded,
    // it is the third top row. A row out of range gives an invalid index, which openCell answers
    // with false.
    const std::vector<QModelIndex> rows = shownRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    return rows[static_cast<std::size_t>(row)].siblingAtColumn(column);
}

bool OverTimePanel::openCell(const QModelIndex& index)
{
    // Empty for labels, averages and cells without an amount; of these a label alone does
    // something, and all return false.
    const std::optional<RowNarrowing> narrowing = m_model->narrowing(index);
    if (!narrowing) {
        if (index.isValid() && index.column() == OverTimeModel::LabelColumn)
            m_table->setExpanded(index, !m_table->isExpanded(index));
        return false;
    }
    if (!m_report)
        return false;
    m_report->setNarrowing(*narrowing);
    emit drilledDown();
    return true;
}

QString OverTimePanel::copyText() const
{
    std::vector<QModelIndex> rows = shownRows();
    // A selection copies its rows; without one, every row shown.
    const QItemSelectionModel& selection = *m_table->selectionModel();
    // One selected cell is enough to keep its whole row, so picking a single period's figure
    // copies the label, all periods, Total and Average of that line.
    if (selection.hasSelection())
        std::erase_if(rows, [&](const QModelIndex& row) {
            for (int column = 0; column < m_model->columnCount(); ++column)
                if (selection.isSelected(row.siblingAtColumn(column)))
                    return false;
            return true;
        });
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < m_model->columnCount(); ++column)
        cells << m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << cells.join(QLatin1Char('\t'));
    for (const QModelIndex& row : rows) {
        cells.clear();
        const int line = m_model->lineOf(row);
        cells << ToQString(m_model->grid().lineText(line));
        for (int column = 1; column < m_model->columnCount(); ++column) {
            // A missing amount becomes an empty cell, so later figures stay under their headings.
            const std::optional<Money> value = m_model->amount(row.siblingAtColumn(column));
            cells << (value ? ToQString(PlainMoneyText(m_model->grid().format(line), *value)) : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void OverTimePanel::copy() const
{
    QApplication::clipboard()->setText(copyText());
}

void OverTimePanel::exportFile()
{
    if (!printable() || !m_report)
        return;
    const OverTimeGrid& grid = m_model->grid();
    const OverTimeFigure figure = m_options.figure;
    SuggestFileName(m_exportDialog, m_report->suggestedFileName("over time", "csv"));
    // The CSV function refers to the locals above, so it can be called only while this call lasts.
    // The workbook comes from sheet(), made when asked for.
    tellSaved(SaveViewExport(m_exportDialog, m_report->data(),
                             {OverTimeTitle(*m_result, m_options).toStdString(), [this] { return sheet(); },
                              [&](CsvAmounts amounts) { return OverTimeCsv(grid, figure, amounts); }}));
}

std::shared_ptr<const SheetWriter> OverTimePanel::sheet() const
{
    if (!printable())
        return nullptr;
    return std::make_shared<OverTimeSheet>(m_model->grid(), m_options.figure, m_result->format());
}

bool OverTimePanel::printable() const
{
    // m_result is null until the first refresh. The title, sheet() and printout() read through it,
    // so their callers must pass this test first.
    return m_result && m_model->grid().error().empty();
}

std::unique_ptr<LaidOutDocument> OverTimePanel::printout() const
{
    OverTimePageTexts texts;
    texts.title = OverTimeTitle(*m_result, m_options).toStdString();
    if (m_report)
        texts.footnote = ViewPagesFootnote(*m_report, *m_result);
    // Copied out because texts is moved from in the same call that takes the title.
    const std::string title = texts.title;
    // Folded lines are absent from shownRows and so from this list. It takes ordinary lines only,
    // so Total rows are passed over.
    std::vector<int> lines;
    for (const QModelIndex& row : shownRows())
        if (const int line = m_model->lineOf(row); !OverTimeGrid::isTotal(line))
            lines.push_back(line);
    return PrintoutDocument(title, std::make_shared<const OverTimePrintout>(m_model->grid(), m_options.figure,
                                                                            lines, std::move(texts)));
}

void OverTimePanel::printGrid()
{
    // Needs no report: a grid already built can be previewed after the report is gone, just
    // without the footnote.
    if (printable())
        ShowDocumentPreview(printout());
}

void OverTimePanel::savePdf()
{
    if (!printable() || !m_report)
        return;
    SuggestFileName(m_pdfDialog, m_report->suggestedFileName("over time", "pdf"));
    // The pages are laid out when SaveViewPdf asks for them, from the rows shown at that moment.
    tellSaved(SaveViewPdf(m_pdfDialog, [this] { return printout(); }));
}

void OverTimePanel::tellSaved(const std::optional<std::string>& path)
{
    if (path)
        emit fileSaved(QString::fromStdString(*path));
}

} // namespace quillet
