#pragma once

#include <string_view>

namespace quillet {

class RowSet;

// The index of a column the report reads by name; throws std::runtime_error
// when the result lacks it.
int ResultColumn(const RowSet& rows, std::string_view name);

} // namespace quillet
