/*
 * Checks the chart code from the figures it computes to the Qt charts drawn from them. A test
 * typically groups a report's rows into a summary tree, turns that into bars, month flows or
 * running sums, and hands those to a chart maker. Helpers then flatten bars, sets, axes and lines
 * into strings, so that one comparison covers order, labels and amounts together. Tests that
 * depend on layout put the chart in a shown view and process events before measuring it. Further
 * tests take axis labels, month ticks and theme colours on their own, without a report.
 */
#include "analysistesting.h"

#include "analysis/chartcolours.h"
#include "analysis/chartdata.h"
#include "analysis/summarycharts.h"
#include "reportview/viewcolors.h"
#include "summary/summarytree.h"
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <cmath>

#include <memory>

namespace quillet::test {
namespace {

// One line per bar in the order given, so a comparison also fails when the bars are sorted
// wrongly. MoneyText is called without a format, so the text follows the money format in force.
std::string BarsText(const std::vector<SpendingBar>& bars)
{
    std::string text;
    for (const SpendingBar& bar : bars)
        text += bar.label + " " + MoneyText(bar.moneyOut) + "\n";
    return text;
}

// Two fixed decimals keep binary fractions out of the comparison and stop 1001334.56 from turning
// into exponent notation.
std::string SetValues(const QBarSet& set)
{
    std::string text = set.label().toStdString() + ":";
    for (int i = 0; i < set.count(); ++i)
        text += " " + QString::number(set.at(i), 'f', 2).toStdString();
    return text;
}

// The labels of the axis that is not the amounts'.
std::string Categories(const QChart& chart)
{
    for (QAbstractAxis* axis : chart.axes()) {
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
            return categories->categories().join(QLatin1Char(',')).toStdString();
        // The amounts' axis is a QCategoryAxis too, so the type alone cannot tell the two apart.
        // The object name rules it out, whichever order the chart lists its axes in.
        if (auto* labelled = qobject_cast<QCategoryAxis*>(axis); labelled && axis->objectName() != "amounts")
            return labelled->categoriesLabels().join(QLatin1Char(',')).toStdString();
    }
    return {};
}

// Finds the axis by its object name, not by its side or position, so it works for upright and
// sideways bars alike. The result is null when no axis has that name or the named one is not a
// QCategoryAxis.
QCategoryAxis* Amounts(const QChart& chart)
{
    for (QAbstractAxis* axis : chart.axes())
        if (axis->objectName() == QLatin1String("amounts"))
            return qobject_cast<QCategoryAxis*>(axis);
    return nullptr;
}

// With dates set, x is read as milliseconds since the epoch and printed as a day in local time;
// otherwise x is printed as a plain number, such as a month's index. Each point ends in a space,
// which the expected strings have to repeat.
std::string Points(const QLineSeries& line, bool dates)
{
    std::string text;
    for (const QPointF& point : line.points()) {
        const QString x =
            dates
                ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).date().toString(Qt::ISODate)
                : QString::number(point.x());
        text += x.toStdString() + "=" + QString::number(point.y(), 'f', 2).toStdString() + " ";
    }
    return text;
}

// Returns the first series that casts to the wanted type, or null when there is none. The monthly
// chart holds bars and a line, so asking by type picks out one of them without relying on their
// order.
template <typename Series> Series* OnlySeries(const QChart& chart)
{
    for (QAbstractSeries* series : chart.series())
        if (auto* wanted = qobject_cast<Series*>(series))
            return wanted;
    return nullptr;
}

using ChartTest = SummaryTest;

// The limit counts "Other" as one of the bars. With a limit of 10 the three groups stand alone;
// with 2, Bills keeps its bar and the other two are gathered: 78.55 + 30.55 = 109.10.
TEST_F(ChartTest, SpendingBarsAreTheLargestMoneyOutFirst)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Category, {}});
    // Income has no money out and no bar; the transfers' empty category does.
    EXPECT_EQ(BarsText(SpendingBars(tree, 10)), "Bills -$1,001,334.56\n"
                                                "(no category) -$78.55\n"
                                                "Food -$30.55\n");
    // "Other" no larger than the largest group is a bar of its own.
    EXPECT_EQ(BarsText(SpendingBars(tree, 2)), "Bills -$1,001,334.56\n"
                                               "Other -$109.10\n");
    EXPECT_TRUE(SpendingBars(tree, 2).back().drawn);
    // A bar opens its group's money out; "Other" gathers several groups and opens none.
    const std::vector<SpendingBar> two = SpendingBars(tree, 2);
    // Stops the test here if the bar has no rows to open, since the next lines dereference them.
    ASSERT_TRUE(two.front().rows);
    EXPECT_EQ(two.front().rows->label, "Bills, money out");
    EXPECT_EQ(two.front().rows->sign, RowNarrowing::Sign::Out);
    EXPECT_FALSE(two.back().rows);

    const std::unique_ptr<QChart> chart(
        MakeSpendingChart(SpendingBars(tree, 10), QStringLiteral("Category"), ChartColours::forPaper()));
    EXPECT_EQ(chart->title(), QStringLiteral("Spending by category"));
    // The cast also checks the direction of the bars: an upright QBarSeries would give null here.
    const auto* series = OnlySeries<QHorizontalBarSeries>(*chart);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->barSets().size(), 1);
    // The largest bar is the last category, drawn on top.
    EXPECT_EQ(SetValues(*series->barSets().front()), "Money out: 30.55 78.55 1001334.56");
    EXPECT_EQ(Categories(*chart), "Food,(no category),Bills");
    // Side by side, few amounts: whole money texts fit a narrow chart.
    const QStringList amounts = Amounts(*chart)->categoriesLabels();
    // The axis runs on to the next round step past the largest bar, so 1,001,334.56 ends at $2M
    // and not at $1M.
    EXPECT_EQ(amounts.join(QLatin1Char(',')).toStdString(), "$0,$1M,$2M");
    // The last amount stands centred on the plot's right edge, and the chart leaves room for its half.
    EXPECT_GT(chart->margins().right(),
              QFontMetrics(Amounts(*chart)->labelsFont()).horizontalAdvance(amounts.last()) / 2);
    EXPECT_EQ(ChartDescription(*chart).toStdString(),
              "Spending by category. Largest: Bills -$1,001,334.56, (no category) -$78.55, Food -$30.55.");
}

