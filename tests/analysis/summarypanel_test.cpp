/*
 * Drives the summary panel inside a shown tab, the way a user would: switching views, filtering,
 * grouping, hovering over charts, exporting, printing and resizing. The fixture finds the panel
 * and the view switch among the tab's children, and the tests read results from the widgets'
 * models, the written files and the recorded dialogs. An answer to a file dialog has to be queued
 * before the action that asks for it. After a filter change or a switch to the summary, pending
 * events are run before the figures are read.
 */
#include "analysistesting.h"

#include "analysis/reportviews.h"
#include "analysis/summarymodel.h"
#include "analysis/summarypanel.h"
#include "preview/previewdialog.h"
#include "summary/summarycsv.h"
#include "support/fixturedb.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QXYSeries>
#include <QtMath>

namespace quillet::test {
namespace {

// Reads without text translation, so line ends and binary signatures arrive as they were written.
// A file that cannot be opened is reported as a failure and the test goes on with no bytes.
std::string FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll().toStdString();
}

class SummaryPanelTest : public SummaryTest
{
protected:
    SummaryPanelTest()
    {
        LayOutReportViews(m_tab, report());
        m_tab.resize(1000, 700);
        // Without this the isVisible checks would fail for every view, since a widget counts as
        // visible only when its ancestors are shown.
        m_tab.show();
        m_panel = m_tab.findChild<SummaryPanel*>();
        m_switch = m_tab.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"));
    }

    // Index 1 of the switch is the summary and index 0 the report itself. Running the events lets
    // the panel finish its layout and catch up with changes made while it was hidden.
    void showSummary()
    {
        m_switch->setCurrentIndex(1);
        QApplication::processEvents();
    }

    // The top level only, in shown order, each as name and net amount such as "Food -$25.00". The
    // total row is part of the list.
    QStringList topGroups() const
    {
        QStringList groups;
        const QAbstractItemModel& model = *m_panel->findChild<QTreeView*>()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            groups << model.index(row, 0).data().toString() + QLatin1Char(' ') +
                          model.index(row, SummaryModel::NetColumn).data().toString();
        return groups;
    }

    // Queues one answer for one save. The filter index counts from 0 in the order the dialog
    // offers its filters, and plainNumbers is the state of the dialog's extra option.
    void answerSave(const std::string& path, int filterIndex = 0, bool plainNumbers = false)
    {
        m_dialogs.fileAnswers.push_back(FileChoice{path, filterIndex, plainNumbers});
    }

    // Both are found in the constructor and belong to the tab; they are null if the layout lacks
    // them, which the first test checks.
    SummaryPanel* m_panel = nullptr;
    QTabBar* m_switch = nullptr;
};

TEST_F(SummaryPanelTest, SwitchKeepsTheReportInItsTab)
{
    ASSERT_NE(m_panel, nullptr);
    ASSERT_NE(m_switch, nullptr);
    EXPECT_EQ(report().parent(), &m_tab);
    EXPECT_TRUE(report().isVisible());
    EXPECT_FALSE(m_panel->isVisible());
    showSummary();
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_FALSE(report().isVisible());
    m_switch->setCurrentIndex(0);
    EXPECT_TRUE(report().isVisible());
}

TEST_F(SummaryPanelTest, FollowsFilterChangesAtOnce)
{
    showSummary();
    EXPECT_EQ(topGroups().join(QLatin1Char(';')).toStdString(),
              "(no category) $71.95;Bills -$1,001,334.56;Food -$25.00;Income $5,000.10;Total -$996,287.51");
    auto* tree = m_panel->findChild<QTreeView*>();
    // Food is row 2 here and row 0 once the filter is on, so the open state has to follow the
    // group and not the row number.
    tree->expand(tree->model()->index(2, 0));

    report().AddFilter("CATEGNAME", "Food", "AND");
    QApplication::processEvents();
    EXPECT_EQ(topGroups().join(QLatin1Char(';')).toStdString(), "Food -$25.00;Total -$25.00");
    // The group open before the change stays open.
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));

    // Hidden, it waits; shown again, it catches up.
    m_switch->setCurrentIndex(0);
    report().SetFilter("");
    QApplication::processEvents();
    showSummary();
    // Four groups and the total, as before the filter.
    EXPECT_EQ(topGroups().size(), 5);
}

