#pragma once

#include <string>
#include <vector>

namespace quillet {

// Every line followed by CR LF, the last one included, as the bytes of one file.
std::string LinesBlock(const std::vector<std::string>& lines);

} // namespace quillet
