#pragma once

namespace quillet {

// The deepest expression tree SQLite accepts in a statement on a new connection.
int ExpressionDepthLimit();

} // namespace quillet
