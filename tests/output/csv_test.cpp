/*
 * Checks how a list of texts becomes one line of comma-separated text. A table pairs each list
 * with its exact line, and each pair is tried both through JoinCommaText and through
 * AppendCommaText, which have to agree.
 */
#include "output/csv.h"

#include <gtest/gtest.h>

#include <array>

namespace quillet {
namespace {

// The three titles with a blank in them are the ones expected in quotes.
const std::vector<std::string> TitleRow = {"DATE",  "AMOUNT", "REAL AMOUNT", "FROM ACCOUNT", "TO ACCOUNT",
                                           "PAYEE", "CODE",   "CATEGORY",    "SUBCATEGORY",  "NOTES"};

TEST(JoinCommaTextTest, QuotesItemsThatNeedIt)
{
    const struct
    {
        const char* name;
        std::vector<std::string> items;
        // Quotes are expected around an item with a comma, a double quote, a blank or a control
        // byte from 1 to 31, and inner double quotes are doubled. NUL, byte 127 and non-ASCII text
        // need none. A single empty item becomes "" in quotes, which keeps it apart from an empty
        // list, yet two empty items are just a comma.
        std::string expected;
    } cases[] = {
        {"title row", TitleRow,
         "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES"},
        {"data row",
         {"2008-08-14", "$1,234.50", "-$1,234.50", "Checking", "", "Corner Shop", "Withdrawal", "Food",
          "Groceries", "said \"hi\""},
         "2008-08-14,\"$1,234.50\",\"-$1,234.50\",Checking,,\"Corner Shop\",Withdrawal,Food,Groceries,"
         "\"said \"\"hi\"\"\""},
        {"ten empty cells", std::vector<std::string>(10), ",,,,,,,,,"},
        {"single empty item", {""}, "\"\""},
        {"two empty items", {"", ""}, ","},
        {"no items", {}, ""},
        {"single plain item", {"Food"}, "Food"},
        {"decimal comma", {"12,50€", "-12,50€"}, "\"12,50€\",\"-12,50€\""},
        {"line break in a note", {"a", "first\r\nsecond"}, "a,\"first\r\nsecond\""},
        {"lone double quote", {"\""}, "\"\"\"\""},
        {"leading blank", {" x"}, "\" x\""},
        {"trailing blank", {"x "}, "\"x \""},
        {"tab", {"a\tb"}, "\"a\tb\""},
        {"byte 1", {std::string("a\x01")}, "\"a\x01\""},
        {"byte 31", {"a\x1f"}, "\"a\x1f\""},
        {"byte 127 is plain", {"a\x7f"}, "a\x7f"},
        {"NUL is plain", {std::string("a\0b", 3)}, std::string("a\0b", 3)},
        {"non-ASCII", {"Café", "Épargne", "€5", "日本"}, "Café,Épargne,€5,日本"},
        {"non-ASCII with blank", {"Crème brûlée"}, "\"Crème brûlée\""},
        {"apostrophe and semicolon are plain", {"Kid's;x"}, "Kid's;x"},
        {"quote in middle only", {"5\"", "a\"b"}, "\"5\"\"\",\"a\"\"b\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinCommaText(c.items), c.expected);
        std::vector<std::string_view> views(c.items.begin(), c.items.end());
        // Starts with text already in place, which appending must keep.
        std::string appended = "prefix\r\n";
        AppendCommaText(appended, views);
        EXPECT_EQ(appended, "prefix\r\n" + c.expected);
    }
}

} // namespace
} // namespace quillet
