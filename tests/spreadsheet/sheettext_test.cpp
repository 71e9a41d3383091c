/*
 * Checks how text is made fit for a cell: bytes that are not valid UTF-8 and characters a sheet
 * cannot hold are replaced, and the rest is cut at the cell's limit. Both tests pass one buffer
 * through all their cases, so text left from an earlier case would show in a later one.
 */
#include "spreadsheet/sheettext.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// U+FFFD, the replacement character, in UTF-8.
const std::string Replaced = "\xEF\xBF\xBD";

TEST(SheetText, KeepsValidTextAndReplacesEachByteThatBeginsNoCharacter)
{
    using namespace std::string_literals;
    // Replacement goes byte by byte: E2 82 before "x" lacks its third byte, so E2 is replaced,
    // then 82, which can begin no character, and "x" stays. Literals are split after \xFF because
    // the escape would take the "B" as another hex digit, and the s suffix keeps the text after
    // the NUL.
    const struct
    {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"plain", "Corner Shop, \"said\" =1+2", "Corner Shop, \"said\" =1+2"},
        {"line breaks and tabs", "one\r\ntwo\tthree", "one\r\ntwo\tthree"},
        {"two, three and four bytes", "Café – ☕ 𝄞", "Café – ☕ 𝄞"},
        {"a byte of no code page",
         "A\xFF"
         "B",
         "A" + Replaced + "B"},
        {"a character cut off at the end", "Caf\xC3", "Caf" + Replaced},
        {"a lead byte before ASCII",
         "\xE2\x82"
         "x",
         Replaced + Replaced + "x"},
        {"an overlong slash", "\xC0\xAF", Replaced + Replaced},
        {"a surrogate", "\xED\xA0\x80", Replaced + Replaced + Replaced},
        {"beyond Unicode", "\xF4\x90\x80\x80", Replaced + Replaced + Replaced + Replaced},
        {"U+FFFF", "\xEF\xBF\xBF", Replaced + Replaced + Replaced},
        {"a NUL", "a\0b"s, "a" + Replaced + "b"},
    };
    std::string buffer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SheetText(c.text, buffer), c.expected);
    }
}

TEST(SheetText, CutsAfterTheCharactersACellHolds)
{
    // The limit counts characters, not bytes: after MaxCellCharacters - 1 letters one two-byte "é"
    // still fits and the second is dropped.
    const struct
    {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"exactly full", std::string(MaxCellCharacters, 'a'), std::string(MaxCellCharacters, 'a')},
        {"one more", std::string(MaxCellCharacters, 'a') + "b", std::string(MaxCellCharacters, 'a')},
        {"two-byte characters", std::string(MaxCellCharacters - 1, 'a') + "éé",
         std::string(MaxCellCharacters - 1, 'a') + "é"},
        {"a broken byte counts as one",
         std::string(MaxCellCharacters - 1, 'a') + "\xFF"
                                                   "b",
         std::string(MaxCellCharacters - 1, 'a') + Replaced},
    };
    std::string buffer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SheetText(c.text, buffer), c.expected);
    }
}

} // namespace
} // namespace quillet
