#include "db/rowset.h"
#include "db/rowstore.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quillet {
namespace {

TEST(RowSet, KeepsTextsNullsAndEmptyTextsApart)
{
    RowSet rows({"NAME", "NOTES"});
    rows.addCell("Cash");
    rows.addNull();
    rows.endRow();
    rows.addCell("");
    // The length is given because a plain literal would end at the NUL byte.
    rows.addCell(std::string_view("a\0b", 3));
    rows.endRow();

    ASSERT_EQ(rows.rowCount(), 2u);
    EXPECT_EQ(rows.text(0, 0), "Cash");
    EXPECT_TRUE(rows.isNull(0, 1));
    // A null reads as an empty text, so only isNull tells the two apart.
    EXPECT_EQ(rows.text(0, 1), "");
    EXPECT_FALSE(rows.isNull(1, 0));
    EXPECT_EQ(rows.text(1, 0), "");
    EXPECT_EQ(rows.text(1, 1), std::string_view("a\0b", 3));
}

TEST(RowSet, KeepsCellsOfEveryLengthAroundTheShortLengthLimit)
{
    // 253 to 256 lie on both sides of what one byte can count, and 70000 is more than two bytes
    // can. The "end" cell behind each one shows that the next cell is still found.
    const std::vector<std::size_t> lengths = {0, 1, 253, 254, 255, 256, 70000};
    RowSet rows({"A", "B", "C"});
    for (std::size_t length : lengths) {
        rows.addCell(std::string(length, 'a'));
        rows.addNull();
        rows.addCell("end");
        rows.endRow();
    }
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(lengths[i]);
        EXPECT_EQ(rows.text(i, 0), std::string(lengths[i], 'a'));
        EXPECT_TRUE(rows.isNull(i, 1));
        EXPECT_EQ(rows.text(i, 2), "end");
    }
}

TEST(RowSet, FindsColumnsWithoutRegardToCase)
{
    RowSet rows({"TRANSDATE", "PayeeName"});
    EXPECT_EQ(rows.columnIndex("transdate"), 0);
    EXPECT_EQ(rows.columnIndex("PAYEENAME"), 1);
    // The whole name must match, not just its start.
    EXPECT_EQ(rows.columnIndex("PAYEE"), -1);
}

TEST(RowSet, KeepsRowsLargerThanAChunkAndManySmallOnes)
{
    RowSet rows({"A", "B"});
    // 9 MiB in a single cell, with small rows before and after it that must stay readable.
    const std::string huge(9 << 20, 'x');
    for (int i = 0; i < 100000; ++i) {
        rows.addCell(std::to_string(i));
        rows.addCell(i == 5000 ? std::string_view(huge) : std::string_view("note"));
        rows.endRow();
    }
    EXPECT_EQ(rows.text(4999, 1), "note");
    EXPECT_EQ(rows.text(5000, 1).size(), huge.size());
    EXPECT_EQ(rows.text(5001, 0), "5001");
    EXPECT_EQ(rows.text(99999, 0), "99999");
}

// A text that repeats every seven rows, and one new in every row.
std::string RepeatedText(int i)
{
    return "date-" + std::to_string(i % 7);
}

std::string FreshText(int i)
{
    return "note " + std::to_string(i);
}

// Rows whose first column repeats a few texts and whose second is new in every
// row, past the point where a column is judged, then joined with more rows.
TEST(RowSet, KeepsRepeatedAndNewTextsAcrossJoinedParts)
{
    const auto fill = [&](RowSet& rows, int from, int to) {
        for (int i = from; i < to; ++i) {
            rows.addCell(RepeatedText(i));
            if (i % 5 == 0)
                rows.addNull();
            else
                rows.addCell(FreshText(i));
            rows.addCell(i % 3 == 0 ? "" : "x");
            rows.endRow();
        }
    };
    RowSet rows({"A", "B", "C"});
    fill(rows, 0, 20000);
    RowSet empty({"A", "B", "C"});
    RowSet second({"A", "B", "C"});
    fill(second, 20000, 30000);
    rows.append(empty);
    rows.append(second);

    EXPECT_EQ(second.rowCount(), 0u);
    ASSERT_EQ(rows.rowCount(), 30000u);
    for (const int i : {0, 1, 5, 4095, 4096, 4097, 19999, 20000, 20001, 29999}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.text(i, 0), RepeatedText(i));
        EXPECT_EQ(rows.isNull(i, 1), i % 5 == 0);
        EXPECT_EQ(rows.text(i, 1), i % 5 == 0 ? "" : FreshText(i));
        EXPECT_EQ(rows.text(i, 2), i % 3 == 0 ? "" : "x");
    }
    EXPECT_THROW(rows.text(30000, 0), std::out_of_range);
}