// Deposits only: no bar to draw, and the plot says why instead of standing empty.
// An "Other" larger than the largest group would leave the chart mostly
// "Other": it is not drawn, and the chart says what it holds.
TEST(SpendingChartTest, AnOtherLargerThanTheLargestGroupIsToldNotDrawn)
{
    // There is no fixture here to set the format, so the guard does it. It has to live until the
    // description is compared, because that text contains "-$900.00".
    MoneyFormatGuard format{DollarFormat()};
    FakeDialogs dialogs;
    Connection connection;
    QWidget tab;
    std::string months;
    // Builds one withdrawal of 100 on the 10th of each month. The separator is left out before the
    // first row, and months below 10 get a leading zero, so 3 gives '2024-03-10' and 12 gives
    // '2024-12-10'.
    for (int month = 1; month <= 12; ++month)
        months += (month == 1 ? "" : ", ") + std::string("(") + std::to_string(month) +
                  ", 1, -1, 1, 'Withdrawal', 100, 'R', '', NULL, NULL, '2024-" + (month < 10 ? "0" : "") +
                  std::to_string(month) + "-10')";
    TQVReport& report =
        MakeSummaryReport(tab, connection,
                          "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, "
                          "PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES, CATEGID, SUBCATEGID, "
                          "TRANSDATE) VALUES " +
                              months + ";");
    const SummaryTree tree = GroupRows(*report.result(), {GroupField::Month, {}});
    // Eleven months beside the largest: three bars and the rest, nine months.
    const std::vector<SpendingBar> bars = SpendingBars(tree, 4);
    // A limit of 4 leaves three months of 100 each and an "Other" of 9 x 100 = 900. As 900 is more
    // than 100, "Other" stays in the list with its count of groups but is marked as not drawn.
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_FALSE(bars.back().drawn);
    EXPECT_EQ(bars.back().groups, 9);
    const std::unique_ptr<QChart> chart(
        MakeSpendingChart(bars, QStringLiteral("Month"), ChartColours::forPaper()));
    // The bar that is not drawn must be missing from the set altogether; a zero in its place would
    // still take up a row of the chart.
    EXPECT_EQ(SetValues(*OnlySeries<QHorizontalBarSeries>(*chart)->barSets().front()),
              "Money out: 100.00 100.00 100.00");
    EXPECT_NE(ChartDescription(*chart).indexOf(QStringLiteral("Not drawn: Other, 9 groups, -$900.00 in all")),
              -1)
        << ChartDescription(*chart).toStdString();
}

