/*
 * Checks that LinesBlock ends each line with CR LF, including the last, and gives an empty text
 * for no lines.
 */
#include "output/csv.h"
#include "output/textfile.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(TextFile, EveryLineEndsWithCrLf)
{
    // In the export case the ten empty fields join to nine commas, and fields with a space or
    // comma come out quoted. The line breaks inside the last note stay exactly as they were, CR LF
    // and lone LF alike, since only the end of a whole line gets a CR LF.
    const struct
    {
        const char* name;
        std::vector<std::string> lines;
        std::string expected;
    } cases[] = {
        {"no lines", {}, ""},
        {"settings line",
         {"last_db=/home/me/Finanzen – Bücher.qvb"},
         "last_db=/home/me/Finanzen – Bücher.qvb\r\n"},
        {"empty line", {""}, "\r\n"},
        {"export",
         {JoinCommaText({"DATE", "AMOUNT", "REAL AMOUNT", "FROM ACCOUNT", "TO ACCOUNT", "PAYEE", "CODE",
                         "CATEGORY", "SUBCATEGORY", "NOTES"}),
          JoinCommaText(std::vector<std::string>(10)),
          JoinCommaText(
              {"2008-08-14", "12,50€", "-12,50€", "Épargne", "", "", "Deposit", "", "", "a\r\nb\nc"})},
         "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
         "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n"
         ",,,,,,,,,\r\n"
         "2008-08-14,\"12,50€\",\"-12,50€\",Épargne,,,Deposit,,,\"a\r\nb\nc\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesBlock(c.lines), c.expected);
    }
}

} // namespace
} // namespace quillet
