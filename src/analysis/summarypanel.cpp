/*
 * Shows a report's result as a tree of groups beside a chart, and exports, prints and saves both.
 * A new result, grouping or chart kind marks the panel stale; refresh() then runs at once if the
 * panel is visible, otherwise when it is next shown. It groups the rows, fills the model, restores
 * the open groups, and only then lists the currencies and draws the chart, since each step reads
 * what the one before left. Exports and pages use the model's tree in the order of the sorted
 * view, so they match what is on screen.
 */
#include "analysis/summarypanel.h"

#include "analysis/chartimage.h"
#include "analysis/chartparts.h"
#include "analysis/chosenfile.h"
#include "analysis/flowlayout.h"
#include "analysis/panelparts.h"
#include "analysis/summarymodel.h"
#include "analysis/summaryprint.h"
#include "analysis/summarysortmodel.h"
#include "analysis/summaryworkbook.h"
#include "analysis/treesplitter.h"
#include "analysis/viewexport.h"
#include "output/exportfiletypes.h"
#include "output/savefile.h"
#include "preview/documentpdf.h"
#include "preview/previewdialog.h"
#include "report/currencynotice.h"
#include "reportview/emptynotice.h"
#include "reportview/qvreport.h"
#include "reportview/viewcolors.h"
#include "summary/summarycsv.h"
#include "summary/summarydrill.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QIODevice>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace quillet {

namespace {

// The case is ignored, so a name ending in ".SVG" counts as well.
bool EndsWithSvg(const std::string& path)
{
    return QString::fromStdString(path).endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// Gives a title such as "Summary by category / sub-category, " followed by the first and last
// dates of the result. Exports and printed pages share it.
QString SummaryTitle(const ReportResult& result, const SummaryTree& tree)
{
    return QStringLiteral("Summary by ") +
           SummaryModel::columnTitle(tree, SummaryModel::GroupColumn).toLower() + QStringLiteral(", ") +
           ToQString(ShortDateText(result.startDate())) + QStringLiteral(" - ") +
           ToQString(ShortDateText(result.endDate()));
}

} // namespace

SummaryPanel::SummaryPanel(TQVReport& report, QWidget* parent) : QWidget(parent), m_report(&report)
{
    setObjectName(QStringLiteral("summaryPanel"));
    m_exportDialog = ViewExportDialog();
    m_chartDialog.filters = {{"PNG image (*.png)", "*.png"}, {"SVG image (*.svg)", "*.svg"}};
    m_chartDialog.defaultSuffix = "png";
    m_pdfDialog = ViewPdfDialog();
    buildControls();
    // Queued: the fill that made the result goes on to its end first.
    connect(&report, &TQVReport::resultShown, this, &SummaryPanel::reportFilled, Qt::QueuedConnection);
}

SummaryPanel::~SummaryPanel() = default;

// Builds the widgets in the order they depend on each other. The choosers' signals are connected
// at the end, so filling the lists here starts no refresh.
void SummaryPanel::buildControls()
{
    // The bars wrap rather than cut their buttons on a narrow window.
    auto* bar = new FlowLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    m_groupBy = new QComboBox(this);
    m_groupBy->setObjectName(QStringLiteral("summaryGroupBy"));
    for (const GroupField field : ChoosableGroupFields())
        m_groupBy->addItem(ToQString(GroupFieldName(field)), static_cast<int>(field));
    m_thenBy = new QComboBox(this);
    m_thenBy->setObjectName(QStringLiteral("summaryThenBy"));
    NameChooser(*m_groupBy, QStringLiteral("Group by"));
    NameChooser(*m_thenBy, QStringLiteral("Then by"));
    // Comes after the first chooser is filled, because the second list leaves out the field chosen
    // there.
    fillSecondChoices();
    auto* expand = PanelButton(QStringLiteral("Expand all"), QStringLiteral("summaryExpand"), this);
    auto* collapse = PanelButton(QStringLiteral("Collapse all"), QStringLiteral("summaryCollapse"), this);
    auto* exportFile = PanelButton(QStringLiteral("Export..."), QStringLiteral("summaryExport"), this);
    auto* print = PanelButton(QStringLiteral("Print..."), QStringLiteral("summaryPrint"), this);
    auto* pdf = PanelButton(QStringLiteral("Save PDF..."), QStringLiteral("summarySavePdf"), this);
    bar->addWidget(CaptionedChooser(QStringLiteral("Group by"), m_groupBy, this));
    bar->addWidget(CaptionedChooser(QStringLiteral("then by"), m_thenBy, this));
    m_shares = new QCheckBox(QStringLiteral("% of total"), this);
    m_shares->setObjectName(QStringLiteral("summaryShares"));
    m_shares->setToolTip(QStringLiteral("Show each group's part of the money in and of the money out"));
    bar->addWidget(expand);
    bar->addWidget(collapse);
    bar->addWidget(m_shares);
    bar->addStretch();
    bar->addWidget(exportFile);
    bar->addWidget(print);
    bar->addWidget(pdf);

    m_model = new SummaryModel(this);
    m_sorted = new SummarySortModel(this);
    // The view sits on the sorted model, so indexes from the tree belong to that model and not to
    // m_model; nodes are read from them through roles.
    m_sorted->setSourceModel(m_model);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("summaryTree"));
    m_tree->setAccessibleName(QStringLiteral("Summary"));
    m_tree->setModel(m_sorted);
    m_tree->setSortingEnabled(true);
    // Sets the order the rows start in: by group name, from A on.
    m_tree->sortByColumn(SummaryModel::GroupColumn, Qt::AscendingOrder);
    m_tree->setAlternatingRowColors(true);
    // Needs both the tree, for its palette, and the model, which receives the colours.
    takeAmountColours();
    m_tree->setUniformRowHeights(true);
    // A double-click opens the rows behind a figure; the arrows fold.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(SummaryModel::GroupColumn, QHeaderView::Stretch);
    // Runs on to ViewColumnCount so that the share columns are sized to their contents too,
    // although they start hidden.
    for (int column = SummaryModel::CountColumn; column < SummaryModel::ViewColumnCount; ++column)
        m_tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Brings the columns in line with the box, which starts unchecked and sends toggled only when
    // it changes.
    showShares(false);
    connect(m_shares, &QCheckBox::toggled, this, &SummaryPanel::showShares);

