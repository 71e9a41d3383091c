#pragma once

#include <optional>
#include <string_view>

namespace quillet {

// The cores this process may keep busy at once: the CPUs it may run on
// (its affinity) and its control group's CPU quota, the smaller of the two,
// at least 1 and at most the machine's count.
unsigned UsableCores();

// The cores a quota of the form "QUOTA PERIOD" (cpu.max) grants, rounded up;
// none for "max", no quota, or a text that is not one.
std::optional<unsigned> CoresOfQuota(std::string_view cpuMax);

} // namespace quillet
