#pragma once

#include "report/rownarrowing.h"

namespace quillet {

class SummaryTree;

// The rows behind a summary row's figure: those of its group and the groups
// above it, and for the money in or out column only those on that side.
RowNarrowing SummaryNarrowing(const SummaryTree& tree, int node, int column);

} // namespace quillet