    auto* chartSide = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    auto* chartBar = new FlowLayout;
    m_chartChoice = new QComboBox(chartSide);
    m_chartChoice->setObjectName(QStringLiteral("summaryChartKind"));
    NameChooser(*m_chartChoice, QStringLiteral("Chart"));
    for (const ChartKind kind : ChartKinds)
        m_chartChoice->addItem(ChartKindName(kind), static_cast<int>(kind));
    auto* saveChart =
        PanelButton(QStringLiteral("Save chart..."), QStringLiteral("summarySaveChart"), chartSide);
    auto* copyChart =
        PanelButton(QStringLiteral("Copy chart"), QStringLiteral("summaryCopyChart"), chartSide);
    chartBar->addWidget(PanelCaption(QStringLiteral("Chart"), m_chartChoice, chartSide));
    chartBar->addWidget(m_chartChoice);
    m_chartCurrency = new QComboBox(chartSide);
    m_chartCurrency->setObjectName(QStringLiteral("summaryChartCurrency"));
    NameChooser(*m_chartCurrency, QStringLiteral("Currency"));
    m_chartCurrencyBox = CaptionedChooser(QStringLiteral("Currency"), m_chartCurrency, chartSide);
    // Stays hidden until fillCurrencyChoices() finds currencies to offer.
    m_chartCurrencyBox->hide();
    chartBar->addWidget(m_chartCurrencyBox);
    chartBar->addStretch();
    chartBar->addWidget(saveChart);
    chartBar->addWidget(copyChart);
    m_chartView = new QChartView(chartSide);
    m_chartView->setObjectName(QStringLiteral("summaryChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    KeepChartTips(*m_chartView);
    // Small enough for the panel to fit the smallest main window.
    m_chartView->setMinimumSize(200, 150);
    chartLayout->addLayout(chartBar);
    chartLayout->addWidget(m_chartView);

    m_splitter = new TreeSplitter(m_tree, chartSide, this);
    m_pages = LayOutPanel(*this, bar, m_splitter, m_error, QStringLiteral("summaryError"));
    // An empty report says so over this view as over its table.
    m_emptyNotice = new EmptyNotice(m_tree->viewport());
    m_emptyNotice->setObjectName(QStringLiteral("summaryEmptyNotice"));
    connect(m_emptyNotice, &QLabel::linkActivated, m_report.data(), &TQVReport::offerTaken);
    m_currencyNotice = new QLabel(this);
    m_currencyNotice->setObjectName(QStringLiteral("summaryCurrencyNotice"));
    m_currencyNotice->setTextFormat(Qt::PlainText);
    m_currencyNotice->hide();
    // Between the tool bar and the pages.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_currencyNotice);
    m_tagCountNote = AddTagCountNote(*this);

    // The second list is refilled with its signals blocked, so the grouping is read here
    // explicitly, and once, after both choosers have settled.
    connect(m_groupBy, &QComboBox::currentIndexChanged, this, [this] {
        fillSecondChoices();
        readGroupingChoice();
    });
    connect(m_thenBy, &QComboBox::currentIndexChanged, this, &SummaryPanel::readGroupingChoice);
    connect(m_chartChoice, &QComboBox::currentIndexChanged, this,
            [this] { setChartKind(static_cast<ChartKind>(m_chartChoice->currentData().toInt())); });
    // The currency affects the chart alone, so the tree is left as it is. A stale panel skips
    // this, as its next refresh draws the chart anyway.
    connect(m_chartCurrency, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_stale && printable())
            redrawChart();
    });
    connect(expand, &QToolButton::clicked, m_tree, &QTreeView::expandAll);
    connect(collapse, &QToolButton::clicked, m_tree, &QTreeView::collapseAll);
    connect(exportFile, &QToolButton::clicked, this, &SummaryPanel::exportFile);
    connect(print, &QToolButton::clicked, this, &SummaryPanel::printSummary);
    connect(pdf, &QToolButton::clicked, this, &SummaryPanel::savePdf);
    connect(m_tree, &QTreeView::doubleClicked, this, &SummaryPanel::openRow);
    connect(m_tree, &QTreeView::activated, this, &SummaryPanel::openRow);
    connect(saveChart, &QToolButton::clicked, this, &SummaryPanel::saveChart);
    connect(copyChart, &QToolButton::clicked, this, &SummaryPanel::copyChart);
}