// The share of spending is a ring of the same groups, each slice labelled with
// its part of the money out, "Other" among them.
TEST_F(ChartTest, ShareOfSpendingLabelsEachSliceWithItsPercentage)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Category, {}});
    const std::unique_ptr<QChart> chart(
        MakeSpendingShareChart(SpendingBars(tree, 2), QStringLiteral("Category"), ChartColours::forPaper()));
    EXPECT_EQ(chart->title(), QStringLiteral("Share of spending by category"));
    const auto* ring = OnlySeries<QPieSeries>(*chart);
    ASSERT_NE(ring, nullptr);
    QStringList labels;
    for (const QPieSlice* slice : ring->slices())
        labels << slice->label();
    // "Other" is 109.10 of 1,001,443.66, about 0.01%, which rounds to 0.0%. The slice is kept with
    // its label even so.
    EXPECT_EQ(labels.join(QLatin1Char('|')).toStdString(), "Bills 100.0%|Other 0.0%");
    // The slices hold the amounts themselves and not percentages, so the ring's sum is the whole
    // money out.
    EXPECT_DOUBLE_EQ(ring->sum(), 1001334.56 + 109.10);
}

TEST_F(ChartTest, SpendingChartOfDepositsOnlySaysThereIsNoMoneyOut)
{
    report().SetFilter("TRANSCODE='Deposit'");
    const SummaryTree deposits = GroupRows(*report().result(), {GroupField::Category, {}});
    // The view takes ownership of the chart, so no unique_ptr holds it here as in the tests
    // without a view.
    QChartView view(
        MakeReportChart(ChartKind::Spending, *report().result(), deposits, ChartColours::forPaper()));
    view.resize(400, 300);
    view.show();
    // The plot area and the note's place are settled by layout, so the pending events have to run
    // before either is measured.
    QApplication::processEvents();
    QChart& chart = *view.chart();
    const QGraphicsSimpleTextItem* note = nullptr;
    // Looks through the chart's direct children and keeps the last plain text item. The cast gives
    // null for items of other types, which are passed over.
    for (const QGraphicsItem* item : chart.childItems())
        if (const auto* text = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item))
            note = text;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(), "No money out in these rows");
    EXPECT_EQ(note->brush().color(), ChartColours::forPaper().text);
    // In the middle of the plot, whole.
    const QRectF plot = chart.plotArea();
    // The note's rectangle is in its own coordinates and the plot area in the chart's. They can be
    // compared once the rectangle is mapped to the chart.
    const QRectF shown = note->mapRectToItem(&chart, note->boundingRect());
    EXPECT_TRUE(plot.contains(shown)) << plot.width() << "x" << plot.height();
    // Less than a pixel of difference is allowed, as centring a text of odd width can land on a
    // fraction.
    EXPECT_LT(std::abs(shown.center().x() - plot.center().x()), 1.0);
    EXPECT_LT(std::abs(shown.center().y() - plot.center().y()), 1.0);
    EXPECT_EQ(ChartDescription(chart).toStdString(), "Spending by category. No money out in these rows.");

    // A chart with bars has no such word.
    report().SetFilter("");
    const std::unique_ptr<QChart> all(
        MakeReportChart(ChartKind::Spending, *report().result(),
                        GroupRows(*report().result(), {GroupField::Category, {}}), ChartColours::forPaper()));
    for (const QGraphicsItem* item : all->childItems())
        EXPECT_EQ(qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item), nullptr);
}