TEST_F(SummaryPanelTest, GroupingChoicesRegroup)
{
    showSummary();
    auto* groupBy = m_panel->findChild<QComboBox*>(QStringLiteral("summaryGroupBy"));
    auto* thenBy = m_panel->findChild<QComboBox*>(QStringLiteral("summaryThenBy"));
    // The first level is chosen before the second because the second list depends on it. Entries
    // are looked up by text, as their positions may shift.
    groupBy->setCurrentIndex(groupBy->findText(QStringLiteral("Year")));
    thenBy->setCurrentIndex(thenBy->findText(QStringLiteral("Payee")));
    EXPECT_EQ(m_panel->grouping(), (Grouping{GroupField::Year, GroupField::Payee}));
    EXPECT_EQ(topGroups().join(QLatin1Char(';')).toStdString(), "2024 -$996,287.51;Total -$996,287.51");
    // The first level is never offered again as the second.
    EXPECT_EQ(thenBy->findText(QStringLiteral("Year")), -1);
}

TEST_F(SummaryPanelTest, ChartFollowsTheChosenKind)
{
    showSummary();
    // Spending is the kind a new panel starts with.
    EXPECT_EQ(m_panel->chartView().chart()->title(), QStringLiteral("Spending by category"));
    m_panel->setChartKind(ChartKind::MonthlyFlow);
    EXPECT_EQ(m_panel->chartView().chart()->title(), QStringLiteral("Money in and out by month"));
    m_panel->setChartKind(ChartKind::RunningSum);
    EXPECT_EQ(m_panel->chartView().chart()->title(), QStringLiteral("Running total"));
}

// Where the pointer rests on each bar and each point of the chart, in its view's viewport.
std::vector<QPoint> BarsAndPoints(const QChartView& view)
{
    std::vector<QPoint> places;
    QChart& chart = *view.chart();
    const auto place = [&](QPointF value, QAbstractSeries* series) {
        // mapToPosition answers in the chart's own coordinates, which serve as scene coordinates
        // while the chart stands at the scene's origin.
        places.push_back(view.mapFromScene(chart.mapToPosition(value, series)));
    };
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            const auto sets = bars->barSets();
            for (qsizetype set = 0; set < sets.size(); ++set)
                for (int index = 0; index < sets[set]->count(); ++index) {
                    // A bar of nothing has no height to rest on.
                    if (sets[set]->at(index) == 0)
                        continue;
                    // Bars of several sets stand side by side within their category.
                    const double width = bars->barWidth();
                    // With a bar width of 0.5 and two sets, the bars of category 3 are centred at
                    // 2.875 and 3.125.
                    const double across =
                        index - width / 2 +
                        width * (static_cast<double>(set) + 0.5) / static_cast<double>(sets.size());
                    // Half the value is the middle of the bar, for negative amounts too, as bars
                    // start at zero.
                    const double along = sets[set]->at(index) / 2;
                    // Horizontal bars have their amounts along x, the others along y.
                    place(series->type() == QAbstractSeries::SeriesTypeHorizontalBar ? QPointF(along, across)
                                                                                     : QPointF(across, along),
                          series);
                }
        } else if (auto* ring = qobject_cast<QPieSeries*>(series)) {
            // Halfway through each slice's ring, in the middle of its angle (clockwise from the top).
            const QRectF plot = chart.plotArea();
            // The hole and pie sizes are fractions of this radius. In a plot of 400 by 300 it is
            // 150, and with sizes 0.4 and 0.8 the ring runs from 60 to 120, so the pointer goes to
            // 90.
            const double size = std::min(plot.width(), plot.height()) / 2;
            const double radius = size * (ring->holeSize() + ring->pieSize()) / 2;
            for (const QPieSlice* slice : ring->slices()) {
                const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
                // The angle starts at the top and y grows downwards, hence sine for x and minus
                // cosine for y: 90 degrees lands right of the centre.
                places.push_back(view.mapFromScene(
                    plot.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle))));
            }
        } else if (auto* line = qobject_cast<QXYSeries*>(series)) {
            for (const QPointF& point : line->points())
                place(point, series);
        }
    }
    return places;
}

