#pragma once

#include "analysis/chartcolours.h"
#include "analysis/chartdata.h"

#include <QString>

#include <functional>
#include <optional>

class QBarSet;
class QGraphicsView;
class QCategoryAxis;
class QChart;
class QLineSeries;

namespace quillet {

// Shows the rows behind a bar or point the user double-clicked.
using OpenRows = std::function<void(const RowNarrowing& rows)>;

// The parts every chart of the program is drawn with, so that they look alike.

// An amount in currency units, as a chart plots it.
double ChartUnits(Money amount);
QString ChartMoneyText(const TMoneyFormat& format, Money amount);
// Tells the exact text of a bar, or of the point nearest to the pointer along x,
// while the pointer rests on it.
void TipBars(QBarSet* set, std::function<QString(int)> text);
void TipLine(QLineSeries* line, std::function<QString(double)> text);
// Keeps those tips shown while the pointer rests: the chart's scene, whose items
// carry no tooltips of their own, would hide them at the view's tooltip time.
void KeepChartTips(QGraphicsView& view);
// Opens the rows of the bar or point double-clicked, when it has rows of its own.
void DrillBars(QBarSet* set, const OpenRows& open, std::function<std::optional<RowNarrowing>(int)> rows);
void DrillLine(QLineSeries* line, const OpenRows& open,
               std::function<std::optional<RowNarrowing>(double)> rows);
void SetLineColour(QLineSeries& line, const QColor& colour);
// The chart's text alternative for a screen reader: its title, then the values given.
void Describe(QChart& chart, const QString& values);
// Its title and its largest values, as Describe left them.
QString ChartDescription(const QChart& chart);
// An axis whose labels are drawn at the values they name, so that they can be money texts.
QCategoryAxis* AmountAxis();
// A chart of the title; the title names the currency when the chart draws one of several.
QChart* NewChart(const QString& title, const ChartScope& scope);
// Nice ticks on the amount axis, labelled in the money format, and the chart in the colours.
void FinishAmountAxis(QChart& chart, QCategoryAxis& amounts, const ChartColours& colours,
                      const TMoneyFormat& format);

} // namespace quillet
