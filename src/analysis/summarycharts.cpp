#include "analysis/summarycharts.h"

#include "analysis/summarytree.h"
#include "report/reportresult.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <functional>

namespace quillet {

namespace {

double Units(Money amount)
{
    return static_cast<double>(amount) / 10000.0;
}

QString Text(Money amount)
{
    return ToQString(MoneyText(amount));
}

qint64 Msecs(DateValue date)
{
    const CalendarDate day = DecodeDate(date);
    return QDate(day.year, day.month, day.day).startOfDay().toMSecsSinceEpoch();
}

void ShowTip(const QString& text)
{
    QToolTip::showText(QCursor::pos(), text);
}

// Tells the exact text of a bar while the pointer rests on it.
void TipBars(QBarSet* set, std::function<QString(int)> text)
{
    QObject::connect(set, &QBarSet::hovered, set, [text = std::move(text)](bool over, int index) {
        if (over)
            ShowTip(text(index));
        else
            QToolTip::hideText();
    });
}

// Tells the text of the point nearest to the pointer along x.
void TipLine(QLineSeries* line, std::function<QString(double)> text)
{
    QObject::connect(line, &QLineSeries::hovered, line,
                     [text = std::move(text)](const QPointF& point, bool over) {
                         if (over)
                             ShowTip(text(point.x()));
                         else
                             QToolTip::hideText();
                     });
}

void SetLineColour(QLineSeries& line, const QColor& colour)
{
    QPen pen(colour);
    pen.setWidthF(2);
    line.setPen(pen);
}

QValueAxis* AmountAxis()
{
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QChart* NewChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

void Finish(QChart& chart, QValueAxis& amounts, const ChartColours& colours)
{
    // Without rows, or with zeros only, the range is empty and its nice numbers are not numbers;
    // ten whole units keep the labels whole.
    if (amounts.max() <= amounts.min())
        amounts.setMax(amounts.min() + 10);
    amounts.applyNiceNumbers();
    ApplyChartColours(chart, colours);
}

} // namespace

QString ChartKindName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Spending:
        return QStringLiteral("Spending by group");
    case ChartKind::MonthlyFlow:
        return QStringLiteral("Money in and out by month");
    case ChartKind::RunningSum:
        return QStringLiteral("Running total");
    }
    return {};
}

QString MonthLabel(int year, int month)
{
    return ToQString(MoneyFormat.MonthAbbreviations[static_cast<std::size_t>(month - 1)]) + QLatin1Char(' ') +
           QString::number(year);
}

QChart* MakeSpendingChart(const std::vector<SpendingBar>& bars, const QString& groupName,
                          const ChartColours& colours)
{
    QChart* chart = NewChart(QStringLiteral("Spending by ") + groupName.toLower());
    chart->legend()->hide();
    auto* set = new QBarSet(QStringLiteral("Money out"));
    set->setColor(colours.spending);
    set->setBorderColor(colours.spending);
    QStringList labels;
    // Categories run upwards: the largest bar goes in last, so that it is on top.
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
        *set << -Units(bar->moneyOut);
        labels << ToQString(bar->label);
    }
    TipBars(set, [bars](int index) {
        const SpendingBar& bar = bars[bars.size() - 1 - static_cast<std::size_t>(index)];
        return ToQString(bar.label) + QStringLiteral(": ") + Text(bar.moneyOut);
    });
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    QValueAxis* amounts = AmountAxis();
    amounts->setMin(0);
    chart->addAxis(amounts, Qt::AlignBottom);
    series->attachAxis(amounts);
    Finish(*chart, *amounts, colours);
    return chart;
}

