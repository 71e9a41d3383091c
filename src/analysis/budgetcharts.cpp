/*
 * Draws a budget against the actual amounts in two ways: as paired bars for the top categories,
 * and as two lines that add the months up. Both functions read their figures from the grid, count
 * a missing figure as zero, and place categories or months at whole numbers along an axis that
 * reaches half a step beyond both ends. Tips and drill-downs turn a bar index or a position on
 * that axis back into a grid line or month. They run after the chart has been returned, so they
 * carry copies of the grid.
 */
#include "analysis/budgetcharts.h"

#include "analysis/summarycharts.h"
#include "budget/budgetgrid.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLineSeries>

#include <algorithm>
#include <vector>

namespace quillet {

namespace {

// The second part brings its own separator: " by category" for 2024 gives "Budget 2024 against
// actual by category".
QString Titled(const BudgetGrid& grid, const char* what)
{
    return QStringLiteral("Budget %1 against actual%2").arg(grid.year()).arg(QLatin1String(what));
}

// The border takes the fill's colour. The set has no owner until it is appended to a series.
QBarSet* BarSet(const QString& name, const QColor& colour)
{
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour);
    return set;
}

// The month nearest to a point along x: months stand at whole numbers.
int MonthAt(double x, int months)
{
    // Adding 0.5 and cutting off rounds to the nearest month: 2.4 gives 2 and 2.6 gives 3. The
    // clamp handles the half steps at the ends, so 11.7 of 12 months gives 11. The inner max keeps
    // the upper limit from falling below zero when there are no months, as std::clamp requires.
    return std::clamp(static_cast<int>(x + 0.5), 0, std::max(months - 1, 0));
}

} // namespace

QChart* MakeBudgetByCategoryChart(const BudgetGrid& grid, const ChartColours& colours, const OpenRows& open)
{
    QChart* chart = NewChart(Titled(grid, " by category"), {});
    auto* budget = BarSet(QStringLiteral("Budget"), colours.line);
    auto* actual = BarSet(QStringLiteral("Actual"), colours.spending);
    // Categories run upwards: the first line goes in last, so that it is on top.
    std::vector<int> lines(grid.topLines().rbegin(), grid.topLines().rend());
    QStringList labels;
    for (const int line : lines) {
        // Both sets get a value for every line, even where a figure is missing, so a bar's index
        // also finds its line in lines.
        const BudgetFigures figures = grid.rangeFigures(line);
        *budget << ChartUnits(figures.budget.value_or(0));
        *actual << ChartUnits(figures.actual.value_or(0));
        labels << QString::fromStdString(grid.lineText(line));
    }
    // The outer function refers to the grid because it is used only within this call; the inner
    // one, kept by the bars, copies the grid and the lines.
    const auto tip = [&grid, lines](bool ofBudget) {
        return [grid, lines, ofBudget](int index) {
            const int line = lines[static_cast<std::size_t>(index)];
            const BudgetFigures figures = grid.rangeFigures(line);
            return QString::fromStdString(grid.lineText(line)) +
                   (ofBudget ? QStringLiteral(", budget: ") : QStringLiteral(", actual: ")) +
                   ChartMoneyText(MoneyFormat, (ofBudget ? figures.budget : figures.actual).value_or(0));
        };
    };
    TipBars(budget, tip(true));
    TipBars(actual, tip(false));
    // No month is given, so the rows are not limited to one month, in keeping with bars drawn from
    // the figures of the range. Budget and actual bars open the same rows.
    const auto rows = [grid, lines](int index) {
        return std::optional<RowNarrowing>(
            grid.narrowing(lines[static_cast<std::size_t>(index)], std::nullopt));
    };
    DrillBars(budget, open, rows);
    DrillBars(actual, open, rows);
    Describe(*chart, QString::number(lines.size()) + QStringLiteral(" categories."));

    auto* series = new QHorizontalBarSeries;
    // Ownership passes along: the series takes the two sets, and the chart then takes the series.
    series->append(budget);
    series->append(actual);
    chart->addSeries(series);
    auto* categories = new QCategoryAxis;
    categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Three categories stand at 0, 1 and 2 in a range from -0.5 to 2.5, which leaves room for the
    // full width of the outer bars. With none, the range is -0.5 to 0.5 and not empty.
    categories->setRange(-0.5, static_cast<double>(std::max<std::size_t>(lines.size(), 1)) - 0.5);
    categories->setStartValue(-0.5);
    categories->setGridLineVisible(false);
    // The end values must grow from one label to the next, and the first must lie above the start
    // value of -0.5.
    for (qsizetype index = 0; index < labels.size(); ++index)
        categories->append(labels[index], static_cast<double>(index));
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    QCategoryAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignBottom);
    series->attachAxis(amounts);
    FinishAmountAxis(*chart, *amounts, colours, MoneyFormat);
    return chart;
}

