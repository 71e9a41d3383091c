/*
 * Turns a report's grouped figures into Qt charts: spending as bars or as a ring, money in and out
 * by month, and the running total. MakeReportChart picks the figures and calls the maker for the
 * kind. The makers follow one path: start a chart for the scope, fill the series, attach tips and
 * drill-downs, describe the chart in words, then add axes and colours. Money out is negative
 * throughout, so the spending charts flip its sign to draw it. Handlers run long after the maker
 * returns, so they hold their own copies of the figures and the money format.
 */
#include "analysis/summarycharts.h"

#include "analysis/chartparts.h"

#include "report/reportresult.h"
#include "summary/summarytree.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace quillet {

namespace {

// Local midnight of the date, in the milliseconds a QDateTimeAxis counts in. startOfDay gives the
// first moment that exists where a clock change skips midnight.
qint64 Msecs(DateValue date)
{
    const CalendarDate day = DecodeDate(date);
    return QDate(day.year, day.month, day.day).startOfDay().toMSecsSinceEpoch();
}

// The month a point of the monthly chart's line stands for: months stand at whole numbers.
std::size_t MonthAt(double x, std::size_t months)
{
    // Adding 0.5 before the cast rounds to the nearest month: 2.6 gives 3, 2.4 gives 2. The clamp
    // covers the half month of room at both ends of the axis, so with 12 months 11.5 gives 11 and
    // not 12. Needs at least one month.
    return static_cast<std::size_t>(std::clamp(static_cast<int>(x + 0.5), 0, static_cast<int>(months) - 1));
}

// The last point at or before the pointer: a running sum holds until the next one.
std::size_t PointAtOrBefore(const std::vector<qint64>& times, double x)
{
    // Needs times in ascending order. upper_bound finds the first time after x, and the point
    // before it is the one in force: for times 10, 20, 30 and x 25 it finds 30 and the result is
    // index 1. A pointer left of the first point gets index 0.
    const auto after = std::upper_bound(times.begin(), times.end(), static_cast<qint64>(x));
    return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin() - 1);
}

// The text of the amount with the mark of a short form ("M") after its last digit.
QString WithShortMark(QString text, const char* mark)
{
    // Walks back over whatever follows the last digit, such as a currency sign or a closing
    // bracket, so "(2.5)" becomes "(2.5M)". A text without digits gets the mark at its front.
    qsizetype last = text.size();
    while (last > 0 && !text[last - 1].isDigit())
        --last;
    return text.insert(last, QLatin1String(mark));
}

// A line over the plot, kept there as the chart is laid out: in its centre, or
// in its lower right corner, where the smallest bars leave room.
void ShowNote(QChart& chart, const QString& note, const QColor& colour)
{
    // The chart is the item's parent and deletes it. Its place is set only when the plot area
    // changes, because the area is not known until the chart is laid out and moves again when the
    // window is resized.
    auto* text = new QGraphicsSimpleTextItem(note, &chart);
    text->setBrush(colour);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart,
                     [text](const QRectF& plot) { text->setPos(plot.center() - text->boundingRect().center()); });
}

// Labels enough for a chart half the width of a small window.
constexpr int MonthLabelsThatFit = 24;

void DescribeMonths(QChart& chart, const std::vector<MonthFlow>& months, const TMoneyFormat& format)
{
    if (months.empty()) {
        Describe(chart, QStringLiteral("No months."));
        return;
    }
    // Finds the extreme month of one figure. Money out is negative, so the most money out is the
    // smallest value, which is why that call passes false for largest. Among equal months the
    // first one wins.
    const auto most = [&months, &format](Money MonthFlow::*field, bool largest) {
        const auto found = std::max_element(months.begin(), months.end(), [&](const auto& a, const auto& b) {
            return largest ? a.*field < b.*field : a.*field > b.*field;
        });
        return MonthLabel(found->year, found->month) + QLatin1Char(' ') +
               ChartMoneyText(format, (*found).*field);
    };
    Describe(chart, MonthLabel(months.front().year, months.front().month) + QStringLiteral(" to ") +
                        MonthLabel(months.back().year, months.back().month) +
                        QStringLiteral(". Most money in: ") + most(&MonthFlow::moneyIn, true) +
                        QStringLiteral(". Most money out: ") + most(&MonthFlow::moneyOut, false) +
                        QLatin1Char('.'));
}

