#pragma once

#include <QFont>

namespace quillet {

// The font of the report view: Tahoma 8 points where it exists, else the nearest sans serif.
QFont ViewFont(bool bold = false);

} // namespace quillet