QChart* MakeCumulativeBudgetChart(const BudgetGrid& grid, const ChartColours& colours, const OpenRows& open)
{
    QChart* chart = NewChart(Titled(grid, ", added up by month"), {});
    auto* budget = new QLineSeries;
    budget->setName(QStringLiteral("Budget"));
    auto* actual = new QLineSeries;
    actual->setName(QStringLiteral("Actual"));
    std::vector<Money> budgetSums;
    std::vector<Money> actualSums;
    Money budgetSum = 0;
    Money actualSum = 0;
    for (int month = 0; month < grid.monthCount(); ++month) {
        const BudgetFigures figures = grid.figures(BudgetGrid::TotalLine, month);
        // Budgets of 100, none and 50 give sums of 100, 100 and 150. If an addition would
        // overflow, the sum stays as it was and that month's amount is left out.
        budgetSum = CheckedSum(budgetSum, figures.budget.value_or(0)).value_or(budgetSum);
        actualSum = CheckedSum(actualSum, figures.actual.value_or(0)).value_or(actualSum);
        budgetSums.push_back(budgetSum);
        actualSums.push_back(actualSum);
        budget->append(month, ChartUnits(budgetSum));
        actual->append(month, ChartUnits(actualSum));
    }
    // Up to 36 months the points are marked; beyond that only the lines are drawn.
    budget->setPointsVisible(grid.monthCount() <= 36);
    actual->setPointsVisible(grid.monthCount() <= 36);
    // The sums arrive by value and are moved into the inner function, so each tip owns its list.
    // The text is held as a pointer, which is enough for the string literals passed below.
    const auto tip = [&grid](std::vector<Money> sums, const char* what) {
        return [grid, sums = std::move(sums), what](double x) {
            const int month = MonthAt(x, grid.monthCount());
            // MonthAt gives 0 even without months, so an empty list must be tested before it is
            // indexed.
            return QString::fromStdString(grid.monthTitle(month)) + QLatin1String(what) +
                   ChartMoneyText(MoneyFormat, sums.empty() ? 0 : sums[static_cast<std::size_t>(month)]);
        };
    };
    TipLine(budget, tip(budgetSums, ", budget so far: "));
    TipLine(actual, tip(actualSums, ", actual so far: "));
    // Only the actual line opens rows. Its point stands for the months added up so far, so the
    // narrowing for one month loses its start date and gets a label to match.
    DrillLine(actual, open, [grid](double x) {
        const int month = MonthAt(x, grid.monthCount());
        RowNarrowing rows = grid.narrowing(BudgetGrid::TotalLine, month);
        rows.fromDate.clear();
        rows.label = "Up to the end of " + grid.monthTitle(month);
        return std::optional<RowNarrowing>(rows);
    });
    // After the loop the two sums equal the last points of the lines.
    Describe(*chart, grid.monthCount() == 0
                         ? QStringLiteral("No months.")
                         : QStringLiteral("At the end: budget ") + ChartMoneyText(MoneyFormat, budgetSum) +
                               QStringLiteral(", actual ") + ChartMoneyText(MoneyFormat, actualSum) +
                               QLatin1Char('.'));

    chart->addSeries(budget);
    chart->addSeries(actual);
    // Adding a series gives it the theme's colour.
    SetLineColour(*budget, colours.line);
    SetLineColour(*actual, colours.spending);
    auto* months = new QCategoryAxis;
    months->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The same half step at both ends as for the categories; a single month gets -0.5 to 0.5.
    months->setRange(-0.5, static_cast<double>(std::max(grid.monthCount(), 1)) - 0.5);
    months->setStartValue(-0.5);
    months->setGridLineVisible(false);
    // Every month where a year's labels fit; the first of each quarter beyond that.
    const int step = grid.monthCount() <= 12 ? 1 : 3;
    // With 24 months the step is 3 and labels stand at 0, 3 and so on up to 21, eight in all.
    for (int month = 0; month < grid.monthCount(); month += step)
        months->append(QString::fromStdString(grid.monthName(month)), month);
    // From seven months on, the labels are turned upright to take less width.
    if (grid.monthCount() > 6)
        months->setLabelsAngle(-90);
    chart->addAxis(months, Qt::AlignBottom);
    budget->attachAxis(months);
    actual->attachAxis(months);
    QCategoryAxis* amounts = AmountAxis();
    chart->addAxis(amounts, Qt::AlignLeft);
    budget->attachAxis(amounts);
    actual->attachAxis(amounts);
    // The axis takes the range of one line only: it is given that of both, and of zero.
    Money lowest = 0;
    // Starting at zero keeps the zero line on the axis even when both sums stay on one side of it.
    Money highest = 0;
    for (const std::vector<Money>* sums : {&budgetSums, &actualSums})
        for (const Money sum : *sums) {
            lowest = std::min(lowest, sum);
            highest = std::max(highest, sum);
        }
    // Set after both lines are attached, since attaching would otherwise put the range of one line
    // in its place.
    amounts->setRange(ChartUnits(lowest), ChartUnits(highest));
    FinishAmountAxis(*chart, *amounts, colours, MoneyFormat);
    return chart;
}

} // namespace quillet