void DescribeRunningSum(QChart& chart, const std::vector<SumPoint>& points, const TMoneyFormat& format)
{
    if (points.empty()) {
        Describe(chart, QStringLiteral("No days."));
        return;
    }
    // With equal sums minmax_element gives the first lowest and the last highest point, so a sum
    // that peaks twice is described by its later day.
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const SumPoint& a, const SumPoint& b) { return a.sum < b.sum; });
    const auto at = [&format](const SumPoint& point) {
        return ToQString(ShortDateText(point.date)) + QLatin1Char(' ') + ChartMoneyText(format, point.sum);
    };
    Describe(chart, QStringLiteral("Highest: ") + at(*highest) + QStringLiteral(". Lowest: ") + at(*lowest) +
                        QStringLiteral(". At the end: ") + ChartMoneyText(format, points.back().sum) +
                        QLatin1Char('.'));
}

} // namespace

// Tries ever wider steps and returns the first set of ticks that fits in maxLabels. For the 36
// months of 2021 to 2023 and 24 labels, a step of 1 gives 36 ticks, too many; a step of 3 gives 12
// and is taken. No months give no ticks at the first step.
std::vector<MonthTick> MonthTicks(const std::vector<MonthFlow>& months, int maxLabels)
{
    const int count = static_cast<int>(months.size());
    // Steps in months: every month, quarters, then one year or several.
    for (const int step : {1, 3, 12, 24, 60, 120, 240, 600}) {
        std::vector<MonthTick> ticks;
        for (int index = 0; index < count; ++index) {
            const MonthFlow& month = months[static_cast<std::size_t>(index)];
            // Ticks stand on calendar boundaries and are not counted from the first month: step 3
            // keeps January, April, July and October, and step 24 keeps the January of even years.
            // A range that starts in February therefore has its first quarterly label at April.
            if (step < 12 ? (month.month - 1) % step != 0 : month.month != 1 || month.year % (step / 12) != 0)
                continue;
            ticks.push_back(
                {index, step < 12 ? MonthLabel(month.year, month.month) : QString::number(month.year)});
        }
        if (static_cast<int>(ticks.size()) <= maxLabels)
            return ticks;
    }
    // Even one label in fifty years is too many, so the axis goes without.
    return {};
}

QStringList AmountAxisLabels(const std::vector<double>& ticks, const TMoneyFormat& format,
                             bool shortFromThousands)
{
    double largest = 0;
    for (const double tick : ticks)
        largest = std::max(largest, std::abs(tick));
    // Thousands are shortened only from 10,000 up, and only when asked for: a largest tick of
    // 5,000 stays in full, while 10,000 makes the scale 1,000 and the mark K. The largest tick
    // alone decides, so one axis never mixes marks.
    const bool thousands = shortFromThousands && largest >= 1e4;
    const double scale = largest >= 1e9 ? 1e9 : largest >= 1e6 ? 1e6 : thousands ? 1e3 : 1;
    const char* const mark = largest >= 1e9 ? "B" : largest >= 1e6 ? "M" : thousands ? "K" : "";
    // As few decimals as show every tick exactly, cents at most.
    int decimals = 0;
    // Whether the tick, scaled, is whole once shifted by the decimals tried. The small tolerance
    // absorbs floating-point error. Ticks of 0, 2,500,000 and 5,000,000 scale to 0, 2.5 and 5: not
    // all are whole with no decimals, but 0, 25 and 50 are with one, so every label gets one
    // decimal.
    const auto exact = [&](double tick) {
        const double shifted = tick / scale * std::pow(10.0, decimals);
        return std::abs(shifted - std::round(shifted)) < 1e-6;
    };
    while (decimals < 2 && !std::all_of(ticks.begin(), ticks.end(), exact))
        ++decimals;
    QStringList labels;
    for (const double tick : ticks) {
        // Money counts ten-thousandths, so a scaled 2.5 becomes 25000 before it is formatted. A
        // zero gets no mark, as it reads the same at any scale.
        const auto amount = static_cast<Money>(std::llround(tick / scale * 10000.0));
        const QString text = ToQString(MoneyText(format, amount, 0, decimals));
        labels << (amount == 0 ? text : WithShortMark(text, mark));
    }
    return labels;
}

