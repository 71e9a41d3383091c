/*
 * Builds the line chart of account balances and net worth for one currency. MakeBalanceChart picks
 * the series of that currency, turns their dates into milliseconds and their balances into chart
 * units, and gives the lines a shared date axis and amount axis. The tips and double-clicks go
 * back from a position along x to a stored point through NearestPoint, so they work on exact
 * balances and not on the drawn values. Their callbacks outlive the call and therefore hold copies
 * of the series.
 */
#include "analysis/balancechart.h"

#include "text/moneytext.h"
#include "text/utf8.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>

#include <algorithm>

namespace quillet {

namespace {

qint64 Msecs(DateValue date)
{
    // The start of the day in local time. startOfDay also copes with days on which a clock change
    // skips midnight.
    const CalendarDate day = DecodeDate(date);
    return QDate(day.year, day.month, day.day).startOfDay().toMSecsSinceEpoch();
}

// The point nearest to the pointer along x.
std::size_t NearestPoint(const BalanceSeries& series, double x)
{
    // With points at days 0, 10 and 20, a pointer at day 14 gives index 1. At day 15 the strict
    // comparison keeps the earlier of two equally near points, index 1 again. An empty series also
    // gives 0, so callers that index with the result need a series with points.
    std::size_t nearest = 0;
    for (std::size_t index = 1; index < series.points.size(); ++index)
        if (std::abs(static_cast<double>(Msecs(series.points[index].date)) - x) <
            std::abs(static_cast<double>(Msecs(series.points[nearest].date)) - x))
            nearest = index;
    return nearest;
}

} // namespace

QChart* MakeBalanceChart(const std::vector<BalanceSeries>& series, const Balances& balances,
                         std::uint32_t currency, const ChartColours& colours, const OpenRows& open)
{
    auto* chart = new QChart;
    const BalanceCurrency& shown = balances.currency(currency);
    chart->setTitle(
        balances.currencyCount() > 1
            ? QStringLiteral("%1 (%2)").arg(ToQString(BalanceCaption(balances)), ToQString(shown.name))
            : ToQString(BalanceCaption(balances)));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // A copy, because the tips use it after this function has returned.
    const TMoneyFormat format = shown.format;
    std::vector<QLineSeries*> lines;
    for (const BalanceSeries& one : series) {
        if (one.currency != currency)
            continue;
        auto* line = new QLineSeries;
        line->setName(ToQString(one.name));
        // Scales the stored balance down for drawing: 125000 is drawn at 12.5. The tips use the
        // stored number, so this conversion does not affect their text.
        for (const BalancePoint& point : one.points)
            line->append(static_cast<double>(Msecs(point.date)),
                         static_cast<double>(point.balance) / 10000.0);
        // Starts from the line's own pen, so that only the width and colour differ.
        if (one.netWorth) {
            QPen pen = line->pen();
            pen.setWidth(3);
            pen.setColor(colours.line);
            line->setPen(pen);
        }
        // The text gives the balance at the nearest stored date, not a value in between at the
        // pointer's place.
        TipLine(line, [one, format](double x) {
            const BalancePoint& point = one.points[NearestPoint(one, x)];
            return ToQString(one.name + ", " + ShortDateText(point.date) + ": ") +
                   ChartMoneyText(format, point.balance);
        });
        DrillLine(line, open, [one](double x) {
            return std::optional<RowNarrowing>(BalancePointRows(one, one.points[NearestPoint(one, x)]));
        });
        chart->addSeries(line);
        lines.push_back(line);
    }
    // Attached axes keep the range of the first line: they are given that of all.
    double lowest = 0;
    // Both ends start at zero, so zero stays on the axis: balances from 200 to 500 give 0 to 500,
    // and balances from -300 to -100 give -300 to 0.
    double highest = 0;
    for (const QLineSeries* line : lines)
        for (const QPointF& point : line->points()) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("yyyy-MM-dd"));
    dates->setTickCount(6);
    chart->addAxis(dates, Qt::AlignBottom);
    QCategoryAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignLeft);
    // Qt attaches an axis only to a series in the same chart, so the lines and both axes are added
    // before this loop.
    for (QLineSeries* line : lines) {
        line->attachAxis(dates);
        line->attachAxis(amounts);
    }
    amounts->setRange(lowest, highest);
    // The ends come from the first series of the whole list, whatever its currency, and rely on
    // its points being in date order.
    if (!series.empty() && !series.front().points.empty())
        dates->setRange(QDateTime::fromMSecsSinceEpoch(Msecs(series.front().points.front().date)),
                        QDateTime::fromMSecsSinceEpoch(Msecs(series.front().points.back().date)));
    FinishAmountAxis(*chart, *amounts, colours, format);
    return chart;
}

} // namespace quillet