// The pointer resting on any bar or point of any chart shows its exact
// amount, and the tip stays while the pointer rests.
TEST_F(SummaryPanelTest, EveryBarAndPointTellsItsAmountUnderThePointer)
{
    showSummary();
    QWidget& viewport = *m_panel->chartView().viewport();
    const QString none = QStringLiteral("none");
    // Moves the pointer away and puts up a marker text first. If the chart then shows no tip, the
    // marker is what comes back, so a tip left from the previous place cannot pass for a new one.
    const auto hover = [&](QPoint at) {
        QTest::mouseMove(&viewport, QPoint(1, 1));
        QToolTip::showText(viewport.mapToGlobal(QPoint(1, 1)), none, &viewport);
        QTest::mouseMove(&viewport, at);
        QApplication::processEvents();
        return QToolTip::text();
    };
    for (const ChartKind kind : ChartKinds) {
        SCOPED_TRACE(ChartKindName(kind).toStdString());
        m_panel->setChartKind(kind);
        QApplication::processEvents();
        const std::vector<QPoint> places = BarsAndPoints(m_panel->chartView());
        // Keeps a chart that drew nothing from passing through an empty loop.
        EXPECT_GE(places.size(), 3u);
        for (const QPoint& at : places) {
            const QString tip = hover(at);
            EXPECT_NE(tip, none) << at.x() << "," << at.y();
            EXPECT_NE(tip.indexOf(QLatin1Char('$')), -1) << tip.toStdString();
        }
    }
    // Resting longer than the tooltip delay keeps the tip.
    m_panel->setChartKind(ChartKind::Spending);
    QApplication::processEvents();
    const QString tip = hover(BarsAndPoints(m_panel->chartView()).front());
    // qWait keeps the event loop running, so whatever the resting pointer sets off has its chance
    // to replace or hide the tip.
    QTest::qWait(1500);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), tip);
}

// Each group's part of the total is a column choice, off at first.
TEST_F(SummaryPanelTest, PercentOfTotalIsAColumnChoice)
{
    showSummary();
    auto* tree = m_panel->findChild<QTreeView*>();
    auto* shares = m_panel->findChild<QCheckBox*>(QStringLiteral("summaryShares"));
    ASSERT_NE(shares, nullptr);
    // The question goes to the view, which hides the two columns; the model has them all along.
    const auto shown = [tree] {
        return !tree->isColumnHidden(SummaryModel::MoneyInShareColumn) &&
               !tree->isColumnHidden(SummaryModel::MoneyOutShareColumn);
    };
    EXPECT_FALSE(shown());
    shares->click();
    EXPECT_TRUE(shown());
    EXPECT_EQ(tree->model()->headerData(SummaryModel::MoneyOutShareColumn, Qt::Horizontal).toString(),
              QStringLiteral("% of money out"));
    shares->click();
    EXPECT_FALSE(shown());
}