// Offers every field but the one chosen first, as grouping twice by the same field would add
// nothing. It runs again whenever the first choice changes.
void SummaryPanel::fillSecondChoices()
{
    // Read before the list is cleared, to be looked up again in the new one.
    const QVariant chosen = m_thenBy->currentData();
    // Clearing and refilling move the current index several times; without the blocker each move
    // would reach readGroupingChoice() with a half-filled list.
    const QSignalBlocker quiet(m_thenBy);
    m_thenBy->clear();
    m_thenBy->addItem(QStringLiteral("(nothing)"));
    for (const GroupField field : ChoosableGroupFields())
        if (static_cast<int>(field) != m_groupBy->currentData().toInt())
            m_thenBy->addItem(ToQString(GroupFieldName(field)), static_cast<int>(field));
    // findData gives -1 for a field that has left the list, and max turns that into 0. With
    // Category then Payee, changing the first to Payee takes Payee out of this list, and the
    // second falls back to "(nothing)".
    m_thenBy->setCurrentIndex(std::max(0, m_thenBy->findData(chosen)));
}

void SummaryPanel::readGroupingChoice()
{
    Grouping grouping;
    grouping.first = static_cast<GroupField>(m_groupBy->currentData().toInt());
    // Entry 0 is "(nothing)", which carries no field; reading its data as a number would give a
    // field nobody chose.
    if (m_thenBy->currentIndex() > 0)
        grouping.second = static_cast<GroupField>(m_thenBy->currentData().toInt());
    m_grouping = grouping;
    // A hidden panel only notes that it is out of date, and showEvent() does the grouping later.
    m_stale = true;
    if (isVisible())
        refresh();
}

// Sets both choosers in silence, then reads them back once, so a change of two fields costs one
// refresh instead of two.
void SummaryPanel::setGrouping(const Grouping& grouping)
{
    {
        const QSignalBlocker quiet(m_groupBy);
        m_groupBy->setCurrentIndex(m_groupBy->findData(static_cast<int>(grouping.first)));
        // The blocked signal would have done this. The second list has to fit the new first field
        // before its entry is looked up.
        fillSecondChoices();
        const QSignalBlocker quietToo(m_thenBy);
        // A second field that is not in the list gives index -1, which readGroupingChoice() takes
        // as no second level.
        m_thenBy->setCurrentIndex(grouping.second ? m_thenBy->findData(static_cast<int>(*grouping.second))
                                                  : 0);
    }
    // The grouping kept is the one the choosers show, not the argument itself.
    readGroupingChoice();
}

