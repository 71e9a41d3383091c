#include "analysis/chartparts.h"

#include "analysis/summarycharts.h"
#include "text/moneytext.h"
#include "text/utf8.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QLineSeries>
#include <QToolTip>

#include <algorithm>

namespace quillet {

namespace {

void ShowTip(const QString& text)
{
    QToolTip::showText(QCursor::pos(), text);
}

// The chart's text alternative travels with it, for the view that shows it.
const char* const DescriptionProperty = "textAlternative";

// Amounts along the bottom of a chart half as wide as the smallest window.
constexpr int HorizontalAmountTicks = 3;

// Room between two amounts side by side, in pixels.
constexpr int AmountLabelGap = 8;

// Side by side the amounts share the plot's width: where whole money texts do not
// fit between their ticks, their short forms ("$10K") stand in until they do.
void FitAmountLabels(QChart& chart, QCategoryAxis& amounts, const QStringList& whole,
                     const QStringList& shortForms)
{
    if (whole == shortForms || whole.size() < 2)
        return;
    // The axis would cut a label to its room around the tick, narrower than the room between ticks.
    amounts.setTruncateLabels(false);
    QObject::connect(
        &chart, &QChart::plotAreaChanged, &amounts, [&amounts, whole, shortForms](const QRectF& plot) {
            const QFontMetrics metrics(amounts.labelsFont());
            int widest = 0;
            for (const QString& label : whole)
                widest = std::max(widest, metrics.horizontalAdvance(label));
            const bool fits = widest + AmountLabelGap <= plot.width() / static_cast<double>(whole.size() - 1);
            const QStringList& wanted = fits ? whole : shortForms;
            const QStringList shown = amounts.categoriesLabels();
            for (qsizetype at = 0; at < shown.size() && at < wanted.size(); ++at)
                if (shown[at] != wanted[at])
                    amounts.replaceLabel(shown[at], wanted[at]);
        });
}

} // namespace

double ChartUnits(Money amount)
{
    return static_cast<double>(amount) / 10000.0;
}

QString ChartMoneyText(const TMoneyFormat& format, Money amount)
{
    return ToQString(MoneyText(format, amount));
}

// Tells the exact text of a bar while the pointer rests on it.
namespace {

// Takes the view's tooltip events, so that the scene does not hide the chart's tips.
class ChartTipKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepChartTips(QGraphicsView& view)
{
    view.viewport()->installEventFilter(new ChartTipKeeper(&view));
}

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

// Opens the rows of the bar double-clicked, when it has rows of its own.
void DrillBars(QBarSet* set, const OpenRows& open, std::function<std::optional<RowNarrowing>(int)> rows)
{
    if (!open)
        return;
    QObject::connect(set, &QBarSet::doubleClicked, set, [open, rows = std::move(rows)](int index) {
        if (const std::optional<RowNarrowing> narrowing = rows(index))
            open(*narrowing);
    });
}

// The same for the point nearest to the pointer along x.
void DrillLine(QLineSeries* line, const OpenRows& open,
               std::function<std::optional<RowNarrowing>(double)> rows)
{
    if (!open)
        return;
    QObject::connect(line, &QLineSeries::doubleClicked, line,
                     [open, rows = std::move(rows)](const QPointF& point) {
                         if (const std::optional<RowNarrowing> narrowing = rows(point.x()))
                             open(*narrowing);
                     });
}

void SetLineColour(QLineSeries& line, const QColor& colour)
{
    QPen pen(colour);
    pen.setWidthF(2);
    line.setPen(pen);
}

void Describe(QChart& chart, const QString& values)
{
    chart.setProperty(DescriptionProperty, chart.title() + QStringLiteral(". ") + values);
}

// Labels drawn at the values they name, so that they can be money texts.
QCategoryAxis* AmountAxis()
{
    auto* axis = new QCategoryAxis;
    axis->setObjectName(QStringLiteral("amounts"));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// The title names the currency when the chart draws one of several.
QChart* NewChart(const QString& title, const ChartScope& scope)
{
    auto* chart = new QChart;
    chart->setTitle(scope.currencyName.empty()
                        ? title
                        : title + QStringLiteral(" (") + ToQString(scope.currencyName) + QLatin1Char(')'));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

void FinishAmountAxis(QChart& chart, QCategoryAxis& amounts, const ChartColours& colours,
                      const TMoneyFormat& format)
{
    // Without rows, or with zeros only, the range is empty and its nice numbers are not numbers;
    // ten whole units keep the labels whole.
    if (amounts.max() <= amounts.min())
        amounts.setMax(amounts.min() + 10);
    // Amounts side by side need the room of whole money texts: fewer of them.
    if (amounts.orientation() == Qt::Horizontal)
        amounts.setTickCount(HorizontalAmountTicks);
    amounts.applyNiceNumbers();
    std::vector<double> ticks;
    const int count = std::max(2, amounts.tickCount());
    for (int tick = 0; tick < count; ++tick)
        ticks.push_back(amounts.min() + (amounts.max() - amounts.min()) * tick / (count - 1));
    const QStringList labels = AmountAxisLabels(ticks, format);
    amounts.setStartValue(amounts.min());
    for (std::size_t tick = 0; tick < ticks.size(); ++tick)
        amounts.append(labels[static_cast<qsizetype>(tick)], ticks[tick]);
    // Along the bottom the last label stands centred on the plot's right edge:
    // room for its right half, or "$20,000" loses its last digit.
    if (amounts.orientation() == Qt::Horizontal && !labels.isEmpty()) {
        QMargins margins = chart.margins();
        margins.setRight(std::max(
            margins.right(), QFontMetrics(amounts.labelsFont()).horizontalAdvance(labels.last()) / 2 + 2));
        chart.setMargins(margins);
    }
    if (amounts.orientation() == Qt::Horizontal)
        FitAmountLabels(chart, amounts, labels, AmountAxisLabels(ticks, format, true));
    ApplyChartColours(chart, colours);
}

QString ChartDescription(const QChart& chart)
{
    return chart.property(DescriptionProperty).toString();
}

} // namespace quillet
