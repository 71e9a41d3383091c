#include "reportview/qvreport.h"

#include "db/schema.h"
#include "report/accountrow.h"
#include "report/categorycollector.h"
#include "report/reportrows.h"
#include "report/reportstatement.h"
#include "report/rowfilter.h"
#include "reportview/griddrawcell.h"
#include "reportview/outlineshape.h"
#include "reportview/reportgrid.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/reportmodel.h"
#include "reportview/totalbar.h"
#include "text/moneytext.h"
#include "ui/dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <future>

namespace quillet {

namespace {

constexpr int RealAmountColumn = ReportColumns::RealAmountColumn;

} // namespace

TQVReport::TQVReport(QWidget* owner, Connection& connection) : QFrame(owner)
{
    setUpView();
    FCategories = std::make_unique<TQVRCategories>();
    FQuery = std::make_unique<Query>(connection);
    // The statement holds no parameters; a colon in it is plain text.
    FQuery->setParamCheck(false);
    FAccountQuery = std::make_unique<Query>(connection);
    FAccounts = std::make_unique<TQVRAccounts>();
    loadAccounts();
}

TQVReport::~TQVReport()
{
    delete FTotalPanel;
    FTotalPanel = nullptr;
    FTotalLabel = nullptr;
    FTotalFrame = nullptr;
    FTopLine = nullptr;
    delete FGrid;
    FGrid = nullptr;
    FQuery.reset();
    FAccountQuery.reset();
    FAccounts.reset();
    FCategories.reset();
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
    FTotalPanel = new TotalBar(this);
    FTotalPanel->setObjectName(QStringLiteral("FTotalPanel"));
    FTotalLabel = FTotalPanel->label();
    FTotalLabel->setObjectName(QStringLiteral("FTotalLabel"));
    FTotalLabel->setText(QString::fromStdString(FixedText(0, 9, 2)));
    FTotalFrame = FTotalPanel->frame();
    FTotalFrame->setObjectName(QStringLiteral("FTotalFrame"));
    FTopLine = FTotalPanel->topLine();
    FTopLine->setObjectName(QStringLiteral("FTopLine"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FGrid);
    layout->addWidget(FTotalPanel);

    connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, &TQVReport::placeTotal);
    connect(FGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TQVReport::placeTotal);
    placeTotal();
}

void TQVReport::loadAccounts()
{
    FAccountQuery->setSql(schema::OpenAccountsSql);
    FAccountQuery->Open();
    for (FAccountQuery->First(); !FAccountQuery->Eof(); FAccountQuery->Next())
        FAccounts->AddAccount(AccountFromRow(*FAccountQuery));
    FAccountQuery->Close();
}

void TQVReport::RunReport(DateValue startDate, DateValue endDate)
{
    const AccountLists lists = SelectedAccountLists(*FAccounts);
    if (lists.from.empty()) {
        dropRun();
        dialogs().message(MessageKind::Information, "You have to select at least one account.");
        return;
    }
    const std::string statement = ReportStatement(lists, startDate, endDate);
    std::shared_ptr<RowSet> rows;
    try {
        rows = ReadReportRows(FQuery->connection(), statement, startDate, endDate);
    } catch (...) {
        dropRun();
        FQuery->setSql(statement);
        throw;
    }
    // Cancelled by the user: the report keeps its earlier run.
    if (!rows)
        return;
    dropRun();
    FQuery->setSql(statement);
    FQuery->OpenWithRows(rows);
    m_runStart = startDate;
    m_runEnd = endDate;
    // The categories are gathered on another core while the table fills; both only read the rows.
    auto categories =
        std::async(std::launch::async, [this] { CollectCategories(*FQuery->rows(), *FCategories); });
    FillGrid();
    categories.get();
}

void TQVReport::dropRun()
{
    FQuery->Close();
    m_filterText.clear();
    m_filtered = false;
    FQuery->setRowFilter({});
}

void TQVReport::SetFilter(const std::string& text)
{
    m_filterText = text;
    m_filtered = !m_filterText.empty();
    filterAndFill();
}

void TQVReport::AddFilter(const std::string& fieldName, const std::string& value, const std::string& op)
{
    if (fieldName.empty() || op.empty())
        return;
    const std::string condition = fieldName + "=" + QuoteText(value);
    m_filterText = m_filterText.empty() ? condition : m_filterText + " " + op + " " + condition;
    m_filtered = true;
    filterAndFill();
}

TQVReport::FilterBatch::FilterBatch(TQVReport& report) : m_report(report)
{
    m_report.m_batching = true;
    m_report.m_batchChanged = false;
}

TQVReport::FilterBatch::~FilterBatch()
{
    m_report.m_batching = false;
}

void TQVReport::FilterBatch::apply()
{
    m_report.m_batching = false;
    if (m_report.m_batchChanged)
        m_report.filterAndFill();
}

void TQVReport::filterAndFill()
{
    if (m_batching) {
        m_batchChanged = true;
        return;
    }
    try {
        applyFilter();
    } catch (const EFilterError&) {
        // Filtering goes off, and the table shows every row before the refusal passes on.
        m_filtered = false;
        FQuery->setRowFilter({});
        FillGrid();
        throw;
    }
    FillGrid();
}

void TQVReport::applyFilter()
{
    // A closed query only keeps the text; the next run drops it.
    if (!FQuery->IsOpen())
        return;
    if (!m_filtered) {
        FQuery->setRowFilter({});
        return;
    }
    auto filter = std::make_shared<const RowFilter>(m_filterText, *FQuery->rows());
    FQuery->setRowFilter(
        [filter](const RowSet& rows, std::size_t row) { return filter->matches(rows, row); });
}

void TQVReport::FillGrid()
{
    if (!FQuery->IsOpen())
        return;
    m_view.setRows(FQuery->rows(), FQuery->passingRows());
    fillTable();
}

void TQVReport::fillTable()
{
    FGrid->showOrder(m_view.order());
    m_result = std::make_shared<const ReportResult>(m_view.shown(), m_runStart, m_runEnd);
    FTotal = m_result->total();
    FStartDate = m_result->startDate();
    FEndDate = m_result->endDate();
    FGrid->reportModel().setResult(m_result);
    FTotalLabel->setText(QString::fromStdString(MoneyText(FTotal)));
    placeTotal();
    emit resultShown();
    // Every view shows the stopped result; the caller tells the user why it stopped.
    if (m_result->failure())
        std::rethrow_exception(m_result->failure());
}

void TQVReport::setSearch(const std::string& text)
{
    m_view.setSearch(text);
    // The table keeps the rows of the last run also while the query is closed.
    if (m_view.shown())
        fillTable();
}

void TQVReport::sortBy(int column)
{
    m_view.setOrder(m_view.order().clicked(column));
    if (m_view.shown())
        fillTable();
}

std::shared_ptr<const ShownRows> TQVReport::shownRows() const
{
    return FQuery->IsOpen() ? m_result->rows() : nullptr;
}

const ReportTable& TQVReport::Table() const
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
    if (!FGrid || !FTotalPanel)
        return;
    // The amount starts on the grid line before the REAL AMOUNT cell and is as
    // wide as the cell. The grid has no frame and no row header: its cells
    // start at its left edge.
    const int left =
        FGrid->x() - FTotalPanel->x() + FGrid->columnViewportPosition(RealAmountColumn) - GridLineWidth;
    FTotalPanel->placeTotal(left, CellSize(FGrid->columnWidth(RealAmountColumn)), FGrid->width());
    // Like a cell's text, the total widens its column when it does not fit.
    WidenToFit(*FGrid->horizontalHeader(), RealAmountColumn,
               FTotalLabel->fontMetrics().horizontalAdvance(FTotalLabel->text()));
}

} // namespace quillet
