#include "db/rowset.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(RowSet, KeepsTextsNullsAndEmptyTextsApart)
{
    RowSet rows({"NAME", "NOTES"});
    rows.addCell("Cash");
    rows.addNull();
    rows.endRow();
    rows.addCell("");
    rows.addCell(std::string_view("a\0b", 3));
    rows.endRow();

    ASSERT_EQ(rows.rowCount(), 2u);
    EXPECT_EQ(rows.text(0, 0), "Cash");
    EXPECT_TRUE(rows.isNull(0, 1));
    EXPECT_EQ(rows.text(0, 1), "");
    EXPECT_FALSE(rows.isNull(1, 0));
    EXPECT_EQ(rows.text(1, 0), "");
    EXPECT_EQ(rows.text(1, 1), std::string_view("a\0b", 3));
}

TEST(RowSet, KeepsCellsOfEveryLengthAroundTheShortLengthLimit)
{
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
    EXPECT_EQ(rows.columnIndex("PAYEE"), -1);
}

TEST(RowSet, KeepsRowsLargerThanAChunkAndManySmallOnes)
{
    RowSet rows({"A", "B"});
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

} // namespace
} // namespace quillet
