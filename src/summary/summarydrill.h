#pragma once

#include "report/rownarrowing.h"

#include <string>

namespace quillet {

class SummaryTree;

// The rows behind a summary row's figure: those of its group and the groups
// above it, and for the money in or out column only those on that side.
RowNarrowing SummaryNarrowing(const SummaryTree& tree, int node, int column);
// Narrows further to the days of a month named yyyy-mm.
void NarrowToMonth(RowNarrowing& narrowing, const std::string& month);
// Keeps the rows on one side, and says so after the label; Any keeps both.
void KeepSide(RowNarrowing& narrowing, RowNarrowing::Sign sign);

} // namespace quillet
