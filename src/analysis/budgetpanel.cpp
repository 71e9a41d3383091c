/*
 * Keeps a budget view in step with a report and shows it as a table, a chart or a message. A fill
 * of the report marks the panel stale; refresh, at once or on the next showing, rereads the
 * budgets if the rows are new and rebuilds the actuals. Control then runs through showYear, which
 * builds the grid for the chosen year, to showGrid, which picks the page. Opening a figure goes
 * the other way and narrows the report. Export, print and PDF all work from the model's current
 * grid and first ask printable.
 */
#include "analysis/budgetpanel.h"

#include "analysis/budgetcharts.h"
#include "analysis/budgetmodel.h"
#include "analysis/chartparts.h"
#include "analysis/chosenfile.h"
#include "analysis/flowlayout.h"
#include "analysis/foldingdelegate.h"
#include "analysis/frozentable.h"
#include "analysis/panelparts.h"
#include "analysis/viewexport.h"
#include "budget/budgetcsv.h"
#include "budget/budgetgrid.h"
#include "budget/budgetpages.h"
#include "budget/budgetsheet.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "output/exportfiletypes.h"
#include "preview/previewdialog.h"
#include "report/reportresult.h"
#include "reportview/qvreport.h"
#include "reportview/viewcolors.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace quillet {

namespace {

const QString NoBudgetsText = QStringLiteral("The file has no budgets.");

QString BudgetTitle(const ReportResult& result, int year)
{
    return QStringLiteral("Budget %1 against actual, %2 - %3")
        .arg(ToQString(BudgetYearName(year)), ToQString(ShortDateText(result.startDate())),
             ToQString(ShortDateText(result.endDate())));
}

} // namespace

BudgetPanel::BudgetPanel(TQVReport& report, QWidget* parent)
    : QWidget(parent), m_report(&report), m_exportDialog(ViewExportDialog()), m_pdfDialog(ViewPdfDialog())
{
    setObjectName(QStringLiteral("budgetPanel"));
    buildControls();
    // Queued: the fill that made the result goes on to its end first.
    connect(&report, &TQVReport::resultShown, this, &BudgetPanel::reportFilled, Qt::QueuedConnection);
}

// Defined here rather than in the header because destroying m_actuals needs the complete
// BudgetActuals, which the header only declares.
BudgetPanel::~BudgetPanel() = default;