// These texts are chart titles and also the names a saved report stores for its chart.
QString ChartKindName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Spending:
        return QStringLiteral("Spending by group");
    case ChartKind::SpendingShare:
        return QStringLiteral("Share of spending");
    case ChartKind::MonthlyFlow:
        return QStringLiteral("Money in and out by month");
    case ChartKind::RunningSum:
        return QStringLiteral("Running total");
    }
    return {};
}

// Needs a month from 1 to 12, since it indexes the abbreviations directly.
QString MonthLabel(int year, int month)
{
    return ToQString(MoneyFormat.MonthAbbreviations[static_cast<std::size_t>(month - 1)]) + QLatin1Char(' ') +
           QString::number(year);
}

// Expects the bars with the largest spending first: both the order on screen and the "Largest"
// sentence rely on it.
QChart* MakeSpendingChart(const std::vector<SpendingBar>& allBars, const QString& groupName,
                          const ChartColours& colours, const OpenRows& open, const ChartScope& scope)
{
    QChart* chart = NewChart(QStringLiteral("Spending by ") + groupName.toLower(), scope);
    const TMoneyFormat& format = scope.format;
    std::vector<SpendingBar> bars;
    QString leftOut;
    // A bar not marked as drawn stands for several groups together; it becomes a line of text with
    // their count and sum, so that its length does not squeeze the real bars.
    for (const SpendingBar& bar : allBars) {
        if (bar.drawn)
            bars.push_back(bar);
        else
            leftOut = QStringLiteral("Not drawn: %1, %2 groups, %3 in all")
                          .arg(ToQString(bar.label))
                          .arg(bar.groups)
                          .arg(ChartMoneyText(format, bar.moneyOut));
    }
    chart->legend()->hide();
    auto* set = new QBarSet(QStringLiteral("Money out"));
    set->setColor(colours.spending);
    set->setBorderColor(colours.spending);
    QStringList labels;
    // Categories run upwards: the largest bar goes in last, so that it is on top.
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
        *set << -ChartUnits(bar->moneyOut);
        labels << ToQString(bar->label);
    }
    // Qt counts from the bottom bar and the vector from the largest, so the index is mirrored: of
    // five bars, index 0 is bars[4] and index 4 is bars[0]. The drill-down below needs the same
    // mirroring, or a bar would open another group's rows.
    TipBars(set, [bars, format](int index) {
        const SpendingBar& bar = bars[bars.size() - 1 - static_cast<std::size_t>(index)];
        return ToQString(bar.label) + QStringLiteral(": ") + ChartMoneyText(format, bar.moneyOut);
    });
    DrillBars(set, open,
              [bars](int index) { return bars[bars.size() - 1 - static_cast<std::size_t>(index)].rows; });
    QStringList largest;
    for (std::size_t bar = 0; bar < std::min<std::size_t>(bars.size(), 3); ++bar)
        largest << ToQString(bars[bar].label) + QStringLiteral(" ") +
                       ChartMoneyText(format, bars[bar].moneyOut);
    const QString noMoneyOut = QStringLiteral("No money out in these rows");
    Describe(*chart,
             bars.empty()
                 ? noMoneyOut + QLatin1Char('.')
                 : QStringLiteral("Largest: ") + largest.join(QStringLiteral(", ")) + QLatin1Char('.') +
                       (leftOut.isEmpty() ? QString() : QLatin1Char(' ') + leftOut + QLatin1Char('.')));
    if (bars.empty())
        ShowNote(*chart, noMoneyOut, colours.text);
    else if (!leftOut.isEmpty())
        // Under the title, where no bar can be drawn over it.
        chart->setTitle(chart->title() + QStringLiteral("<br><small>") + leftOut.toHtmlEscaped() +
                        QStringLiteral("</small>"));
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    QCategoryAxis* amounts = AmountAxis();
    // The amounts were made positive above. A fixed zero keeps the lengths of the bars in
    // proportion to the money.
    amounts->setMin(0);
    chart->addAxis(amounts, Qt::AlignBottom);
    series->attachAxis(amounts);
    FinishAmountAxis(*chart, *amounts, colours, format);
    return chart;
}

