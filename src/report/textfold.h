#pragma once

#include <string>
#include <string_view>

namespace quillet {

// A UTF-8 text in the form that searching compares: letters in lower case and
// without their accents, so that "cafe" finds "Café" and "CAFÉ".
std::string FoldText(std::string_view text);
// Appends the folded text, for building a long folded text without a copy per piece.
void AppendFoldedText(std::string& target, std::string_view text);

} // namespace quillet