void BudgetPanel::buildControls()
{
    m_yearChoice = new QComboBox(this);
    m_yearChoice->setObjectName(QStringLiteral("budgetYear"));
    NameChooser(*m_yearChoice, QStringLiteral("Budget year"));
    m_shownChoice = new QComboBox(this);
    m_shownChoice->setObjectName(QStringLiteral("budgetShown"));
    // Each entry carries its Shown value as item data; setShown and showGrid go by that value, so
    // the entries can be reordered without touching them.
    m_shownChoice->addItem(QStringLiteral("Table"), static_cast<int>(Shown::Table));
    m_shownChoice->addItem(QStringLiteral("Chart by category"), static_cast<int>(Shown::ByCategory));
    m_shownChoice->addItem(QStringLiteral("Chart added up by month"), static_cast<int>(Shown::ByMonth));
    NameChooser(*m_shownChoice, QStringLiteral("Show"));
    auto* expand = PanelButton(QStringLiteral("Expand all"), QStringLiteral("budgetExpand"), this);
    auto* collapse = PanelButton(QStringLiteral("Collapse all"), QStringLiteral("budgetCollapse"), this);
    auto* exportFile = PanelButton(QStringLiteral("Export..."), QStringLiteral("budgetExport"), this);
    auto* print = PanelButton(QStringLiteral("Print..."), QStringLiteral("budgetPrint"), this);
    auto* pdf = PanelButton(QStringLiteral("Save PDF..."), QStringLiteral("budgetSavePdf"), this);

    m_bar = new QWidget(this);
    // The bar wraps rather than cut its buttons on a narrow window.
    auto* flow = new FlowLayout(m_bar);
    flow->setContentsMargins(2, 2, 2, 2);
    flow->addWidget(CaptionedChooser(QStringLiteral("Budget year"), m_yearChoice, m_bar));
    flow->addWidget(CaptionedChooser(QStringLiteral("Show"), m_shownChoice, m_bar));
    flow->addWidget(expand);
    flow->addWidget(collapse);
    flow->addStretch();
    flow->addWidget(exportFile);
    flow->addWidget(print);
    flow->addWidget(pdf);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_bar);

    m_model = new BudgetModel(this);
    // The model cannot see the widget's palette, so the panel hands it the colours here and again
    // in changeEvent.
    m_model->setColors(ViewColorsFor(palette()));
    m_table = new FrozenTable(this);
    m_table->setObjectName(QStringLiteral("budgetTable"));
    m_table->setAccessibleName(QStringLiteral("Budget"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->frozenColumn().setAlternatingRowColors(true);
    // Both views draw the names, so that the column is as wide as the indented names need.
    auto* names = new FoldingDelegate({BudgetModel::DepthRole, BudgetModel::FoldsRole,
                                       BudgetModel::ExpandedRole, BudgetModel::OverBudgetRole},
                                      m_table);
    m_table->setItemDelegateForColumn(BudgetModel::LabelColumn, names);
    m_table->frozenColumn().setItemDelegateForColumn(BudgetModel::LabelColumn, names);
    m_table->setToolTip(QStringLiteral("Double-click a figure to see its transactions"));

    m_pages = LayOutPanel(*this, bar, m_table, m_message, QStringLiteral("budgetMessage"));
    m_chartView = new QChartView(this);
    KeepChartTips(*m_chartView);
    m_chartView->setObjectName(QStringLiteral("budgetChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setToolTip(
        QStringLiteral("Double-click a bar or a point of the actual to see its transactions"));
    m_pages->addWidget(m_chartView);

    // Connected only now, after the choosers, model and pages exist: adding the first entry to a
    // combo box already changes its current index, and showGrid would then have run with m_model
    // and m_pages still null.
    connect(m_yearChoice, &QComboBox::currentIndexChanged, this, &BudgetPanel::showYear);
    connect(m_shownChoice, &QComboBox::currentIndexChanged, this, &BudgetPanel::showGrid);
    connect(expand, &QToolButton::clicked, this, [this] { m_model->setAllExpanded(true); });
    connect(collapse, &QToolButton::clicked, this, [this] { m_model->setAllExpanded(false); });
    connect(exportFile, &QToolButton::clicked, this, &BudgetPanel::exportFile);
    connect(print, &QToolButton::clicked, this, &BudgetPanel::printGrid);
    connect(pdf, &QToolButton::clicked, this, &BudgetPanel::savePdf);
    // The frozen column is a view of its own with its own signals, so both views lead to openCell.
    // Without the second pair, a double-click on a name there would not fold its category.
    const auto open = [this](const QModelIndex& index) { openCell(index.row(), index.column()); };
    connect(m_table, &QTableView::doubleClicked, this, open);
    connect(m_table, &QTableView::activated, this, open);
    connect(&m_table->frozenColumn(), &QTableView::doubleClicked, this, open);
    connect(&m_table->frozenColumn(), &QTableView::activated, this, open);
}

std::optional<int> BudgetPanel::year() const
{
    // An empty combo box has index -1; without this test its missing data would turn into year 0.
    if (m_yearChoice->currentIndex() < 0)
        return std::nullopt;
    return m_yearChoice->currentData().toInt();
}

void BudgetPanel::setYearName(const std::string& name)
{
    // The name is kept first and dropped only once it is found, so that a year asked for before
    // the chooser is filled still waits for fillChooser.
    m_wantedYear = name;
    const std::optional<int> wanted = BudgetYearOfName(name);
    const int found = wanted ? m_yearChoice->findData(*wanted) : -1;
    if (found < 0)
        return;
    m_wantedYear.clear();
    m_yearChoice->setCurrentIndex(found);
}

void BudgetPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_stale starts out true, so the first showing fills the panel even if no fill was signalled
    // before.
    if (m_stale)
        refresh();
}

void BudgetPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A palette change can arrive before buildControls has made the model. The table repaints from
    // the model's new colours, but a chart gets its colours when it is made, so a visible one is
    // made anew.
    if (event->type() != QEvent::PaletteChange || !m_model)
        return;
    m_model->setColors(ViewColorsFor(palette()));
    if (m_pages->currentWidget() == m_chartView)
        showGrid();
}