TEST_F(SummaryPanelTest, ExportsWriteTheirFiles)
{
    showSummary();
    const std::string folder = TempDir();
    answerSave(folder + "/summary.csv");
    m_panel->exportFile();
    // The expected text uses the order shown on screen, so the export has to follow the tree's
    // sorting.
    EXPECT_EQ(FileBytes(folder + "/summary.csv"),
              SummaryCsvBlock(m_panel->model().tree(), m_panel->shownOrder()));

    answerSave(folder + "/chart.png");
    m_panel->saveChart();
    EXPECT_EQ(FileBytes(folder + "/chart.png").substr(0, 4), "\x89PNG");
    // This answer has the same filter index as the PNG one, so the file name's ending has to
    // decide the format.
    answerSave(folder + "/chart.svg");
    m_panel->saveChart();
    EXPECT_NE(FileBytes(folder + "/chart.svg").find("<svg"), std::string::npos);

    answerSave(folder + "/summary.pdf");
    m_panel->savePdf();
    const std::string pdf = FileBytes(folder + "/summary.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");

    // A workbook is a zip archive.
    answerSave(folder + "/summary.xlsx", 1);
    m_panel->exportFile();
    EXPECT_EQ(FileBytes(folder + "/summary.xlsx").substr(0, 4), "PK\x03\x04");

    m_panel->copyChart();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(SummaryPanelTest, CsvOffersPlainNumbersLikeTheReportExport)
{
    showSummary();
    const std::string path = TempDir() + "/summary.csv";
    answerSave(path, 0, true);
    m_panel->exportFile();
    EXPECT_EQ(m_dialogs.fileRequests.back().filters,
              (std::vector<std::pair<std::string, std::string>>{{"CSV Files (*.csv)", "*.csv"},
                                                                {"Excel workbook (*.xlsx)", "*.xlsx"},
                                                                {"All files (*.*)", "*.*"}}));
    EXPECT_EQ(m_dialogs.fileRequests.back().option, "Amounts as plain numbers");
    EXPECT_EQ(FileBytes(path),
              SummaryCsvBlock(m_panel->model().tree(), m_panel->shownOrder(), CsvAmounts::Plain));
    // The amounts lose their currency sign and thousands separators but keep two decimals, and
    // 150.50 less 78.55 gives the net 71.95. The line ends in CR LF.
    EXPECT_NE(FileBytes(path).find("\"(no category)\",,4,150.50,-78.55,71.95\r\n"), std::string::npos);

    // The next export offers the choice made last.
    answerSave(path, 0, false);
    m_panel->exportFile();
    // The request carries the choice of the export before it, while the answer given now turns the
    // option off, so the file has formatted amounts again.
    EXPECT_TRUE(m_dialogs.fileRequests.back().optionChecked);
    EXPECT_EQ(FileBytes(path), SummaryCsvBlock(m_panel->model().tree(), m_panel->shownOrder()));
}

TEST_F(SummaryPanelTest, PrintShowsItsPagesInTheProgramsPreview)
{
    showSummary();
    m_panel->setGrouping({GroupField::Month, GroupField::Payee});
    QString title;
    QString pageCount;
    QPageLayout layout;
    qsizetype pageBytesShown = 0;
    // Queued before printing because the preview is modal and printSummary returns only once it is
    // closed. The lambda runs inside the dialog's own event loop, and its reject lets the test go
    // on.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        pageCount = dialog->findChild<QLabel*>(QStringLiteral("pageCount"))->text();
        layout = dialog->pageLayout();
        // Painting the dialog makes it draw its pages; the cached bytes are read after that, or
        // there might be none yet.
        dialog->grab();
        pageBytesShown = dialog->pages().cachedBytes();
        dialog->reject();
    });
    m_panel->printSummary();
    EXPECT_EQ(title.toStdString(), "Summary by month / payee, 1/1/24 - 12/31/24");
    // Seven months with twelve payees under them and the total: the chart leaves room for seventeen lines.
    EXPECT_EQ(pageCount.toStdString(), " of 2 ");
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_GT(pageBytesShown, 0);

    // Saved from the panel, the same pages.
    const std::string path = TempDir() + "/summary.pdf";
    answerSave(path);
    m_panel->savePdf();
    const std::string pdf = FileBytes(path);
    int pages = 0;
    // The line end in the searched text keeps the page tree's "/Type /Pages" out of the count.
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2);
}

