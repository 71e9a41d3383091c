#pragma once

#include <QPalette>

namespace quillet::test {

// The dark palette commonly given to Qt's Fusion style.
QPalette FusionDarkPalette();

} // namespace quillet::test
