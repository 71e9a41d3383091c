#include "app/checklistbox.h"
#include "app/checkoutlinestyle.h"
#include "reportview/viewcolors.h"
#include "support/darkpalette.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace quillet {
namespace {

// The strongest contrast to the base colour within the widget's first 24 pixels
// from the left, where an unticked box is drawn.
double StrongestContrastOfTheBox(QWidget& widget)
{
    widget.resize(160, 40);
    const QImage image = widget.grab().toImage();
    const QColor base = widget.palette().color(QPalette::Base);
    double strongest = 1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), base));
    return strongest;
}

// Unticked boxes keep a 3:1 outline to their background on a dark palette, as
// WCAG asks of the parts of a control, in the lists and as single check boxes.
TEST(CheckOutlineStyle, UntickedBoxesCanBeSeenOnADarkPalette)
{
    CheckOutlineStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette dark = test::FusionDarkPalette();
    const auto list = [] {
        auto box = std::make_unique<TCheckListBox>();
        box->addEntry(QStringLiteral("Cheque"), false);
        return std::unique_ptr<QWidget>(std::move(box));
    };
    const auto single = [] { return std::unique_ptr<QWidget>(new QCheckBox(QStringLiteral("Cheque"))); };
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    for (const Case& c : {Case{"check list", list}, Case{"check box", single}}) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> widget = c.make();
        widget->setStyle(&style);
        widget->setPalette(dark);
        widget->setAutoFillBackground(true);
        QPalette filled = dark;
        filled.setColor(QPalette::Window, dark.color(QPalette::Base));
        if (qobject_cast<QCheckBox*>(widget.get()))
            widget->setPalette(filled);
        EXPECT_GE(StrongestContrastOfTheBox(*widget), 3.0);
    }
}

} // namespace
} // namespace quillet