QChart* MakeMonthlyChart(const std::vector<MonthFlow>& months, const ChartColours& colours)
{
    QChart* chart = NewChart(ChartKindName(ChartKind::MonthlyFlow));
    auto* moneyIn = new QBarSet(QStringLiteral("Money in"));
    moneyIn->setColor(colours.moneyIn);
    moneyIn->setBorderColor(colours.moneyIn);
    auto* moneyOut = new QBarSet(QStringLiteral("Money out"));
    moneyOut->setColor(colours.moneyOut);
    moneyOut->setBorderColor(colours.moneyOut);
    auto* net = new QLineSeries;
    net->setName(QStringLiteral("Net"));
    net->setPointsVisible(months.size() <= 36);
    QStringList labels;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const MonthFlow& month = months[i];
        *moneyIn << Units(month.moneyIn);
        *moneyOut << Units(month.moneyOut);
        net->append(static_cast<double>(i), Units(month.net));
        labels << MonthLabel(month.year, month.month);
    }
    const auto tip = [months](Money MonthFlow::*field, const char* what) {
        return [months, field, what](int index) {
            const MonthFlow& month = months[static_cast<std::size_t>(index)];
            return MonthLabel(month.year, month.month) + QLatin1String(what) + Text(month.*field);
        };
    };
    TipBars(moneyIn, tip(&MonthFlow::moneyIn, ", money in: "));
    TipBars(moneyOut, tip(&MonthFlow::moneyOut, ", money out: "));
    const auto netTip = tip(&MonthFlow::net, ", net: ");
    TipLine(net, [netTip, count = static_cast<int>(months.size())](double x) {
        return netTip(std::clamp(static_cast<int>(x + 0.5), 0, count - 1));
    });

    auto* bars = new QBarSeries;
    bars->append(moneyIn);
    bars->append(moneyOut);
    chart->addSeries(bars);
    chart->addSeries(net);
    // Adding a series gives it the theme's colour.
    SetLineColour(*net, colours.line);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    if (months.size() > 12)
        categories->setLabelsAngle(-90);
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    net->attachAxis(categories);
    QValueAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignLeft);
    bars->attachAxis(amounts);
    net->attachAxis(amounts);
    Finish(*chart, *amounts, colours);
    return chart;
}

QChart* MakeRunningSumChart(const std::vector<SumPoint>& points, const ChartColours& colours)
{
    QChart* chart = NewChart(ChartKindName(ChartKind::RunningSum));
    chart->legend()->hide();
    auto* line = new QLineSeries;
    line->setName(ChartKindName(ChartKind::RunningSum));
    std::vector<qint64> times;
    times.reserve(points.size());
    for (const SumPoint& point : points) {
        times.push_back(Msecs(point.date));
        line->append(static_cast<double>(times.back()), Units(point.sum));
    }
    TipLine(line, [points, times](double x) {
        // The last point at or before the pointer: the sum holds until the next one.
        const auto after = std::upper_bound(times.begin(), times.end(), static_cast<qint64>(x));
        const std::size_t index =
            after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin() - 1);
        return ToQString(ShortDateText(points[index].date)) + QStringLiteral(": ") + Text(points[index].sum);
    });
    chart->addSeries(line);
    SetLineColour(*line, colours.spending);

    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("yyyy-MM-dd"));
    dates->setTickCount(6);
    chart->addAxis(dates, Qt::AlignBottom);
    line->attachAxis(dates);
    QValueAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignLeft);
    line->attachAxis(amounts);
    Finish(*chart, *amounts, colours);
    return chart;
}

QChart* MakeReportChart(ChartKind kind, const ReportResult& result, const SummaryTree& summary,
                        const ChartColours& colours)
{
    switch (kind) {
    case ChartKind::Spending:
        return MakeSpendingChart(SpendingBars(summary, SpendingBarCount),
                                 ToQString(GroupFieldName(summary.levels().front())), colours);
    case ChartKind::MonthlyFlow:
        return MakeMonthlyChart(MonthFlows(GroupRows(result, {GroupField::Month, {}})), colours);
    case ChartKind::RunningSum:
        return MakeRunningSumChart(
            RunningSum(GroupRows(result, {GroupField::Day, {}}), result.startDate(), result.endDate()),
            colours);
    }
    return nullptr;
}

} // namespace quillet
