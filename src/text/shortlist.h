#pragma once

#include <string>
#include <vector>

namespace quillet {

// The names joined by ", ", as messages list them. A long list is cut short
// after its first ten: "T0, T1, …, T9, … and 19,990 more", so that a box stays
// on the screen and a line stays readable.
std::string ShortList(const std::vector<std::string>& names);

} // namespace quillet