void BudgetPanel::reportFilled()
{
    m_stale = true;
    // A hidden panel only notes the change, which spares it reading budgets and building grids
    // nobody sees; showEvent catches up.
    if (isVisible())
        refresh();
}

void BudgetPanel::refresh()
{
    if (!m_report)
        return;
    m_stale = false;
    const std::shared_ptr<const ReportResult> result = m_report->result();
    // A run reads new rows, perhaps of another file opened since; a filter or a search keeps them.
    const auto rowsOf = [](const ReportResult& shown) { return shown.rows() ? shown.rows()->rows : nullptr; };
    // Compared before m_result is replaced. The same row store and start date mean a filter or
    // search, so the book and the chosen year stay; missing rows count as a new run.
    const bool newRun = !m_result || !rowsOf(*result) || rowsOf(*m_result) != rowsOf(*result) ||
                        m_result->startDate() != result->startDate();
    m_result = result;
    if (newRun) {
        const ReportData& data = m_report->data();
        m_message->clear();
        try {
            m_book = ReadBudgetBook(data.DataSet().connection().handle(), data.layout());
        } catch (const EDatabaseError& error) {
            // A failed read leaves an empty book, so the chooser gets no years and showYear goes
            // to the message page. It finds the error text already there and keeps it instead of
            // saying that there are no budgets.
            m_book = {};
            m_message->setText(ToQString(error.what()));
        }
    }
    // Rebuilt on every refresh, not just after a new run, since a filter changes which rows count
    // as actuals. It must precede showYear, which builds the grid from it.
    m_actuals = std::make_unique<BudgetActuals>(*m_result);
    if (newRun)
        fillChooser(DecodeDate(m_result->startDate()).year);
    else
        showYear();
}

void BudgetPanel::fillChooser(int fromYear)
{
    // Read before the chooser is cleared, which loses the current year.
    const std::optional<int> shown = year();
    {
        // Clearing and adding would otherwise fire showYear for half-filled lists. The single call
        // below replaces those signals and also covers an index that ends up unchanged.
        const QSignalBlocker quiet(m_yearChoice);
        m_yearChoice->clear();
        for (const int offered : m_book.years())
            m_yearChoice->addItem(ToQString(BudgetYearName(offered)), offered);
        // A saved report's year, else that of a new From, else the one shown before.
        const std::optional<int> wanted = BudgetYearOfName(m_wantedYear);
        int chosen = wanted ? m_yearChoice->findData(*wanted) : -1;
        for (const std::optional<int> year : {std::optional<int>(fromYear), shown})
            if (chosen < 0 && year)
                chosen = m_yearChoice->findData(*year);
        // With 2023 and 2024 listed in that order, no wanted year, a From in 2025 and 2024 shown
        // before, From finds nothing and 2024 gives index 1. If nothing matches, -1 becomes 0, the
        // first year; an empty list stays without a current entry.
        m_yearChoice->setCurrentIndex(std::max(chosen, 0));
    }
    m_wantedYear.clear();
    showYear();
}

void BudgetPanel::showYear()
{
    const std::optional<int> shown = year();
    m_bar->setVisible(shown.has_value());
    if (!shown || !m_actuals) {
        // The old grid is dropped too, so the model keeps no figures of a year that is no longer
        // offered.
        m_model->setGrid({});
        if (m_book.years().empty() && m_message->text().isEmpty())
            m_message->setText(NoBudgetsText);
        m_pages->setCurrentWidget(m_message);
        return;
    }
    m_model->setGrid(BuildBudgetGrid(*m_actuals, m_book, *shown));
    const std::string& error = m_model->grid().error();
    // Also clears an earlier message when the grid has no error.
    m_message->setText(ToQString(error));
    if (!error.empty()) {
        m_pages->setCurrentWidget(m_message);
        return;
    }
    showGrid();
}