TEST_F(SummaryPanelTest, UnwritableFileIsReported)
{
    showSummary();
    answerSave("/nonexistent-folder/summary.csv");
    m_panel->exportFile();
    // Stops here if nothing was logged, as back() on an empty log is undefined.
    ASSERT_FALSE(m_dialogs.log.empty());
    EXPECT_EQ(m_dialogs.log.back(), "Error: Cannot create file /nonexistent-folder/summary.csv");
}

// Beside the chart the tree gets its figures' width first: the names give way
// (and read whole in their tooltips) before a figure goes out of sight.
TEST_F(SummaryPanelTest, TreeShowsItsFiguresBeforeTheChartWidens)
{
    showSummary();
    auto& tree = *m_panel->findChild<QTreeView*>(QStringLiteral("summaryTree"));
    auto& splitter = *m_panel->findChild<QSplitter*>();
    // sizeHintForColumn is protected in QTreeView but public in its base class. The call is
    // virtual, so the tree's own measuring still runs.
    const QAbstractItemView& view = tree;
    const QHeaderView& header = *tree.header();
    // Resizes the tab and checks that each figure column fits its contents and ends within the
    // visible width, that nothing needs scrolling sideways, and that the chart keeps at least 200
    // pixels. Whether the names fit whole must match namesWhole.
    const auto showAt = [&](int tabWidth, bool namesWhole) {
        SCOPED_TRACE(tabWidth);
        m_tab.resize(tabWidth, 700);
        QApplication::processEvents();
        QTest::qWait(10);
        const int shown = tree.viewport()->width();
        for (int column = SummaryModel::CountColumn; column < SummaryModel::ColumnCount; ++column) {
            SCOPED_TRACE(column);
            EXPECT_GE(header.sectionSize(column), view.sizeHintForColumn(column));
            EXPECT_LE(header.sectionViewportPosition(column) + header.sectionSize(column), shown);
        }
        EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0);
        const int names = header.sectionSize(SummaryModel::GroupColumn);
        EXPECT_EQ(names >= view.sizeHintForColumn(SummaryModel::GroupColumn), namesWhole) << names;
        EXPECT_GE(m_panel->findChild<QChartView*>()->width(), 200);
    };
    showAt(1000, true);
    // Room for the figures and a few letters of the names beside the chart's least width.
    const int figures = header.length() - header.sectionSize(SummaryModel::GroupColumn);
    // The part of the tab's width that the tree's columns cannot have: the tree's frame and scroll
    // bar, the splitter handle, the chart side's least width and the margins around the splitter.
    // It is measured from the layout just made at 1000.
    const int around = tree.width() - tree.viewport()->width() + splitter.handleWidth() +
                       splitter.widget(1)->minimumSizeHint().width() + m_tab.width() - splitter.width();
    // With 280 around, 350 of figures and a least section of 40, the tab would be 690 wide: enough
    // for every figure, too little for the names.
    showAt(around + figures + header.minimumSectionSize() + 20, false);
    const QModelIndex first = tree.model()->index(0, SummaryModel::GroupColumn);
    EXPECT_EQ(first.data(Qt::ToolTipRole), first.data());

    // Sizes the user chose by hand stay.
    splitter.setSizes({150, splitter.width() - 150 - splitter.handleWidth()});
    // setSizes does not send this signal, which Qt keeps for a dragged handle, so the test sends
    // it to stand for the user's hand.
    emit splitter.splitterMoved(150, 1);
    // Opening all groups brings in longer contents, which must not widen the tree again.
    tree.expandAll();
    QApplication::processEvents();
    EXPECT_EQ(tree.width(), 150);
}

} // namespace
} // namespace quillet::test
