#pragma once

#include "analysis/chartcolours.h"
#include "analysis/chartparts.h"

class QChart;

namespace quillet {

class BudgetGrid;

// The range's budget beside its actual for every category, drawn with the
// Summary's chart look: a bar of either opens the category's rows.
QChart* MakeBudgetByCategoryChart(const BudgetGrid& grid, const ChartColours& colours,
                                  const OpenRows& open = {});
// The budget and the actual of every category together, added up month by
// month over the range: a point of the actual opens the rows up to its month's end.
QChart* MakeCumulativeBudgetChart(const BudgetGrid& grid, const ChartColours& colours,
                                  const OpenRows& open = {});

} // namespace quillet
