#pragma once

#include "analysis/chartcolours.h"
#include "analysis/chartdata.h"
#include "analysis/chartparts.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QChart;

namespace quillet {

class ReportResult;
class SummaryTree;

// The largest groups that get a bar of their own on the spending chart.
inline constexpr int SpendingBarCount = 10;

enum class ChartKind { Spending, SpendingShare, MonthlyFlow, RunningSum };
// Every kind, in the order the chooser offers them.
inline constexpr ChartKind ChartKinds[] = {ChartKind::Spending, ChartKind::SpendingShare,
                                           ChartKind::MonthlyFlow, ChartKind::RunningSum};

// What the chooser calls each chart.
QString ChartKindName(ChartKind kind);

// The charts of a summary, with the exact money text of a bar or point shown
// while the pointer rests on it, and its rows opened on a double-click when
// 'open' is given. Amounts are plotted in currency units and written in the
// scope's format; a scope of one of several currencies is named in the title,
// and the rows a figure opens are that currency's alone.
QChart* MakeSpendingChart(const std::vector<SpendingBar>& bars, const QString& groupName,
                          const ChartColours& colours, const OpenRows& open = {},
                          const ChartScope& scope = {});
// The same groups as a ring, each slice labelled with its share of the money out.
QChart* MakeSpendingShareChart(const std::vector<SpendingBar>& bars, const QString& groupName,
                               const ChartColours& colours, const OpenRows& open = {},
                               const ChartScope& scope = {});
QChart* MakeMonthlyChart(const std::vector<MonthFlow>& months, const ChartColours& colours,
                         const OpenRows& open = {}, const ChartScope& scope = {});
QChart* MakeRunningSumChart(const std::vector<SumPoint>& points, const ChartColours& colours,
                            const OpenRows& open = {}, const ChartScope& scope = {});

// The chart of a kind for the rows of a report's result: spending over the
// summary's top-level groups, the others over the result's range. When the
// summary keeps several currencies apart, the chart draws the rows of the
// given currency alone, or of the first when the rows hold none of it.
QChart* MakeReportChart(ChartKind kind, const ReportResult& result, const SummaryTree& summary,
                        const ChartColours& colours, const OpenRows& open = {},
                        std::optional<std::uint32_t> currency = std::nullopt);

// The label of a month on the monthly chart, such as "Mar 2025".
QString MonthLabel(int year, int month);

// A labelled month of the monthly chart: its index among the months and its label.
struct MonthTick
{
    int index = 0;
    QString label;
};

// The months that get a label when at most maxLabels fit: every month, else the
// first of every quarter, else every year or every few years ("2025").
std::vector<MonthTick> MonthTicks(const std::vector<MonthFlow>& months, int maxLabels);

// The labels of an amount axis's ticks (in currency units) in the money format,
// whole where the ticks are, as "$1.5M" or "$2B" from a million on, and where
// space is short as "$10K" from ten thousand on.
QStringList AmountAxisLabels(const std::vector<double>& ticks, const TMoneyFormat& format = MoneyFormat,
                             bool shortFromThousands = false);

} // namespace quillet
