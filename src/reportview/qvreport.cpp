#include "reportview/qvreport.h"

#include "report/reporttable.h"
#include "reportview/griddrawcell.h"
#include "reportview/narrowingbar.h"
#include "reportview/outlineshape.h"
#include "reportview/reportgrid.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/reportmodel.h"
#include "reportview/totalbar.h"
#include "reportview/workwait.h"
#include "text/moneytext.h"
#include "ui/dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace quillet {

namespace {

constexpr int RealAmountColumn = ReportColumns::RealAmountColumn;

} // namespace

TQVReport::TQVReport(QWidget* owner, Connection& connection) : QFrame(owner), m_data(connection)
{
    setUpView();
    m_data.setResultListener([this] { showResult(); });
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
    m_narrowingBar = new NarrowingBar(this);
    layout->addWidget(m_narrowingBar);
    layout->addWidget(FGrid);
    layout->addWidget(FTotalPanel);
    connect(m_narrowingBar, &NarrowingBar::cleared, this, [this] { setNarrowing(std::nullopt); });
    // Escape is taken only while there is a narrowing to drop.
    m_showAll = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { setNarrowing(std::nullopt); });
    m_showAll->setContext(Qt::WidgetWithChildrenShortcut);
    m_showAll->setEnabled(false);

    connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, &TQVReport::placeTotal);
    connect(FGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TQVReport::placeTotal);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TQVReport::columnClicked);
    placeTotal();
}

void TQVReport::setNarrowing(std::optional<RowNarrowing> narrowing)
{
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
    if (m_data.RunReport(startDate, endDate, wait) == ReportData::RunOutcome::NoAccount)
        dialogs().message(MessageKind::Information, "You have to select at least one account.");
}

void TQVReport::showResult()
{
    FGrid->showOrder(m_data.order());
    FGrid->reportModel().setResult(m_data.result());
    FTotalLabel->setText(QString::fromStdString(MoneyText(m_data.result()->total())));
    placeTotal();
    const QString narrowing =
        m_data.narrowing() ? QString::fromStdString(m_data.narrowing()->label) : QString();
    if (narrowing != m_narrowingText) {
        m_narrowingText = narrowing;
        m_narrowingBar->showNarrowing(narrowing);
        m_showAll->setEnabled(!narrowing.isEmpty());
        emit narrowingChanged();
    }
    emit resultShown();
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
