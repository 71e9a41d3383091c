#pragma once

namespace quillet {

// Shows the wait pointer while the database is busy (see BusyCounter). A pointer
// of another shape that is in force when the work starts is left alone.
void InstallBusyCursor();

} // namespace quillet
