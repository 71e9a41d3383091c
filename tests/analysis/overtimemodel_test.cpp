/*
 * Reads the over-time grid back as a tree model: a nested report's result is built into a grid by
 * category and year, handed to the model and walked through its rows. One dump checks names,
 * order, depth and totals together; one deep line is then followed to its key, back to its index
 * and to the narrowing of its figure.
 */
#include "analysis/overtimemodel.h"
#include "reporttesting.h"

#include <QAbstractItemModelTester>

namespace quillet::test {
namespace {

using NestedOverTimeModelTest = NestedReportTest;

// Every row under parent and below it, two blanks a level, with its total.
std::string Dump(const OverTimeModel& model, const QModelIndex& parent = {}, const std::string& indent = "")
{
    std::string dump;
    // Total and Average close the columns, so the total stands second from the end.
    const int total = model.columnCount() - 2;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex label = model.index(row, OverTimeModel::LabelColumn, parent);
        dump += indent + label.data().toString().toStdString() + " " +
                model.index(row, total, parent).data().toString().toStdString() + "\n";
        dump += Dump(model, label, indent + "  ");
    }
    return dump;
}

TEST_F(NestedOverTimeModelTest, IsATreeOfTheGridsLinesAsDeepAsTheyNest)
{
    OverTimeModel model;
    // Attached before the grid is set, so the model's change to a filled tree is watched too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setGrid(BuildOverTime(*m_report->result(), OverTimeRows::Category, OverTimePeriod::Year));
    // The labels are the names alone: the view indents and folds.
    EXPECT_EQ(Dump(model), "Bills -$5.00\n"
                           "  Groceries -$5.00\n"
                           "Food -$97.00\n"
                           "  Dining -$40.00\n"
                           "  Groceries -$47.00\n"
                           "    Organic -$27.00\n"
                           "    (no sub-category) -$20.00\n"
                           "  (no sub-category) -$10.00\n"
                           "Loop -$7.00\n"
                           "Orphan $100.00\n"
                           "Total -$9.00\n");
    // Read from the inside out: row 1 is Food, its row 1 Groceries, and row 0 of that Organic.
    const QModelIndex organic = model.index(0, 0, model.index(1, 0, model.index(1, 0)));
    EXPECT_EQ(model.lineKey(model.lineOf(organic)),
              (std::pair<std::string, std::string>{"", "Food\nGroceries\nOrganic"}));
    EXPECT_EQ(model.indexOfLine(model.lineOf(organic)), organic);
    EXPECT_EQ(model.narrowing(organic.siblingAtColumn(1))->label, "Food / Groceries / Organic, 2024");
}

} // namespace
} // namespace quillet::test
