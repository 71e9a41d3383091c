#pragma once

namespace quillet {

// Hands memory freed by closed reports and by finished reads back to the
// system. Rows are read on threads of their own, into allocator arenas that
// otherwise keep what was freed for reuse (the parts' connections, their
// pools' lookups), so it would still count against the program.
void GiveBackFreedMemory();

// Fixes the allocator's thresholds, once at start and before any thread: freed
// memory at the top of an arena goes back at once, and large blocks are always
// mapped on their own. Left to itself the allocator raises both thresholds each
// time a large block is freed, and the arenas of the read's threads then keep
// what closed reports freed, where a trim cannot reach it.
void TuneAllocator();

} // namespace quillet