TEST_F(ChartTest, MonthlyChartHasEveryMonthFromFirstToLast)
{
    const std::vector<MonthFlow> months = MonthFlows(GroupRows(*report().result(), {GroupField::Month, {}}));
    // The size is asserted first because the checks below index into the vector; index 3 is April,
    // as the list starts in January.
    ASSERT_EQ(months.size(), 12u);
    // April has no rows and still gets its place.
    EXPECT_EQ(months[3].year, 2024);
    EXPECT_EQ(months[3].month, 4);
    EXPECT_EQ(months[3].net, 0);

    const std::unique_ptr<QChart> chart(MakeMonthlyChart(months, ChartColours::forPaper()));
    const auto* bars = OnlySeries<QBarSeries>(*chart);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 2);
    // Money in is plotted upwards and money out as negative values, so the two sets lie on either
    // side of zero.
    EXPECT_EQ(SetValues(*bars->barSets()[0]),
              "Money in: 2500.00 0.00 150.50 0.00 0.10 0.00 0.00 2505.55 0.00 0.00 0.00 0.00");
    EXPECT_EQ(SetValues(*bars->barSets()[1]),
              "Money out: -12.35 -99.99 -78.55 0.00 -1234.56 0.00 -18.20 0.00 0.00 0.00 0.00 -1000000.01");
    const auto* net = OnlySeries<QLineSeries>(*chart);
    ASSERT_NE(net, nullptr);
    // Here x is the month's place in the list, from 0 to 11, and y is the sum of both bars:
    // January is 2500.00 - 12.35 = 2487.65, and May is 0.10 - 1234.56 = -1234.46.
    EXPECT_EQ(Points(*net, false), "0=2487.65 1=-99.99 2=71.95 3=0.00 4=-1234.46 5=0.00 6=-18.20 7=2505.55 "
                                   "8=0.00 9=0.00 10=0.00 11=-1000000.01 ");
    EXPECT_EQ(Categories(*chart), "Jan 2024,Feb 2024,Mar 2024,Apr 2024,May 2024,Jun 2024,Jul 2024,Aug 2024,"
                                  "Sep 2024,Oct 2024,Nov 2024,Dec 2024");
}

TEST_F(ChartTest, RunningTotalStartsAtZeroAndEndsAtTheReportsTotal)
{
    // The range's first and last day are passed beside the tree, because the groups alone do not
    // tell where the period begins or ends.
    const std::vector<SumPoint> points =
        RunningSum(GroupRows(*report().result(), {GroupField::Day, {}}), report().result()->startDate(),
                   report().result()->endDate());
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().sum, 0);
    EXPECT_EQ(points.back().sum, report().result()->total());

    const std::unique_ptr<QChart> chart(MakeRunningSumChart(points, ChartColours::forPaper()));
    const auto* line = OnlySeries<QLineSeries>(*chart);
    ASSERT_NE(line, nullptr);
    // Each point is the sum up to and including its day: -12.34, then +2500.00 gives 2487.66, then
    // -0.01 gives 2487.65. The day 2024-02-10 adds nothing and still has its point, level with the
    // one before.
    EXPECT_EQ(Points(*line, true), "2024-01-01=0.00 2024-01-03=-12.34 2024-01-15=2487.66 2024-01-31=2487.65 "
                                   "2024-02-01=2387.66 2024-02-10=2387.66 2024-03-05=2538.16 "
                                   "2024-03-06=2459.61 2024-05-20=1225.15 2024-07-04=1206.95 "
                                   "2024-08-15=3706.95 2024-08-16=3712.50 2024-12-31=-996287.51 ");
    // The last point is the lowest as well, so the same amount is named twice: 3,712.50 -
    // 1,000,000.01 = -996,287.51.
    EXPECT_EQ(ChartDescription(*chart).toStdString(),
              "Running total. Highest: 8/16/24 $3,712.50. Lowest: 12/31/24 -$996,287.51. "
              "At the end: -$996,287.51.");
}