// Serves callers and the chooser's own signal alike. The blocker lets the chooser follow a
// caller's kind without calling back into this method.
void SummaryPanel::setChartKind(ChartKind kind)
{
    {
        const QSignalBlocker quiet(m_chartChoice);
        m_chartChoice->setCurrentIndex(m_chartChoice->findData(static_cast<int>(kind)));
    }
    m_chartKind = kind;
    m_stale = true;
    if (isVisible())
        refresh();
}

void SummaryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up on whatever changed while the panel was hidden. A panel that is up to date is not
    // grouped again.
    if (m_stale)
        refresh();
}

void SummaryPanel::showShares(bool shown)
{
    for (const int column : {SummaryModel::MoneyInShareColumn, SummaryModel::MoneyOutShareColumn})
        m_tree->setColumnHidden(column, !shown);
    // The tree keeps its figures in view beside the chart; before the chart there is none.
    if (m_splitter)
        m_splitter->fitTree();
}

// Arrives through the event loop after the report has finished filling, so the result read in
// refresh() is complete.
void SummaryPanel::reportFilled()
{
    m_stale = true;
    if (isVisible())
        refresh();
}

void SummaryPanel::refresh()
{
    if (!m_report)
        return;
    m_stale = false;
    // Kept as a member so that the chart, the exports and the pages work from the same result as
    // the tree until the next refresh.
    m_result = m_report->result();
    const CurrencyNotice notice = NoticeOf(*m_result);
    m_currencyNotice->setText(ToQString(notice.text));
    m_currencyNotice->setToolTip(ToQString(notice.details));
    m_currencyNotice->setVisible(!notice.text.empty());
    // Without a second level the optional is empty and compares unequal to Tag, so one test covers
    // both levels.
    m_tagCountNote->setVisible(m_grouping.first == GroupField::Tag || m_grouping.second == GroupField::Tag);
    SummaryTree tree = GroupShownRows(*m_result, m_grouping);
    // The message is copied out before the tree is moved. The model gets the failed tree as well:
    // it then shows no rows, and printable() turns false, which stops exports, pages and
    // drill-downs.
    if (!tree.error().empty()) {
        m_error->setText(ToQString(tree.error()));
        m_model->setTree(std::move(tree));
        m_pages->setCurrentWidget(m_error);
        return;
    }
    // Must be read before setTree(), whose model reset makes the view forget which groups are
    // open. Paths of names are kept because node numbers may differ in the new tree.
    const QSet<QStringList> expanded = expandedPaths();
    m_model->setTree(std::move(tree));
    expandPaths(expanded);
    m_emptyNotice->say(m_report->emptyNoticeText());
    // Returns from the error page that a failed grouping may have left in front.
    m_pages->setCurrentIndex(0);
    m_splitter->fitTree();
    // Reads the new tree from the model and must come before the chart, which is drawn for the
    // currency chosen here.
    fillCurrencyChoices();
    redrawChart();
}

void SummaryPanel::fillCurrencyChoices()
{
    const QVariant chosen = m_chartCurrency->currentData();
    // Keeps the refill from drawing the chart for each passing index; refresh() draws it once
    // afterwards.
    const QSignalBlocker quiet(m_chartCurrency);
    m_chartCurrency->clear();
    for (const ChartCurrency& currency : ChartCurrencies(m_model->tree()))
        m_chartCurrency->addItem(ToQString(currency.name), currency.currency);
    // The currency chosen before stays while the rows hold it; else the first of the totals.
    m_chartCurrency->setCurrentIndex(std::max(0, m_chartCurrency->findData(chosen)));
    // With no currencies to choose between, the chooser disappears and chartCurrency() returns
    // none.
    m_chartCurrencyBox->setVisible(m_chartCurrency->count() > 0);
}

// No value leaves the choice to MakeReportChart. The number is the one stored with the entry, not
// its place in the list.
std::optional<std::uint32_t> SummaryPanel::chartCurrency() const
{
    if (m_chartCurrency->count() == 0)
        return std::nullopt;
    return m_chartCurrency->currentData().toUInt();
}

