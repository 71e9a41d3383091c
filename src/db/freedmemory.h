#pragma once

namespace quillet {

// Hands memory freed by closed reports back to the system. Their rows were read
// on threads of their own, into allocator arenas that otherwise keep what was
// freed for reuse, so a closed report would still count against the program.
void GiveBackFreedMemory();

} // namespace quillet
