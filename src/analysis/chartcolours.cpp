#include "analysis/chartcolours.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPalette>

namespace quillet {

namespace {

bool IsDark(const QColor& colour)
{
    return colour.lightness() < 128;
}

} // namespace

ChartColours ChartColours::fromPalette(const QPalette& palette)
{
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.grid = palette.color(QPalette::Mid);
    colours.spending = palette.color(QPalette::Highlight);
    colours.line = palette.color(QPalette::Text);
    // Green and red light enough to stand out on a dark base, deep enough on a light one.
    const bool dark = IsDark(colours.background);
    colours.moneyIn = dark ? QColor(102, 187, 106) : QColor(46, 125, 50);
    colours.moneyOut = dark ? QColor(239, 83, 80) : QColor(198, 40, 40);
    return colours;
}

ChartColours ChartColours::forPaper()
{
    QPalette paper(Qt::black, Qt::white);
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
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(colours.text);
        axis->setTitleBrush(colours.text);
        axis->setLinePenColor(colours.grid);
        axis->setGridLineColor(colours.grid);
    }
}

} // namespace quillet