// Takes all bars, including those the bar chart only mentions in its title, because the shares
// have to add up to the whole.
QChart* MakeSpendingShareChart(const std::vector<SpendingBar>& bars, const QString& groupName,
                               const ChartColours& colours, const OpenRows& open, const ChartScope& scope)
{
    QChart* chart = NewChart(QStringLiteral("Share of spending by ") + groupName.toLower(), scope);
    const TMoneyFormat& format = scope.format;
    chart->legend()->hide();
    Money all = 0;
    for (const SpendingBar& bar : bars)
        all += bar.moneyOut;
    // Both amounts are negative, so the ratio is positive. Rounding in tenths of a percent turns
    // 125 of 1,000 into 125 and then 12.5%. With no bars the total is zero, but then this is not
    // called.
    const auto share = [all](const SpendingBar& bar) {
        return QString::number(std::round(ChartUnits(bar.moneyOut) * 1000 / ChartUnits(all)) / 10, 'f', 1) +
               QLatin1Char('%');
    };
    auto* ring = new QPieSeries;
    // Room around the ring for the labels, which stand outside it.
    ring->setHoleSize(0.4);
    ring->setPieSize(0.75);
    QStringList largest;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const SpendingBar& bar = bars[index];
        const QString label = ToQString(bar.label) + QLatin1Char(' ') + share(bar);
        QPieSlice* slice = ring->append(label, -ChartUnits(bar.moneyOut));
        slice->setLabelVisible(true);
        slice->setLabelColor(colours.text);
        // A large slice holds its label; small neighbours put theirs outside at two
        // distances, so that they do not overlap.
        if (bar.moneyOut * 10 <= all)
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        else
            slice->setLabelArmLengthFactor(index % 2 == 0 ? 0.1 : 0.3);
        // The slices take the spending colour, lighter as they get smaller.
        slice->setColor(colours.spending.lighter(100 + static_cast<int>(index) * 12));
        slice->setBorderColor(colours.background);
        // The tip adds the amount, for which the label beside the slice has no room.
        const QString tip = ToQString(bar.label) + QStringLiteral(": ") +
                            ChartMoneyText(format, bar.moneyOut) + QStringLiteral(" (") + share(bar) +
                            QLatin1Char(')');
        QObject::connect(slice, &QPieSlice::hovered, slice, [tip](bool over) {
            if (over)
                QToolTip::showText(QCursor::pos(), tip);
            else
                QToolTip::hideText();
        });
        // Slices without rows of their own, or a chart made without an opener, do not answer a
        // double click. The rows are copied into the handler, as bars may be gone by then.
        if (open && bar.rows)
            QObject::connect(slice, &QPieSlice::doubleClicked, slice,
                             [open, rows = *bar.rows] { open(rows); });
        if (index < 3)
            largest << label;
    }
    chart->addSeries(ring);
    const QString noMoneyOut = QStringLiteral("No money out in these rows");
    Describe(*chart, bars.empty() ? noMoneyOut + QLatin1Char('.')
                                  : QStringLiteral("Largest: ") + largest.join(QStringLiteral(", ")) +
                                        QLatin1Char('.'));
    ApplyChartColours(*chart, colours);
    if (bars.empty())
        ShowNote(*chart, noMoneyOut, colours.text);
    return chart;
}

