#pragma once

#include <string>

namespace quillet::test {

// The rows of a statement run directly with SQLite, cells joined by "|", one line each.
std::string QueryLines(const std::string& path, const std::string& sql);

} // namespace quillet::test
