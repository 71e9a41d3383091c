#pragma once

#include <exception>
#include <string>

namespace quillet {

// The failure's message as the last-resort box shows it: a full stop is added
// when the last byte sorts after "." (so not after ".", "," or a blank).
std::string LastResortText(const std::string& message);

// Shows a failure that no handler caught; the program goes on.
void ShowUnhandled(const std::exception& failure);

} // namespace quillet
