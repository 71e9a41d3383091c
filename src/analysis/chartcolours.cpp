#include "analysis/chartcolours.h"

#include "reportview/viewcolors.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPalette>

namespace quillet {

namespace {

// Below this the grid cannot be told from the background.
constexpr double GridContrast = 1.5;

// The palette's mid tone, unless it hardly differs from the background, as on
// some dark themes: then a third of the text's colour in the background's.
QColor GridColour(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Base);
    const QColor mid = palette.color(QPalette::Mid);
    if (ContrastRatio(mid, background) >= GridContrast)
        return mid;
    return MixedColour(background, palette.color(QPalette::Text), 1.0 / 3);
}

} // namespace

ChartColours ChartColours::fromPalette(const QPalette& palette)
{
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.grid = GridColour(palette);
    colours.spending = palette.color(QPalette::Highlight);
    colours.line = palette.color(QPalette::Text);
    // The green and red of the report's amounts on this palette.
    const ViewColors& amounts = ViewColorsFor(palette);
    colours.moneyIn = amounts.notNegative;
    colours.moneyOut = amounts.negative;
    return colours;
}

ChartColours ChartColours::forPaper()
{
    // Every role that fromPalette reads itself is set below; one added there needs a line here
    // too.
    QPalette paper(Qt::black, Qt::white);
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Mid, QColor(192, 192, 192));
    paper.setColor(QPalette::Highlight, QColor(33, 102, 172));
    return fromPalette(paper);
}

void ApplyChartColours(QChart& chart, const ChartColours& colours)
{
    chart.setBackgroundBrush(colours.background);
    chart.setBackgroundRoundness(0);
    chart.setTitleBrush(colours.text);
    chart.legend()->setLabelColor(colours.text);
    // Reaches only the axes the chart has by now, so they must be attached before this call.
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(colours.text);
        axis->setTitleBrush(colours.text);
        axis->setLinePenColor(colours.grid);
        axis->setGridLineColor(colours.grid);
    }
}

} // namespace quillet