// Needs a result and a tree without an error, so callers other than refresh() ask printable()
// first.
void SummaryPanel::redrawChart()
{
    // setChart() hands the previous chart back to the caller instead of deleting it, so it is
    // remembered here and deleted once the new one is in place.
    QChart* old = m_chartView->chart();
    QChart* chart = MakeReportChart(
        m_chartKind, *m_result, m_model->tree(), ChartColours::fromPalette(palette()),
        [this](const RowNarrowing& rows) { openRows(rows); }, chartCurrency());
    m_chartView->setChart(chart);
    m_chartView->setAccessibleName(chart->title());
    // The drawing itself says nothing to a screen reader, so the chart is also described in words,
    // renewed with each chart.
    m_chartView->setAccessibleDescription(ChartDescription(*chart));
    delete old;
    // The table beside the chart reads at the size of the chart's words.
    if (!chart->axes().isEmpty()) {
        // Reached only when the chart has axes; a ring has none and leaves the tree's font as it
        // was.
        QFont font = m_tree->font();
        font.setPointSizeF(chart->axes().first()->labelsFont().pointSizeF());
        // Another font size changes the width of the figures, so the splitter fits the tree again,
        // but only when the font really differs.
        if (font != m_tree->font()) {
            m_tree->setFont(font);
            m_splitter->fitTree();
        }
    }
}

// Visits the groups from top to bottom as sorted, each before its sub-groups, and goes below a
// group only if the visitor returns true. The path holds the names from the top level down: for
// Fruit under Food the visitor sees Food first, then Food and Fruit. The total row is visited as
// well.
void SummaryPanel::walkGroups(const GroupVisitor& visit) const
{
    // A std::function because the lambda calls itself by name. It captures by reference and must
    // not outlive this call.
    const std::function<void(const QModelIndex&, QStringList&)> walk = [&](const QModelIndex& parent,
                                                                           QStringList& path) {
        for (int row = 0; row < m_sorted->rowCount(parent); ++row) {
            const QModelIndex group = m_sorted->index(row, SummaryModel::GroupColumn, parent);
            // The bare name, so that a path does not depend on how the group's text is worded.
            path << group.data(SummaryModel::SortRole).toString();
            if (visit(group, path))
                walk(group, path);
            // Takes off this row's name again, so the next sibling starts from the parent's path.
            path.removeLast();
        }
    };
    QStringList path;
    walk({}, path);
}

QSet<QStringList> SummaryPanel::expandedPaths() const
{
    QSet<QStringList> paths;
    walkGroups([&](const QModelIndex& group, const QStringList& path) {
        // A closed group ends the walk there, so a sub-group left open inside it is not
        // remembered.
        if (!m_tree->isExpanded(group))
            return false;
        paths.insert(path);
        return true;
    });
    return paths;
}

void SummaryPanel::expandPaths(const QSet<QStringList>& paths)
{
    // Opens parents before their sub-groups. Paths whose groups are missing from the new tree are
    // never met and drop out by themselves.
    walkGroups([&](const QModelIndex& group, const QStringList& path) {
        if (!paths.contains(path))
            return false;
        m_tree->expand(group);
        return true;
    });
}

// Lists the nodes in sorted order, closed groups included, since folding is a matter of the view
// and not of what is exported. The numbers are valid only for the tree now in the model.
std::vector<int> SummaryPanel::shownOrder() const
{
    std::vector<int> order;
    walkGroups([&](const QModelIndex& group, const QStringList&) {
        // Left out because SummaryCsvBlock writes the total itself.
        if (group.data(SummaryModel::TotalRole).toBool())
            return false;
        order.push_back(group.data(SummaryModel::NodeRole).toInt());
        return true;
    });
    return order;
}

void SummaryPanel::exportFile()
{
    if (!printable() || !m_report)
        return;
    const SummaryTree& tree = m_model->tree();
    const std::vector<int> order = shownOrder();
    SuggestFileName(m_exportDialog, m_report->suggestedFileName("summary", "csv"));
    // The sheet and the text are passed as functions, so neither is built until SaveViewExport
    // calls for it. Both use the one order taken above.
    tellSaved(SaveViewExport(m_exportDialog, m_report->data(),
                             {SummaryTitle(*m_result, tree).toStdString(),
                              [&] { return std::make_shared<SummarySheet>(SummarySheetOf(tree, order)); },
                              [&](CsvAmounts amounts) { return SummaryCsvBlock(tree, order, amounts); }}));
}

