#pragma once

#include <QColor>

class QChart;
class QPalette;

namespace quillet {

// The colours of the charts, taken from a palette so that they read on light
// and dark themes alike.
struct ChartColours
{
    QColor background;
    QColor text;
    QColor grid;
    QColor spending;
    QColor moneyIn;
    QColor moneyOut;
    QColor line;

    static ChartColours fromPalette(const QPalette& palette);
    // Black on white, for paper whatever the screen's theme.
    static ChartColours forPaper();
};

// Background, title, legend and axes of a chart in these colours.
void ApplyChartColours(QChart& chart, const ChartColours& colours);

} // namespace quillet