// Finishing moves the records of a mostly empty last block and closes the
// pools; rows added afterwards keep their texts, repeated or new, in their records.
TEST(RowSet, KeepsEveryCellWhenFinishedAndWhenRowsFollow)
{
    const auto fill = [](RowSet& rows, int from, int to) {
        for (int i = from; i < to; ++i) {
            rows.addCell(RepeatedText(i));
            rows.addCell(FreshText(i));
            rows.endRow();
        }
    };
    // Ends just past a block, in the middle of one, and in one of the largest blocks.
    for (const int count : {1, 100, 5000, 80000, 200000}) {
        SCOPED_TRACE(count);
        RowSet rows({"A", "B"});
        fill(rows, 0, count);
        rows.finish();
        fill(rows, count, count + 3000);
        RowSet more({"A", "B"});
        fill(more, count + 3000, count + 3010);
        more.finish();
        rows.append(more);
        ASSERT_EQ(rows.rowCount(), static_cast<std::size_t>(count + 3010));
        for (int i = 0; i < count + 3010; ++i) {
            if (rows.text(i, 0) != RepeatedText(i) || rows.text(i, 1) != FreshText(i))
                FAIL() << "row " << i << ": " << rows.text(i, 0) << ", " << rows.text(i, 1);
        }
    }
}

// Reading a row's cells from left to right walks its record once; any other
// order, another row or another store in between, and the records moved by
// finishing, must each read the cell asked for.
TEST(RowSet, ReadsCellsInAnyOrderAcrossStoresAndFinishing)
{
    const auto filled = [](int rowCount, const std::string& mark) {
        auto rows = std::make_unique<RowSet>(std::vector<std::string>{"A", "B", "C", "D"});
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < 4; ++column)
                rows->addCell(mark + std::to_string(row) + ":" + std::to_string(column));
            rows->endRow();
        }
        return rows;
    };
    const auto expected = [](const std::string& mark, int row, int column) {
        return mark + std::to_string(row) + ":" + std::to_string(column);
    };
    std::unique_ptr<RowSet> first = filled(50, "x");
    std::unique_ptr<RowSet> second = filled(50, "y");
    const std::vector<std::pair<int, int>> order = {{3, 0}, {3, 1}, {3, 1}, {3, 3}, {3, 2}, {3, 0},
                                                    {4, 2}, {3, 3}, {49, 0}, {49, 3}, {0, 3}, {0, 0}};
    for (const auto& [row, column] : order) {
        EXPECT_EQ(first->text(row, column), expected("x", row, column));
        EXPECT_EQ(second->text(row, column), expected("y", row, column));
    }
    // The last block is cut to its records on finishing: a place kept in the old one is gone.
    EXPECT_EQ(first->text(49, 1), expected("x", 49, 1));
    first->finish();
    EXPECT_EQ(first->text(49, 2), expected("x", 49, 2));
    // A store made where another was freed is another store.
    first.reset();
    std::unique_ptr<RowSet> third = filled(50, "z");
    EXPECT_EQ(third->text(49, 3), expected("z", 49, 3));
}

// A column whose first texts are nearly all new stops pooling early, also
// when it has fewer cells than a full judgement takes (a note on one row in
// seven); one of a few hundred texts drawn at random keeps pooling.
TEST(RowSet, StopsPoolingColumnsWhoseFirstTextsAreNew)
{
    constexpr int Rows = 20000;
    std::minstd_rand draw(1);
    std::vector<std::string> payees;
    for (int i = 0; i < Rows; ++i)
        payees.push_back("payee " + std::to_string(draw() % 300));
    RowSet rows({"AMOUNT", "NOTES", "PAYEE"});
    for (int i = 0; i < Rows; ++i) {
        rows.addCell(FreshText(i));
        if (i % 7 == 0)
            rows.addCell(FreshText(i));
        else
            rows.addNull();
        rows.addCell(payees[i]);
        rows.endRow();
    }
    rows.finish();

    ASSERT_EQ(rows.storeCount(), 1u);
    const RowStore& store = rows.store(0);
    EXPECT_EQ(store.pool(0).size(), 256u);
    EXPECT_EQ(store.pool(1).size(), 256u);
    EXPECT_EQ(store.pool(2).size(), 300u);
    for (const int i : {0, 7, 255, 256, 1791, 1792, 1799, 19999}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.text(i, 0), FreshText(i));
        EXPECT_EQ(rows.text(i, 1), i % 7 == 0 ? FreshText(i) : "");
        EXPECT_EQ(rows.text(i, 2), payees[i]);
    }
}

} // namespace
} // namespace quillet
