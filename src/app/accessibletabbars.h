#pragma once

namespace quillet {

// Tab bars speak their purpose as their name: the accessible name set on them, or
// the caption they are labelled by, and only without either their current tab. The
// toolkit's own interface names a bar by its current tab, so "Summary" would be all
// a screen reader says of the switch between a report's views.
// Installed once per process, before the first tab bar is made.
void InstallAccessibleTabBars();

} // namespace quillet
