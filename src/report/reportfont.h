#pragma once

#include <QFont>

namespace quillet {

// The report's font: Tahoma 8 points where it exists, else the nearest sans serif.
QFont ReportFont(bool bold = false);

} // namespace quillet
