#pragma once

#include <QColor>

class QPalette;

namespace quillet {

// The designed colours of the report view and the left panel, as shown on a
// light palette; ViewColorsFor gives the ones in use.
namespace ReportColors {
inline const QColor Header{192, 220, 192};
inline const QColor OddRow{255, 255, 255};
inline const QColor EvenRow{238, 238, 238};
inline const QColor NotNegative{0, 128, 0};
inline const QColor Negative{255, 0, 0};
inline const QColor Text{0, 0, 0};
inline const QColor DataGridLine{192, 192, 192};
inline const QColor PanelText{0, 0, 128};
inline const QColor PanelButton{128, 0, 0};
} // namespace ReportColors

// The colours of the report view (grid, header, total bar) and of the main
// window's panel, chosen for the palette they are shown with. A light palette
// gets the designed colours; a dark one gets colours made from the palette
// that keep their meaning (green and red amounts, the green header and total
// bar, alternating rows, navy labels, maroon buttons) and every text in them
// keeps a contrast of at least MinimumContrast to the fills it is drawn on.
struct ViewColors
{
    QColor header;      // header cells and the total bar
    QColor headerText;  // texts on the header colour
    QColor headerLine;  // lines between header cells, the total's frame and the bar's top line
    QColor oddRow;      // table rows 1, 3, 5, ...
    QColor evenRow;     // table rows 2, 4, ...
    QColor rowText;     // a data cell's text that is no amount
    QColor gridLine;    // lines between data cells
    QColor notNegative; // an amount of zero or more
    QColor negative;    // a negative amount
    QColor panelText;   // the left panel's labels and lists
    QColor panelButton; // the left panel's flat buttons
    QColor band;        // the About box's band behind the product name
    // An amount of zero or more and a negative one in the summary and over-time
    // views: the amount colours made readable on their rows and on their shades by size.
    QColor figureNotNegative = {};
    QColor figureNegative = {};
};

// WCAG AA for normal text.
inline constexpr double MinimumContrast = 4.5;
// The strongest tint of an amount's colour over its row when figures are shaded by size.
inline constexpr double StrongestShade = 0.28;

// Dark when its window text is lighter than its window.
bool IsDarkPalette(const QPalette& palette);

// The colours for the palette; the designed ones when it is light.
const ViewColors& ViewColorsFor(const QPalette& palette);

// A mix of two colours with the given share of `towards`, 0 to 1.
QColor MixedColour(const QColor& from, const QColor& towards, double share);

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

} // namespace quillet
