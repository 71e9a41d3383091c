#include "reportview/viewcolors.h"

#include <QPalette>

#include <array>
#include <cmath>
#include <initializer_list>

namespace quillet {

namespace {

// The designed look, shown unchanged on a light palette.
const ViewColors DesignedLook{
    .header = ReportColors::Header,
    .headerText = ReportColors::Text,
    .headerLine = ReportColors::Text,
    .oddRow = ReportColors::OddRow,
    .evenRow = ReportColors::EvenRow,
    .rowText = ReportColors::Text,
    .gridLine = ReportColors::DataGridLine,
    .notNegative = ReportColors::NotNegative,
    .negative = ReportColors::Negative,
    .panelText = ReportColors::PanelText,
    .panelButton = ReportColors::PanelButton,
    .band = Qt::white,
};

// The colour moved towards `towards` by as little as it takes to read well on every background.
QColor readable(const QColor& colour, const QColor& towards, std::initializer_list<QColor> backgrounds,
                double contrast = MinimumContrast)
{
    constexpr int Steps = 40;
    for (int step = 0; step < Steps; ++step) {
        const QColor candidate = MixedColour(colour, towards, static_cast<double>(step) / Steps);
        bool readsWell = true;
        for (const QColor& background : backgrounds)
            readsWell = readsWell && ContrastRatio(candidate, background) >= contrast;
        if (readsWell)
            return candidate;
    }
    return towards;
}

// The figures' colours: each amount colour moved towards the text until it reads
// well on the rows and on the rows shaded with it at their strongest.
ViewColors withFigureColours(ViewColors colors, const QColor& text)
{
    // Small figures are drawn smoothed at their edges, a little lighter than their
    // colour: they aim a little above the rule.
    constexpr double FigureContrast = MinimumContrast + 0.5;
    const auto figure = [&](const QColor& amount) {
        return readable(amount, text,
                        {colors.oddRow, colors.evenRow, MixedColour(colors.oddRow, amount, StrongestShade),
                         MixedColour(colors.evenRow, amount, StrongestShade)},
                        FigureContrast);
    };
    colors.figureNotNegative = figure(colors.notNegative);
    colors.figureNegative = figure(colors.negative);
    return colors;
}

const ViewColors& DesignedColors()
{
    static const ViewColors colors = withFigureColours(DesignedLook, ReportColors::Text);
    return colors;
}

ViewColors darkColors(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor windowText = palette.color(QPalette::WindowText);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor button = palette.color(QPalette::Button);
    const QColor alternate = palette.color(QPalette::AlternateBase);

    ViewColors colors;
    colors.oddRow = base;
    // The palette's own alternate row when it differs from the base enough to be seen.
    colors.evenRow =
        std::abs(alternate.lightness() - base.lightness()) >= 6 ? alternate : MixedColour(base, text, 0.07);
    colors.rowText = readable(text, text, {colors.oddRow, colors.evenRow});
    colors.gridLine = MixedColour(base, text, 0.25);
    colors.header = MixedColour(window, ReportColors::NotNegative, 0.25);
    colors.headerText = readable(windowText, windowText, {colors.header});
    colors.headerLine = colors.headerText;
    colors.notNegative = readable(ReportColors::NotNegative, text, {colors.oddRow, colors.evenRow});
    colors.negative = readable(ReportColors::Negative, text, {colors.oddRow, colors.evenRow});
    colors.panelText = readable(ReportColors::PanelText, windowText, {window, base});
    colors.panelButton = readable(ReportColors::PanelButton, windowText, {window, button});
    colors.band = base;
    return withFigureColours(colors, text);
}

double linear(int channel)
{
    // Undoes the sRGB gamma, because luminance adds up light and not stored channel values.
    // Channels up to 10 take the straight part of the curve, from 11 on the power part.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

} // namespace

QColor MixedColour(const QColor& from, const QColor& towards, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), towards.red()), channel(from.green(), towards.green()),
                  channel(from.blue(), towards.blue()));
}

bool IsDarkPalette(const QPalette& palette)
{
    // Equal lightness counts as light.
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

const ViewColors& ViewColorsFor(const QPalette& palette)
{
    if (!IsDarkPalette(palette))
        return DesignedColors();
    // Cells ask for every paint; the colours are worked out again only when the palette changes.
    using Key = std::array<QRgb, 6>;
    const Key key{palette.color(QPalette::Window).rgb(), palette.color(QPalette::WindowText).rgb(),
                  palette.color(QPalette::Base).rgb(),   palette.color(QPalette::Text).rgb(),
                  palette.color(QPalette::Button).rgb(), palette.color(QPalette::AlternateBase).rgb()};
    thread_local Key cachedKey{};
    thread_local ViewColors cached;
    thread_local bool filled = false;
    if (!filled || key != cachedKey) {
        cached = darkColors(palette);
        cachedKey = key;
        filled = true;
    }
    return cached;
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking the larger luminance first makes the order of the arguments irrelevant. Black and
    // white give 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps the divisor
    // above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace quillet