// A month's place in the vector is its x value for the bars, the net line, the labels and the
// handlers alike, so these must all use the same months in the same order.
QChart* MakeMonthlyChart(const std::vector<MonthFlow>& months, const ChartColours& colours,
                         const OpenRows& open, const ChartScope& scope)
{
    QChart* chart = NewChart(ChartKindName(ChartKind::MonthlyFlow), scope);
    const TMoneyFormat& format = scope.format;
    auto* moneyIn = new QBarSet(QStringLiteral("Money in"));
    moneyIn->setColor(colours.moneyIn);
    moneyIn->setBorderColor(colours.moneyIn);
    auto* moneyOut = new QBarSet(QStringLiteral("Money out"));
    moneyOut->setColor(colours.moneyOut);
    moneyOut->setBorderColor(colours.moneyOut);
    auto* net = new QLineSeries;
    net->setName(QStringLiteral("Net"));
    // Past three years the point markers would run together, so the line is drawn plain.
    net->setPointsVisible(months.size() <= 36);
    for (std::size_t i = 0; i < months.size(); ++i) {
        const MonthFlow& month = months[i];
        *moneyIn << ChartUnits(month.moneyIn);
        *moneyOut << ChartUnits(month.moneyOut);
        net->append(static_cast<double>(i), ChartUnits(month.net));
    }
    DescribeMonths(*chart, months, format);
    // Makes a tip for one figure of a month, chosen by member pointer, so that the bars and the
    // line word their tips alike. The returned lambda copies months and format, because it
    // outlives this call.
    const auto tip = [months, format](Money MonthFlow::*field, const char* what) {
        return [months, format, field, what](int index) {
            const MonthFlow& month = months[static_cast<std::size_t>(index)];
            return MonthLabel(month.year, month.month) + QLatin1String(what) +
                   ChartMoneyText(format, month.*field);
        };
    };
    TipBars(moneyIn, tip(&MonthFlow::moneyIn, ", money in: "));
    TipBars(moneyOut, tip(&MonthFlow::moneyOut, ", money out: "));
    const auto netTip = tip(&MonthFlow::net, ", net: ");
    // The line reports a position between months, not an index, so it is rounded to the nearest
    // month first.
    TipLine(net, [netTip, count = months.size()](double x) {
        return netTip(static_cast<int>(MonthAt(x, count)));
    });
    // Makes the drill-down for one sign: a bar of money in opens that month's incoming rows, one
    // of money out its outgoing rows, and the net line both. scope.rows goes along to MonthRows as
    // the limit to stay within.
    const auto rows = [months, within = scope.rows](RowNarrowing::Sign sign) {
        return [months, within, sign](int index) {
            return std::optional<RowNarrowing>(
                MonthRows(months[static_cast<std::size_t>(index)], sign, within));
        };
    };
    DrillBars(moneyIn, open, rows(RowNarrowing::Sign::In));
    DrillBars(moneyOut, open, rows(RowNarrowing::Sign::Out));
    DrillLine(net, open, [netRows = rows(RowNarrowing::Sign::Any), count = months.size()](double x) {
        return netRows(static_cast<int>(MonthAt(x, count)));
    });

    auto* bars = new QBarSeries;
    bars->append(moneyIn);
    bars->append(moneyOut);
    chart->addSeries(bars);
    chart->addSeries(net);
    // Adding a series gives it the theme's colour.
    SetLineColour(*net, colours.line);
    // Months stand at whole numbers; only those that fit get a label, over ten years too.
    auto* categories = new QCategoryAxis;
    categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Half a month of room on both sides keeps the first and last bars whole: 12 months run from
    // -0.5 to 11.5. Without months the range is still one wide, as an axis needs some length.
    categories->setRange(-0.5, static_cast<double>(std::max<std::size_t>(months.size(), 1)) - 0.5);
    categories->setStartValue(-0.5);
    categories->setGridLineVisible(false);
    const std::vector<MonthTick> ticks = MonthTicks(months, MonthLabelsThatFit);
    for (const MonthTick& tick : ticks)
        categories->append(tick.label, tick.index);
    // Upright labels take the room of a month each; across, they need more than a year has.
    if (ticks.size() > 6)
        categories->setLabelsAngle(-90);
    // An axis has to be on the chart before a series can be attached to it, and the series has to
    // be there too.
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    net->attachAxis(categories);
    QCategoryAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignLeft);
    bars->attachAxis(amounts);
    net->attachAxis(amounts);
    FinishAmountAxis(*chart, *amounts, colours, format);
    return chart;
}

