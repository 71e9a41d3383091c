/*
 * Checks the colours the report view takes from a desktop palette. The light palettes must give
 * one fixed set of colours, compared as exact text. The dark ones are judged by rules instead:
 * enough contrast between text and fill, hues that keep their meaning, and fills that stay dark.
 * The contrast rule rests on ContrastRatio, which the first test checks on known values, so a
 * failure there puts the dark results in doubt.
 */
#include "reportview/viewcolors.h"
#include "support/darkpalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet::test {
namespace {

// Decimal channels such as "0,128,0" keep a failed comparison readable. Alpha is left out, so
// colours that differ only in opacity compare equal.
std::string rgb(const QColor& colour)
{
    return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue());
}

QPalette palette(QColor window, QColor windowText, QColor base, QColor alternate, QColor text)
{
    // The one-colour constructor derives the whole palette from the window colour; the roles set
    // below then replace the derived ones the tests rely on.
    QPalette result(window);
    result.setColor(QPalette::WindowText, windowText);
    result.setColor(QPalette::Base, base);
    result.setColor(QPalette::AlternateBase, alternate);
    result.setColor(QPalette::Text, text);
    result.setColor(QPalette::Button, window);
    result.setColor(QPalette::ButtonText, windowText);
    return result;
}

TEST(ViewColorsTest, ContrastRatioFollowsTheWcagFormula)
{
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest
    // there is.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(90, 40, 10), QColor(90, 40, 10)), 1.0);
    // The lighter colour goes on top of the fraction, whichever argument it is.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), ContrastRatio(Qt::black, Qt::white));
    // The grey that just fails and the one that just passes AA on white.
    EXPECT_NEAR(ContrastRatio(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST(ViewColorsTest, LightPalettesGetTheDesignedColours)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette palettes[] = {
        fusion->standardPalette(),
        palette(QColor(246, 245, 244), QColor(46, 52, 54), Qt::white, QColor(246, 245, 244), Qt::black),
    };
    for (const QPalette& light : palettes) {
        // These palettes have no names, so the window colour tells which one failed.
        SCOPED_TRACE(rgb(light.color(QPalette::Window)));
        EXPECT_FALSE(IsDarkPalette(light));
        const ViewColors& c = ViewColorsFor(light);
        EXPECT_EQ(rgb(c.header) + " " + rgb(c.headerText) + " " + rgb(c.headerLine),
                  "192,220,192 0,0,0 0,0,0");
        EXPECT_EQ(rgb(c.oddRow) + " " + rgb(c.evenRow) + " " + rgb(c.rowText) + " " + rgb(c.gridLine),
                  "255,255,255 238,238,238 0,0,0 192,192,192");
        EXPECT_EQ(rgb(c.notNegative) + " " + rgb(c.negative), "0,128,0 255,0,0");
        EXPECT_EQ(rgb(c.panelText) + " " + rgb(c.panelButton) + " " + rgb(c.band),
                  "0,0,128 128,0,0 255,255,255");
    }
}

struct DarkCase
{
    const char* name;
    QPalette palette;
};

TEST(ViewColorsTest, DarkPalettesGetReadableColoursThatKeepTheirMeaning)
{
    const DarkCase cases[] = {
        {"Fusion dark", FusionDarkPalette()},
        {"Adwaita dark", palette(QColor(53, 53, 53), QColor(238, 238, 236), QColor(45, 45, 45),
                                 QColor(45, 45, 45), QColor(238, 238, 236))},
        {"black with grey text",
         palette(Qt::black, QColor(170, 170, 170), Qt::black, QColor(20, 20, 20), QColor(160, 160, 160))},
        {"night blue", palette(QColor(25, 30, 48), QColor(220, 225, 240), QColor(18, 22, 36),
                               QColor(28, 33, 52), QColor(210, 215, 230))},
    };
    for (const DarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A palette taken for light would fail many of the checks below for that one reason, so
        // the test ends here, with the remaining cases unchecked.
        ASSERT_TRUE(IsDarkPalette(c.palette));
        const ViewColors& colours = ViewColorsFor(c.palette);
        const QColor window = c.palette.color(QPalette::Window);
        const QColor base = c.palette.color(QPalette::Base);
        const QColor button = c.palette.color(QPalette::Button);

        struct Pair
        {
            const char* what;
            QColor text;
            QColor fill;
        };
        // Text that appears on several fills is paired with each of them, as one colour can be
        // readable on odd rows and not on even ones. The panel texts are measured against the
        // palette's own window, base and button colours.
        const Pair pairs[] = {
            {"header text", colours.headerText, colours.header},
            {"row text on odd rows", colours.rowText, colours.oddRow},
            {"row text on even rows", colours.rowText, colours.evenRow},
            {"green on odd rows", colours.notNegative, colours.oddRow},
            {"green on even rows", colours.notNegative, colours.evenRow},
            {"red on odd rows", colours.negative, colours.oddRow},
            {"red on even rows", colours.negative, colours.evenRow},
            {"panel labels", colours.panelText, window},
            {"panel lists", colours.panelText, base},
            {"panel buttons", colours.panelButton, window},
            {"raised panel buttons", colours.panelButton, button},
        };
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(pair.what);
            EXPECT_GE(ContrastRatio(pair.text, pair.fill), MinimumContrast)
                << rgb(pair.text) << " on " << rgb(pair.fill);
        }

        // Green stays green, red stays red, navy blue and maroon red; the header keeps its green tint.
        const auto hueOf = [](const QColor& colour) { return colour.hslHue(); };
        // A grey has hue -1, which would pass the "<= 15" test for red, so a saturation above 40
        // of 255 is asked for first.
        const auto saturated = [](const QColor& colour) { return colour.hslSaturation() > 40; };
        EXPECT_TRUE(saturated(colours.notNegative) && std::abs(hueOf(colours.notNegative) - 120) <= 15)
            << rgb(colours.notNegative);
        // Red lies where the hue circle closes, so it needs two ranges: 350 and 10 both pass.
        // Green (105 to 135) and blue (225 to 255) need one each.
        EXPECT_TRUE(saturated(colours.negative) &&
                    (hueOf(colours.negative) <= 15 || hueOf(colours.negative) >= 345))
            << rgb(colours.negative);
        EXPECT_TRUE(saturated(colours.panelText) && std::abs(hueOf(colours.panelText) - 240) <= 15)
            << rgb(colours.panelText);
        EXPECT_TRUE(saturated(colours.panelButton) &&
                    (hueOf(colours.panelButton) <= 15 || hueOf(colours.panelButton) >= 345))
            << rgb(colours.panelButton);
        // The tint needs only green as the strongest channel, so a muted fill like 30,45,30 passes
        // without the saturation asked of the text colours.
        EXPECT_TRUE(colours.header.green() > colours.header.red() &&
                    colours.header.green() > colours.header.blue())
            << rgb(colours.header);
        // Rows alternate visibly, and the whole view stays dark.
        EXPECT_NE(rgb(colours.oddRow), rgb(colours.evenRow));
        // Lightness is the mean of the largest and smallest channel, from 0 to 255. The light
        // header 192,220,192 has 206 and would fail here.
        for (const QColor& fill : {colours.header, colours.oddRow, colours.evenRow, colours.band})
            EXPECT_LT(fill.lightness(), 128) << rgb(fill);
    }
}

} // namespace
} // namespace quillet::test
