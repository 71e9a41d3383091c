#pragma once

namespace quillet::test {

// How long a test waits for something that comes at once on a quiet machine:
// a window shown, a shell's answer. Ample, so that a machine busy with other
// builds does not fail the test; the wait ends as soon as the thing has come.
inline constexpr int AmpleWaitMs = 120'000;

} // namespace quillet::test
