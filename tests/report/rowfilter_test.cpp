/*
 * Checks the small filter language that picks rows of a RowSet by conditions on named columns.
 * Building a RowFilter parses the text and looks up its columns in the rows, so a bad filter fails
 * there with EFilterError, before any row is tested. After that, matches answers for one row at a
 * time. The tests collect the names in the first column of the rows that pass, which makes a
 * result readable as a short list in row order.
 */
#include "report/rowfilter.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillet {
namespace {

// NULL cells are written as nullopt.
using Row = std::vector<std::optional<std::string>>;

// Rows named by their first column, so a result reads as a list of names.
class RowFilterTest : public ::testing::Test
{
protected:
    // The names start with the kind of transaction: w, t or d. Near misses of "Bills" stand beside
    // it (lower case, a trailing blank, NULL, empty), so a comparison that is too loose shows up
    // as an extra name.
    RowFilterTest() : rows({"ID", "TRANSCODE", "CATEGNAME", "SUBCATEGNAME"})
    {
        const Row data[] = {
            {"w-bills", "Withdrawal", "Bills", "Phone"},
            {"t-bills", "Transfer", "Bills", std::nullopt},
            {"d-bills", "Deposit", "Bills", "Phone"},
            {"w-food", "Withdrawal", "Food", "Groceries"},
            {"w-kids", "Withdrawal", "Kid's", ""},
            {"w-lower", "Withdrawal", "bills", "Phone"},
            {"w-blank", "Withdrawal", "Bills ", "Phone"},
            {"w-nullcat", "Withdrawal", std::nullopt, std::nullopt},
            {"w-emptycat", "Withdrawal", "", ""},
            {"d-odd", "Deposit", "A OR B='x'", "back\\slash \"q\""},
        };
        for (const Row& row : data) {
            for (const auto& cell : row) {
                // NULL and empty text are stored differently, and the filter must tell them apart:
                // CATEGNAME='' keeps w-emptycat but not w-nullcat.
                if (cell)
                    rows.addCell(*cell);
                else
                    rows.addNull();
            }
            rows.endRow();
        }
    }

    // The names hold no blanks, so joining them with one is unambiguous. No match gives an empty
    // text.
    std::string passing(std::string_view text) const
    {
        const RowFilter filter(text, rows);
        std::string names;
        for (std::size_t row = 0; row < rows.rowCount(); ++row) {
            if (filter.matches(rows, row)) {
                if (!names.empty())
                    names += ' ';
                names += rows.text(row, 0);
            }
        }
        return names;
    }

