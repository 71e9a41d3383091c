#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// The most characters a spreadsheet cell holds.
inline constexpr std::size_t MaxCellCharacters = 32767;

// The text as a cell can hold it, in 'buffer': every byte that does not begin a
// character of valid UTF-8 (a NUL included) replaced by U+FFFD, and cut after
// MaxCellCharacters characters. The texts of the finance file are not checked
// when they are stored, and one broken character would spoil the whole file.
const std::string& SheetText(std::string_view text, std::string& buffer);

} // namespace quillet
