/*
 * Shows the balances of a report as a table above a chart, and exports, prints or saves them. A
 * follower calls refresh, which reads the balances into the model, fills the caption and the
 * currency chooser and ends in redrawChart; a change in either chooser goes straight to
 * redrawChart. m_ready tells whether the model holds balances that were read successfully, and the
 * chart, exports and printouts depend on it. A double-click in the table or the chart leads to
 * openRows, which narrows the report and emits drilledDown.
 */
#include "analysis/balancespanel.h"

#include "analysis/balancechart.h"
#include "analysis/balancesmodel.h"
#include "analysis/flowlayout.h"
#include "analysis/panelparts.h"
#include "analysis/reportfollower.h"
#include "analysis/viewexport.h"
#include "balances/balancescsv.h"
#include "balances/balancesdrill.h"
#include "balances/balancesheet.h"
#include "balances/balancespages.h"
#include "preview/laidoutdocument.h"
#include "preview/previewdialog.h"
#include "reportview/qvreport.h"
#include "reportview/viewcolors.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

namespace quillet {

BalancesPanel::BalancesPanel(TQVReport& report, QWidget* parent)
    : QWidget(parent), m_report(&report), m_exportDialog(ViewExportDialog()), m_pdfDialog(ViewPdfDialog())
{
    setObjectName(QStringLiteral("balancesPanel"));
    buildControls();
    // Comes after buildControls, because refresh works on the widgets and the model made there.
    m_follower = new ReportFollower(*this, report, [this] { refresh(); });
}

BalancesPanel::~BalancesPanel() = default;

void BalancesPanel::buildControls()
{
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("balancesCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_dates = new QLabel(this);
    m_dates->setObjectName(QStringLiteral("balancesDates"));
    m_dates->setIndent(8);
    m_periodChoice = new QComboBox(this);
    m_periodChoice->setObjectName(QStringLiteral("balancesPeriod"));
    // The period goes along as the item's data: chartPeriod reads it back and setChartPeriod looks
    // it up, so neither depends on the order of the items.
    for (const BalancePeriod period : BalancePeriodChoices)
        m_periodChoice->addItem(ToQString(BalancePeriodName(period)), static_cast<int>(period));
    // Chosen before the signals are connected below; redrawChart could not run yet, as the chart
    // view and the model do not exist.
    m_periodChoice->setCurrentIndex(m_periodChoice->findData(static_cast<int>(BalancePeriod::Month)));
    NameChooser(*m_periodChoice, QStringLiteral("Chart by"));
    m_currencyChoice = new QComboBox(this);
    m_currencyChoice->setObjectName(QStringLiteral("balancesChartCurrency"));
    NameChooser(*m_currencyChoice, QStringLiteral("Chart currency"));
    auto* exportFile = PanelButton(QStringLiteral("Export..."), QStringLiteral("balancesExport"), this);
    auto* print = PanelButton(QStringLiteral("Print..."), QStringLiteral("balancesPrint"), this);
    auto* pdf = PanelButton(QStringLiteral("Save PDF..."), QStringLiteral("balancesSavePdf"), this);

    auto* bar = new FlowLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(m_caption);
    bar->addWidget(m_dates);
    bar->addWidget(CaptionedChooser(QStringLiteral("Chart by"), m_periodChoice, this));
    bar->addWidget(m_currencyChoice);
    bar->addStretch();
    bar->addWidget(exportFile);
    bar->addWidget(print);
    bar->addWidget(pdf);

    m_model = new BalancesModel(this);
    m_model->setColors(ViewColorsFor(palette()));
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("balancesTable"));
    m_table->setAccessibleName(QStringLiteral("Balances"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(false);

    m_chartView = new QChartView(this);
    m_chartView->setObjectName(QStringLiteral("balancesChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(200, 150);
    m_chartView->setToolTip(QStringLiteral("Double-click a line to see its transactions up to that day"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_table);
    split->addWidget(m_chartView);
    // The chart, at index 1, takes the extra height when the panel grows, since the table keeps a
    // stretch factor of 0.
    split->setStretchFactor(1, 1);

    // This call also sets m_error, which is still null here. refresh relies on page 0 being the
    // one with the table and chart.
    m_pages = LayOutPanel(*this, bar, split, m_error, QStringLiteral("balancesError"));

    // Connected once everything redrawChart touches has been made.
    connect(m_periodChoice, &QComboBox::currentIndexChanged, this, &BalancesPanel::redrawChart);
    connect(m_currencyChoice, &QComboBox::currentIndexChanged, this, &BalancesPanel::redrawChart);
    connect(exportFile, &QToolButton::clicked, this, &BalancesPanel::exportFile);
    connect(print, &QToolButton::clicked, this, &BalancesPanel::printBalances);
    connect(pdf, &QToolButton::clicked, this, &BalancesPanel::savePdf);
    // Shared by double-click and activation, so that Enter on a cell does the same as the mouse.
    const auto open = [this](const QModelIndex& index) { openCell(index.row(), index.column()); };
    connect(m_table, &QTableView::doubleClicked, this, open);
    connect(m_table, &QTableView::activated, this, open);
}

void BalancesPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A palette change may arrive before buildControls has made the model.
    if (event->type() == QEvent::PaletteChange && m_model)
        m_model->setColors(ViewColorsFor(palette()));
}

void BalancesPanel::refresh()
{
    // The pointer becomes null by itself when the report is destroyed, and the panel then keeps
    // what it shows.
    if (!m_report)
        return;
    // Uses m_follower, so refresh must not run before the constructor has stored it.
    m_follower->refreshed();
    // Cleared first and set again only after a successful read, so a closed data set and a failed
    // read both leave it false.
    m_ready = false;
    std::string error;
    // Before a run there is nothing to read: no accounts were chosen for it.
    if (m_report->data().DataSet().IsOpen()) {
        try {
            // An exception from here ends up as text on the error page, and m_ready stays false
            // because the line after it is skipped.
            m_model->setBalances(ReadReportBalances(m_report->data()));
            m_ready = true;
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    // Drops the figures of an earlier run, so that they do not stay in the table beside an error
    // or a report that has not run.
    if (!m_ready)
        m_model->setBalances({});
    // Refers to the model's own balances, so it is taken after the last setBalances of this
    // method.
    const Balances& balances = m_model->balances();
    m_caption->setText(m_ready ? ToQString(BalanceCaption(balances)) : QString());
    m_dates->setText(m_ready ? QStringLiteral("%1 - %2").arg(ToQString(ShortDateText(balances.startDate())),
                                                             ToQString(ShortDateText(balances.endDate())))
                             : QString());
    {
        // Clearing and filling the box changes its current index, and each change would redraw the
        // chart from a half-filled list. The single redraw at the end replaces them. Refilling
        // also puts the choice back on the first currency.
        const QSignalBlocker quiet(m_currencyChoice);
        m_currencyChoice->clear();
        for (std::uint32_t currency = 0; currency < balances.currencyCount(); ++currency)
            m_currencyChoice->addItem(ToQString(balances.currency(currency).name), currency);
        // With a single currency the box is hidden but still holds its item, so redrawChart reads
        // the currency from it as usual.
        m_currencyChoice->setVisible(balances.currencyCount() > 1);
    }
    m_error->setText(ToQString(error));
    // A report that has not run is no error: it shows page 0 with an empty table and a blank
    // chart.
    m_pages->setCurrentWidget(error.empty() ? m_pages->widget(0) : m_error);
    // Comes last, since it reads m_ready, the model and both choosers, and since it may itself
    // switch to the error page if reading the series fails.
    redrawChart();
}

void BalancesPanel::setChartPeriod(BalancePeriod period)
{
    // The redraw follows from the box's signal, so setting the period already chosen redraws
    // nothing. findData gives -1 for a period that is not in the list, which leaves the box
    // without a choice.
    m_periodChoice->setCurrentIndex(m_periodChoice->findData(static_cast<int>(period)));
}

BalancePeriod BalancesPanel::chartPeriod() const
{
    return static_cast<BalancePeriod>(m_periodChoice->currentData().toInt());
}

void BalancesPanel::redrawChart()
{
    // Emptied first, so a failure below leaves no series and the view gets a blank chart instead
    // of the old lines.
    m_series.clear();
    if (m_ready && m_report) {
        try {
            m_series = ReportBalanceSeries(m_report->data(), m_model->balances(), chartPeriod());
        } catch (const std::exception& failure) {
            m_error->setText(ToQString(failure.what()));
            m_pages->setCurrentWidget(m_error);
        }
    }
    // setChart does not delete the chart it replaces, so the old one is kept here and deleted once
    // the view has let go of it.
    QChart* old = m_chartView->chart();
    // Without series an empty chart is made and not a null one, as its title is read below. With
    // no currency in the box, the invalid data converts to 0.
    QChart* chart = m_series.empty() ? new QChart
                                     : MakeBalanceChart(m_series, m_model->balances(),
                                                        m_currencyChoice->currentData().toUInt(),
                                                        ChartColours::fromPalette(palette()),
                                                        [this](const RowNarrowing& rows) { openRows(rows); });
    m_chartView->setChart(chart);
    m_chartView->setAccessibleName(chart->title());
    delete old;
}

void BalancesPanel::openRows(const RowNarrowing& rows)
{
    if (!m_report)
        return;
    // The report is narrowed before the signal goes out, so that receivers find it already showing
    // the new rows.
    m_report->setNarrowing(rows);
    emit drilledDown();
}

bool BalancesPanel::openCell(int row, int column)
{
    // Rows are checked here because line() does not check them. The column goes unchecked to
    // BalanceNarrowing, which gives nothing for a cell without rows behind it.
    if (!m_report || row < 0 || row >= m_model->rowCount())
        return false;
    const std::optional<RowNarrowing> narrowing =
        BalanceNarrowing(m_model->balances(), m_model->line(row), column);
    if (!narrowing)
        return false;
    openRows(*narrowing);
    return true;
}

std::string BalancesPanel::title() const
{
    const Balances& balances = m_model->balances();
    return BalanceCaption(balances) + ", " + ShortDateText(balances.startDate()) + " - " +
           ShortDateText(balances.endDate());
}

void BalancesPanel::exportFile()
{
    if (!printable() || !m_report)
        return;
    // The sheet and the CSV text are passed as functions, so that the one needed can be made for
    // the format asked for, from the balances then in the model.
    SaveViewExport(m_exportDialog, m_report->data(),
                   {title(), [this] { return sheet(); },
                    [this](CsvAmounts amounts) { return BalancesCsv(m_model->balances(), amounts); }});
}

std::shared_ptr<const SheetWriter> BalancesPanel::sheet() const
{
    // The model still holds empty balances when a read has failed, so m_ready decides and not the
    // model's contents.
    if (!printable())
        return nullptr;
    return std::make_shared<BalancesSheet>(m_model->balances());
}

// Does not test m_ready itself: printBalances and savePdf do so before it is called.
std::unique_ptr<LaidOutDocument> BalancesPanel::printout() const
{
    GridPageTexts texts;
    texts.title = title();
    // If the report is gone, the pages are still made, without a footnote.
    if (m_report)
        texts.footnote = ViewPagesFootnote(*m_report, *m_report->result());
    auto grid = std::make_shared<const PrintableBalances>(m_model->balances());
    const std::vector<int> lines = grid->lines();
    // title() is called again instead of reading texts.title, because texts is moved from in the
    // other argument and the order of the two is not fixed.
    return PrintoutDocument(title(), std::make_shared<const GridPrintout>(grid, lines, std::move(texts)));
}

void BalancesPanel::printBalances()
{
    if (printable())
        ShowDocumentPreview(printout());
}

void BalancesPanel::savePdf()
{
    if (!printable())
        return;
    SaveViewPdf(m_pdfDialog, [this] { return printout(); });
}

} // namespace quillet