    RowSet rows;
};

TEST_F(RowFilterTest, KeepsRowsWhereWholeTextHolds)
{
    const std::string all =
        "w-bills t-bills d-bills w-food w-kids w-lower w-blank w-nullcat w-emptycat d-odd";
    // OR and AND have equal rank and are taken from left to right, unlike in SQL. "Withdrawal OR
    // Transfer AND Bills" first gathers all withdrawals and transfers, then keeps those in Bills:
    // w-bills and t-bills. With SQL's ranking w-food would pass as well. Values must match
    // exactly, while column names ignore case. A doubled apostrophe stands for one, an OR inside a
    // value is plain text, and a backslash escapes nothing.
    const struct
    {
        const char* text;
        std::string expected;
    } cases[] = {
        {"", all},
        {"   ", all},
        {"CATEGNAME='Bills'", "w-bills t-bills d-bills"},
        {"CATEGNAME='bills'", "w-lower"},
        {"CATEGNAME='Bills '", "w-blank"},
        {"CATEGNAME='Kid''s'", "w-kids"},
        {"CATEGNAME=''", "w-emptycat"},
        {"SUBCATEGNAME=''", "w-kids w-emptycat"},
        {"CATEGNAME='Nothing'", ""},
        {"categname='Bills'", "w-bills t-bills d-bills"},
        {"CATEGNAME='A OR B=''x'''", "d-odd"},
        {"SUBCATEGNAME='back\\slash \"q\"'", "d-odd"},
        {"TRANSCODE='Deposit' OR TRANSCODE='Transfer'", "t-bills d-bills d-odd"},
        {"TRANSCODE='Withdrawal' OR TRANSCODE='Transfer' AND CATEGNAME='Bills'", "w-bills t-bills"},
        {"TRANSCODE='Deposit' AND CATEGNAME='Bills' OR CATEGNAME='Food'", "d-bills w-food"},
        {"CATEGNAME='Food' OR TRANSCODE='Deposit' AND CATEGNAME='Bills'", "d-bills"},
        {"CATEGNAME='Food' OR CATEGNAME='Bills' AND TRANSCODE='Deposit' OR CATEGNAME='Kid''s'",
         "d-bills w-kids"},
        {"  TRANSCODE='Transfer'   OR  TRANSCODE='Deposit'  AND   CATEGNAME='Bills' ", "t-bills d-bills"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(passing(c.text), c.expected);
    }
}

TEST_F(RowFilterTest, RefusesTextItCannotRead)
{
    // Positions count from 1. In "CATEGNAME='Bills'" the name takes 1 to 9, "=" is at 10 and the
    // opening apostrophe at 11, which is where an unclosed value is reported. A text that ends too
    // early is reported one past its end: "CATEGNAME='Bills' AND" has 21 characters and fails at
    // 22. The words OR and AND must be in capitals, and where a condition should begin they are
    // read as column names, hence the complaint about a missing "=". An unknown column is reported
    // without a position.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"CATEGNAME='Bills",
         "Cannot read the filter \"CATEGNAME='Bills\": no closing apostrophe for the value "
         "at position 11"},
        {"CATEGNAME='Kid''s", "Cannot read the filter \"CATEGNAME='Kid''s\": no closing apostrophe for the "
                              "value at position 11"},
        {"CATEGNAME=Bills",
         "Cannot read the filter \"CATEGNAME=Bills\": an apostrophe expected after \"=\" at "
         "position 11"},
        {"CATEGNAME 'Bills'", "Cannot read the filter \"CATEGNAME 'Bills'\": \"=\" expected after the column "
                              "name at position 10"},
        {"CATEGNAME = 'Bills'", "Cannot read the filter \"CATEGNAME = 'Bills'\": \"=\" expected after the "
                                "column name at position 10"},
        {"='Bills'", "Cannot read the filter \"='Bills'\": a column name expected at position 1"},
        {"CATEGNAME='Bills' or TRANSCODE='Deposit'",
         "Cannot read the filter \"CATEGNAME='Bills' or TRANSCODE='Deposit'\": OR or AND expected at "
         "position 19"},
        {"CATEGNAME='Bills' TRANSCODE='Deposit'", "Cannot read the filter \"CATEGNAME='Bills' "
                                                  "TRANSCODE='Deposit'\": OR or AND expected at position 19"},
        {"CATEGNAME='Bills' XOR TRANSCODE='Deposit'",
         "Cannot read the filter \"CATEGNAME='Bills' XOR TRANSCODE='Deposit'\": OR or AND expected at "
         "position 19"},
        {"CATEGNAME='Bills'AND TRANSCODE='Deposit'",
         "Cannot read the filter \"CATEGNAME='Bills'AND TRANSCODE='Deposit'\": a blank expected before OR or "
         "AND "
         "at position 18"},
        {"CATEGNAME='Bills' ANDTRANSCODE='Deposit'",
         "Cannot read the filter \"CATEGNAME='Bills' ANDTRANSCODE='Deposit'\": a blank expected after OR or "
         "AND "
         "at position 22"},
        {"CATEGNAME='Bills' AND",
         "Cannot read the filter \"CATEGNAME='Bills' AND\": a blank expected after OR "
         "or AND at position 22"},
        {"CATEGNAME='Bills' AND ", "Cannot read the filter \"CATEGNAME='Bills' AND \": a condition expected "
                                   "after OR or AND at position 23"},
        {"OR CATEGNAME='Bills'", "Cannot read the filter \"OR CATEGNAME='Bills'\": \"=\" expected after the "
                                 "column name at position 3"},
        {"CATEGNAME='Bills' AND OR TRANSCODE='Deposit'",
         "Cannot read the filter \"CATEGNAME='Bills' AND OR TRANSCODE='Deposit'\": \"=\" expected after the "
         "column name at position 25"},
        {"PAYEE='Corner Shop'", "Unknown column \"PAYEE\" in the filter \"PAYEE='Corner Shop'\""},
        {"CATEGNAME='Bills' AND CATEGORY='Bills'",
         "Unknown column \"CATEGORY\" in the filter \"CATEGNAME='Bills' AND CATEGORY='Bills'\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            RowFilter(c.text, rows);
            // Reached only if the constructor accepted the text. An exception of another type is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << "no exception";
        } catch (const EFilterError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// WITHIN keeps a path of nested names and the paths below it, never a name
// that only starts like it; without a delimiter it is plain equality.
TEST(RowFilterWithin, KeepsAPathAndThePathsBelowIt)
{
    RowSet rows({"ID", "SUBCATEGNAME"});
    // "Groceries extra" starts like the path but no delimiter follows, and "Groceries :" lacks the
    // delimiter's last blank, so neither lies below Groceries. The first pair is spelled out
    // because the list's element type is deduced from it.
    for (const auto& [id, sub] : {std::pair{"g", "Groceries"},
                                  {"go", "Groceries : Organic"},
                                  {"gol", "Groceries : Organic : Local"},
                                  {"gx", "Groceries extra"},
                                  {"gc", "Groceries :"},
                                  {"o", "Organic"}}) {
        rows.addCell(id);
        rows.addCell(sub);
        rows.endRow();
    }
    // The delimiter is handed to the constructor, so the same rows can be filtered with and
    // without one.
    const auto passing = [&](std::string_view text, std::string_view delimiter) {
        const RowFilter filter(text, rows, delimiter);
        std::string names;
        for (std::size_t row = 0; row < rows.rowCount(); ++row)
            if (filter.matches(rows, row))
                names += (names.empty() ? "" : " ") + std::string(rows.text(row, 0));
        return names;
    };
    EXPECT_EQ(passing("SUBCATEGNAME WITHIN 'Groceries'", " : "), "g go gol");
    // A path is matched from its start: the row that is just "Organic" stays out, though the name
    // ends the path asked for.
    EXPECT_EQ(passing("SUBCATEGNAME WITHIN 'Groceries : Organic'", " : "), "go gol");
    // WITHIN joins with OR like an equality. The row "o" comes last because results follow the
    // rows, not the conditions.
    EXPECT_EQ(passing("ID='o' OR SUBCATEGNAME WITHIN 'Groceries : Organic'", " : "), "go gol o");
    EXPECT_EQ(passing("SUBCATEGNAME WITHIN 'Groceries'", ""), "g");
    // WITHIN needs its value in apostrophes just as "=" does.
    EXPECT_THROW(RowFilter("SUBCATEGNAME WITHIN Groceries", rows, " : "), EFilterError);
}

TEST(RowFilterEmptyRows, EmptyTextNeedsNoColumns)
{
    // Ending a row without adding cells gives one row of no columns. The empty filter has no
    // column to look up and keeps it, while a condition on X already fails when the filter is
    // built.
    RowSet rows({});
    rows.endRow();
    EXPECT_TRUE(RowFilter("", rows).matches(rows, 0));
    EXPECT_THROW(RowFilter("X='1'", rows), EFilterError);
}

} // namespace
} // namespace quillet
