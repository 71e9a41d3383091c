#pragma once

namespace quillet {

// Sizes of the report grid in pixels; a section's last pixel is its grid line.
constexpr int DefaultColumnWidth = 64;
constexpr int DefaultRowHeight = 18;

} // namespace quillet
