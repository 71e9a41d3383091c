#pragma once

#include <cstddef>
#include <functional>

namespace quillet {

// Runs work(part) for every part from 0 to count - 1 at the same time: the last
// part on the calling thread, the others on threads of their own. A failure of
// any part stays on its thread and passes on once every part has ended.
void RunInParts(std::size_t count, const std::function<void(std::size_t part)>& work);

// As many parts as this process may use cores, but none smaller than minimum items.
std::size_t PartCount(std::size_t items, std::size_t minimum);

} // namespace quillet