TEST(ChartAxes, AmountsReadAsMoneyWithShortFormsFromAMillion)
{
    const MoneyFormatGuard format(DollarFormat());
    struct Case
    {
        std::vector<double> ticks;
        const char* labels;
    };
    // The ticks of an axis share one scale and one number of decimals. A tick at 1.5 million needs
    // a decimal, so 3 million reads $3.0M and zero reads $0.0, while ticks at whole millions go
    // without. Zero takes no suffix. Amounts below a million are written out, as $400,000 shows.
    const Case cases[] = {
        {{0, 2500, 5000, 7500, 10000}, "$0|$2,500|$5,000|$7,500|$10,000"},
        {{-400000, 0, 400000, 800000}, "-$400,000|$0|$400,000|$800,000"},
        {{0, 0.5, 1}, "$0.0|$0.5|$1.0"},
        {{0, 0.25, 0.5}, "$0.00|$0.25|$0.50"},
        {{-1500000, 0, 1500000, 3000000}, "-$1.5M|$0.0|$1.5M|$3.0M"},
        {{0, 1000000, 2000000}, "$0|$1M|$2M"},
        {{0, 2e9, 4e9}, "$0|$2B|$4B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels);
        // The format is left to the default here, which is why the guard above sets dollars.
        EXPECT_EQ(AmountAxisLabels(c.ticks).join(QLatin1Char('|')).toStdString(), c.labels);
    }
    // Where space is short, thousands too.
    const Case shortForms[] = {
        {{0, 10000, 20000}, "$0|$10K|$20K"},       {{0, 25000, 50000}, "$0|$25K|$50K"},
        {{0, 12500, 25000}, "$0.0|$12.5K|$25.0K"}, {{0, 2500, 5000}, "$0|$2,500|$5,000"},
        {{0, 1000000, 2000000}, "$0|$1M|$2M"},
    };
    for (const Case& c : shortForms) {
        SCOPED_TRACE(c.labels);
        // The last argument turns on short thousands: 10000 becomes $10K and 12500 becomes $12.5K.
        // Ticks of 2,500 and 5,000 stay written out even so, and millions read the same as without
        // it.
        EXPECT_EQ(AmountAxisLabels(c.ticks, MoneyFormat, true).join(QLatin1Char('|')).toStdString(),
                  c.labels);
    }
}

// Spending of some ten thousands: whole amounts where the chart is wide enough for
// them, their short forms in a chart as narrow as the smallest window gives it.
TEST(ChartAxes, AmountsSideBySideTakeShortFormsWhereWholeOnesDoNotFit)
{
    // Bars of 18,000 and 9,000 give an axis up to 20,000, with amounts long enough to fit at one
    // width and not at the other.
    const OwnSummaryReport own(R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 18000, 'R', 1, '2024-01-03'),
  (2, 1, -1, 1, 'Withdrawal', 9000, 'R', 2, '2024-01-04');
)sql");
    const SummaryTree tree = GroupRows(*own.report.result(), {GroupField::Category, {}});
    QChartView view(
        MakeReportChart(ChartKind::Spending, *own.report.result(), tree, ChartColours::forPaper()));
    // The labels are read after the events have run, since the choice between whole and short
    // forms depends on the width the chart was laid out in. The axis is looked up again on each
    // call, so no pointer to it is kept across a resize.
    const auto amountsAt = [&view](int width) {
        view.resize(width, 300);
        view.show();
        QApplication::processEvents();
        return Amounts(*view.chart())->categoriesLabels().join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(amountsAt(600), "$0|$10,000|$20,000");
    EXPECT_EQ(amountsAt(200), "$0|$10K|$20K");
    // Chosen to fit between the ticks, the labels are drawn whole.
    EXPECT_FALSE(Amounts(*view.chart())->truncateLabels());
    // Going back to the wide size checks that the short forms are not kept once they have been
    // chosen.
    EXPECT_EQ(amountsAt(600), "$0|$10,000|$20,000");
}

// Every month while they fit, then quarters, then years: ten years of months stay readable.
TEST(ChartAxes, MonthLabelsThinToFit)
{
    // Counts months from zero so that the year carries over: for November 2024 and i = 2, 10 + 2 =
    // 12 gives year 2024 + 1 and month 0 + 1, January 2025. The amounts stay zero, as the ticks
    // depend on the dates alone.
    const auto months = [](int year, int month, int count) {
        std::vector<MonthFlow> flows;
        for (int i = 0; i < count; ++i)
            flows.push_back({year + (month - 1 + i) / 12, (month - 1 + i) % 12 + 1, 0, 0, 0});
        return flows;
    };
    struct Case
    {
        const char* name;
        std::vector<MonthFlow> months;
        const char* ticks;
    };
    // With room for 24 ticks, 36 months go to quarters, which start at the first April, index 2
    // from February. In 120 months there are 40 quarters, too many, so Januaries are left. In 480
    // months there are 40 Januaries, again too many, so each second one is labelled, which makes
    // 20.
    const Case cases[] = {
        {"three months", months(2024, 11, 3), "0 Nov 2024|1 Dec 2024|2 Jan 2025"},
        {"three years", months(2022, 2, 36),
         "2 Apr 2022|5 Jul 2022|8 Oct 2022|11 Jan 2023|14 Apr 2023|17 Jul 2023|20 Oct 2023|23 Jan 2024|"
         "26 Apr 2024|29 Jul 2024|32 Oct 2024|35 Jan 2025"},
        {"ten years", months(2015, 1, 120),
         "0 2015|12 2016|24 2017|36 2018|48 2019|60 2020|72 2021|84 2022|"
         "96 2023|108 2024"},
        {"forty years", months(1985, 6, 480),
         "7 1986|31 1988|55 1990|79 1992|103 1994|127 1996|151 1998|175 2000|199 2002|223 2004|247 2006|"
         "271 2008|295 2010|319 2012|343 2014|367 2016|391 2018|415 2020|439 2022|463 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ticks;
        // The index is the month's place in the list, so a tick stands over its own month even
        // when the list starts in the middle of a quarter or year.
        for (const MonthTick& tick : MonthTicks(c.months, 24))
            ticks << QString::number(tick.index) + QLatin1Char(' ') + tick.label;
        EXPECT_EQ(ticks.join(QLatin1Char('|')).toStdString(), c.ticks);
    }
}

// Kept at namespace scope because Qt takes its message handler as a plain function pointer, and a
// lambda that captures a local cannot become one.
QStringList g_warnings;

TEST_F(ChartTest, ChartsOfNoRowsKeepAnAmountAxisFromZero)
{
    report().SetFilter("CATEGNAME='None such'");
    const SummaryTree empty = GroupRows(*report().result(), {GroupField::Category, {}});
    g_warnings.clear();
    // Collects Qt's messages while the charts are made, as a bad axis range may show up as a
    // warning and nothing else. The old handler is kept so that it can be put back after the loop.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { g_warnings << message; });
    for (const ChartKind kind : {ChartKind::Spending, ChartKind::MonthlyFlow, ChartKind::RunningSum}) {
        SCOPED_TRACE(ChartKindName(kind).toStdString());
        const std::unique_ptr<QChart> chart(
            MakeReportChart(kind, *report().result(), empty, ChartColours::forPaper()));
        QCategoryAxis* amounts = Amounts(*chart);
        ASSERT_NE(amounts, nullptr);
        // Without rows the smallest and largest amount are the same, and a step worked out from
        // that span could be zero or not a number. The axis still has to run from zero to some
        // finite amount above it.
        EXPECT_EQ(amounts->min(), 0.0);
        EXPECT_GT(amounts->max(), 0.0);
        EXPECT_TRUE(std::isfinite(amounts->max()));
    }
    qInstallMessageHandler(previous);
    // Comparing the joined text instead of a count makes a failure print the warnings themselves.
    EXPECT_EQ(g_warnings.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(ChartData, RangeWithoutRowsIsFlatAtZero)
{
    const SummaryTree empty;
    const std::vector<SumPoint> points = RunningSum(empty, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].sum, 0);
    EXPECT_EQ(points[1].sum, 0);
    EXPECT_TRUE(MonthFlows(empty).empty());
    EXPECT_TRUE(SpendingBars(empty, 10).empty());
}

TEST(ChartColours, FollowTheTheme)
{
    // This constructor takes the button and window colours and derives the other roles from them.
    // The roles are then set by hand, so that the test does not depend on how Qt derives them.
    QPalette dark(QColor(230, 230, 230), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QPalette light(Qt::black, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    const ChartColours onDark = ChartColours::fromPalette(dark);
    const ChartColours onLight = ChartColours::fromPalette(light);
    EXPECT_EQ(onDark.text, QColor(230, 230, 230));
    EXPECT_EQ(onDark.background, QColor(30, 30, 30));
    // The amounts' green and red are lighter on the dark background.
    EXPECT_EQ(onLight.moneyIn, ReportColors::NotNegative);
    EXPECT_GT(onDark.moneyIn.lightness(), onLight.moneyIn.lightness());
    EXPECT_GT(onDark.moneyOut.lightness(), onLight.moneyOut.lightness());
}

// Some dark themes give a mid tone next to their background: the grid would vanish.
TEST(ChartColours, GridStandsOutFromTheBackground)
{
    QPalette dark(QColor(230, 230, 230), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // Only five steps per channel above the background, so this tone could not serve as a visible
    // grid line.
    dark.setColor(QPalette::Mid, QColor(50, 50, 50));
    const ChartColours onDark = ChartColours::fromPalette(dark);
    EXPECT_GE(ContrastRatio(onDark.grid, onDark.background), 1.5);
    // The grid is bounded from above too: a colour as strong as the text would pass the first
    // check but compete with the labels and bars.
    EXPECT_LT(ContrastRatio(onDark.grid, onDark.background), ContrastRatio(onDark.text, onDark.background));
    // A mid tone that stands out is the grid's, as on paper.
    EXPECT_EQ(ChartColours::forPaper().grid, QColor(192, 192, 192));
}

} // namespace
} // namespace quillet::test