void BudgetPanel::setShown(Shown shown)
{
    // Works through the chooser, whose change signal calls showGrid; choosing what is already
    // shown draws nothing anew.
    m_shownChoice->setCurrentIndex(m_shownChoice->findData(static_cast<int>(shown)));
}

void BudgetPanel::showGrid()
{
    // The chooser can call this at any time, so without a usable grid the message page stays in
    // front.
    if (!year() || !m_model->grid().error().empty())
        return;
    const auto shown = static_cast<Shown>(m_shownChoice->currentData().toInt());
    if (shown == Shown::Table) {
        m_pages->setCurrentWidget(m_table);
        return;
    }
    const ChartColours colours = ChartColours::fromPalette(palette());
    const OpenRows open = [this](const RowNarrowing& rows) { openRows(rows); };
    QChart* chart = shown == Shown::ByCategory ? MakeBudgetByCategoryChart(m_model->grid(), colours, open)
                                               : MakeCumulativeBudgetChart(m_model->grid(), colours, open);
    // setChart takes over the new chart but hands the old one back to the caller, so it is deleted
    // here, and only once the view no longer uses it.
    QChart* old = m_chartView->chart();
    m_chartView->setChart(chart);
    m_chartView->setAccessibleDescription(ChartDescription(*chart));
    delete old;
    m_pages->setCurrentWidget(m_chartView);
}

void BudgetPanel::openRows(const RowNarrowing& rows)
{
    if (!m_report)
        return;
    m_report->setNarrowing(rows);
    emit drilledDown();
}

bool BudgetPanel::openCell(int row, int column)
{
    const std::optional<RowNarrowing> narrowing = m_model->narrowing(row, column);
    if (!narrowing) {
        // A label has no rows to open, so its category folds or unfolds instead; toggle ignores
        // lines without children, such as the Total.
        if (column == BudgetModel::LabelColumn && row >= 0 && row < m_model->rowCount())
            m_model->toggle(m_model->lineOfRow(row));
        return false;
    }
    openRows(*narrowing);
    return m_report != nullptr;
}

bool BudgetPanel::printable() const
{
    // Guards what the export and print code dereferences without asking again: the report, the
    // result and the year. An empty book or a grid error makes it false.
    return m_report && m_result && year() && m_model->grid().error().empty();
}

void BudgetPanel::exportFile()
{
    if (!printable())
        return;
    const BudgetGrid& grid = m_model->grid();
    SuggestFileName(m_exportDialog, m_report->suggestedFileName("budget", "csv"));
    tellSaved(SaveViewExport(m_exportDialog, m_report->data(),
                             {BudgetTitle(*m_result, *year()).toStdString(), [this] { return sheet(); },
                              [&](CsvAmounts amounts) { return BudgetCsv(grid, amounts); }}));
}

std::shared_ptr<const SheetWriter> BudgetPanel::sheet() const
{
    if (!printable())
        return nullptr;
    return std::make_shared<BudgetSheet>(m_model->grid(), m_result->format());
}

std::unique_ptr<LaidOutDocument> BudgetPanel::printout() const
{
    const std::string title = BudgetTitle(*m_result, *year()).toStdString();
    // Takes the model's shown lines, so folded categories stay folded on paper, while the CSV and
    // the sheet are given the grid without that list. Callers check printable first.
    return PrintoutDocument(title, std::make_shared<const GridPrintout>(
                                       BudgetPrintout(m_model->grid(), m_model->shownLines(),
                                                      {title, ViewPagesFootnote(*m_report, *m_result)})));
}

void BudgetPanel::printGrid()
{
    if (printable())
        ShowDocumentPreview(printout());
}

void BudgetPanel::savePdf()
{
    if (!printable())
        return;
    SuggestFileName(m_pdfDialog, m_report->suggestedFileName("budget", "pdf"));
    tellSaved(SaveViewPdf(m_pdfDialog, [this] { return printout(); }));
}

void BudgetPanel::tellSaved(const std::optional<std::string>& path)
{
    // An empty path means that no file was saved, so nothing is announced.
    if (path)
        emit fileSaved(QString::fromStdString(*path));
}

} // namespace quillet
