#pragma once

namespace quillet {

// The title of the taskbar entry, the main window and the last-resort error box.
inline constexpr const char* ApplicationTitle = "Quillet Reports";

} // namespace quillet