// Expects points in date order, as the lookup of the point under the pointer searches the dates by
// halves.
QChart* MakeRunningSumChart(const std::vector<SumPoint>& points, const ChartColours& colours,
                            const OpenRows& open, const ChartScope& scope)
{
    QChart* chart = NewChart(ChartKindName(ChartKind::RunningSum), scope);
    const TMoneyFormat& format = scope.format;
    chart->legend()->hide();
    auto* line = new QLineSeries;
    line->setName(ChartKindName(ChartKind::RunningSum));
    // Runs parallel to points: times[i] is the x value of points[i]. The handlers search times and
    // read points at the index found.
    std::vector<qint64> times;
    times.reserve(points.size());
    for (const SumPoint& point : points) {
        times.push_back(Msecs(point.date));
        line->append(static_cast<double>(times.back()), ChartUnits(point.sum));
    }
    TipLine(line, [points, times, format](double x) {
        const SumPoint& point = points[PointAtOrBefore(times, x)];
        return ToQString(ShortDateText(point.date)) + QStringLiteral(": ") +
               ChartMoneyText(format, point.sum);
    });
    DrillLine(line, open, [points, times, within = scope.rows](double x) {
        // The first point is the zero before the range's first row: no row is behind it.
        const std::size_t index = PointAtOrBefore(times, x);
        return index == 0 ? std::nullopt : std::optional<RowNarrowing>(RowsUpTo(points[index], within));
    });
    DescribeRunningSum(*chart, points, format);
    chart->addSeries(line);
    SetLineColour(*line, colours.spending);

    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("yyyy-MM-dd"));
    // The ticks split the range evenly, both ends included, so a label need not fall on a day that
    // has a point.
    dates->setTickCount(6);
    chart->addAxis(dates, Qt::AlignBottom);
    line->attachAxis(dates);
    QCategoryAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignLeft);
    line->attachAxis(amounts);
    FinishAmountAxis(*chart, *amounts, colours, format);
    return chart;
}

// The summary passed in serves only the two spending charts. The other two group the result's
// shown rows again, by month or by day, so they do not depend on the grouping chosen for the
// summary.
QChart* MakeReportChart(ChartKind kind, const ReportResult& result, const SummaryTree& summary,
                        const ChartColours& colours, const OpenRows& open,
                        std::optional<std::uint32_t> currency)
{
    switch (kind) {
    case ChartKind::Spending:
    case ChartKind::SpendingShare: {
        const ChartScope scope = ChartScopeOf(summary, currency);
        // Under a currency's group the groups are those of the level below it.
        const GroupField field = summary.levels().at(scope.node == SummaryTree::Root ? 0 : 1);
        // Both makers have the same parameters, so one call serves either.
        const auto make = kind == ChartKind::Spending ? MakeSpendingChart : MakeSpendingShareChart;
        return make(SpendingBars(summary, SpendingBarCount, scope.node), ToQString(GroupFieldName(field)),
                    colours, open, scope);
    }
    case ChartKind::MonthlyFlow: {
        const SummaryTree byMonth = GroupShownRows(result, {GroupField::Month, {}});
        const ChartScope scope = ChartScopeOf(byMonth, currency);
        return MakeMonthlyChart(MonthFlows(byMonth, scope.node), colours, open, scope);
    }
    case ChartKind::RunningSum: {
        const SummaryTree byDay = GroupShownRows(result, {GroupField::Day, {}});
        const ChartScope scope = ChartScopeOf(byDay, currency);
        // The range is the report's own, from its start to its end date, and not just the days
        // that have rows.
        return MakeRunningSumChart(RunningSum(byDay, result.startDate(), result.endDate(), scope.node),
                                   colours, open, scope);
    }
    }
    // Reached only by a value outside the enum, as each kind returns above.
    return nullptr;
}

} // namespace quillet
