#pragma once

namespace quillet {

// Hands memory freed by closed reports and by finished reads back to the
// system. Rows are read on threads of their own, into allocator arenas that
// otherwise keep what was freed for reuse (the parts' connections, their
// pools' lookups), so it would still count against the program.
void GiveBackFreedMemory();

} // namespace quillet