void SummaryPanel::openRow(const QModelIndex& index)
{
    if (!m_report || !printable() || !index.isValid())
        return;
    // Asked through the role because the index belongs to the sorted model, whose internal ids are
    // not node numbers.
    const int node = index.siblingAtColumn(SummaryModel::GroupColumn).data(SummaryModel::NodeRole).toInt();
    // The column goes along so that the rows opened can depend on which figure was clicked, not
    // only on the group.
    openRows(SummaryNarrowing(m_model->tree(), node, index.column()));
}

// The common end of a click in the tree and one in the chart: narrows the report first, then
// signals, so that a listener finds the narrowing already set.
void SummaryPanel::openRows(const RowNarrowing& rows)
{
    if (!m_report)
        return;
    m_report->setNarrowing(rows);
    emit drilledDown();
}

// No path means that nothing was saved, and then no signal is sent.
void SummaryPanel::tellSaved(const std::optional<std::string>& path)
{
    if (path)
        emit fileSaved(QString::fromStdString(*path));
}

void SummaryPanel::saveChart()
{
    // The report only supplies the suggested name; the chart can be saved without it.
    if (m_report)
        SuggestFileName(m_chartDialog, m_report->suggestedFileName("chart", "png"));
    tellSaved(SaveChosenFile(m_chartDialog, [this](QIODevice& file, const std::string& path) {
        // The ending of the chosen path decides the format, and any ending other than .svg is
        // written as PNG.
        if (EndsWithSvg(path))
            WriteWidgetSvg(*m_chartView, m_chartView->chart()->title(), file);
        else
            WriteWidgetPng(*m_chartView, file);
        return true;
    }));
}

void SummaryPanel::copyChart()
{
    // Copies the view as it looks on screen, at its present size and in the theme's colours.
    QApplication::clipboard()->setImage(m_chartView->grab().toImage());
}

// Builds the pages for both the preview and the PDF. It uses the result unchecked, so callers must
// ask printable() first.
std::unique_ptr<SummaryPrintout> SummaryPanel::printout() const
{
    // The pages have no footer: their title says how converted amounts were converted.
    const std::string note = ConversionNote(*m_result);
    // The chart is made anew in colours for paper, and with no function for opening rows, as a
    // page cannot be clicked. The printout owns it, apart from the one on screen.
    return std::make_unique<SummaryPrintout>(
        SummaryTitle(*m_result, m_model->tree()) + (note.empty() ? QString() : QStringLiteral("; ") + ToQString(note)),
        m_model->tree(), shownOrder(),
        std::unique_ptr<QChart>(MakeReportChart(m_chartKind, *m_result, m_model->tree(),
                                                ChartColours::forPaper(), {}, chartCurrency())));
}

// False before the first refresh and after a grouping that failed. It guards the chart and the
// drill-downs as well as the pages.
bool SummaryPanel::printable() const
{
    return m_result && m_model->tree().error().empty();
}

void SummaryPanel::printSummary()
{
    if (!printable())
        return;
    // The preview takes ownership of the pages, so later changes to this panel's chart do not
    // touch the chart in them.
    ShowDocumentPreview(printout());
}

void SummaryPanel::savePdf()
{
    if (!printable() || !m_report)
        return;
    SuggestFileName(m_pdfDialog, m_report->suggestedFileName("summary", "pdf"));
    // The pages are built inside the function that writes them, so no chart is drawn for paper
    // before there is a file to write to.
    tellSaved(SaveChosenFile(m_pdfDialog, [this](QIODevice& file, const std::string&) {
        WriteDocumentPdf(*printout(), file);
        return true;
    }));
}

void SummaryPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // Done even when the panel is stale or has no result, because refresh() draws a new chart but
    // does not take the amount colours again.
    takeAmountColours();
    // A new theme: the chart takes its colours again.
    if (!m_stale && printable())
        redrawChart();
}

void SummaryPanel::takeAmountColours()
{
    // The tree's rows are the palette's base and alternate base, as the table's are.
    const ViewColors& colours = ViewColorsFor(m_tree->palette());
    m_model->setAmountColours(colours.figureNotNegative, colours.figureNegative);
}

} // namespace quillet
