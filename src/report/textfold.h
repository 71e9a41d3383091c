#pragma once

#include <string>
#include <string_view>

namespace quillet {

// A UTF-8 text in the form that searching compares: letters in lower case and
// without their accents, so that "cafe" finds "Café" and "CAFÉ". Letter case
// folds by the locale's rules (QLocale()) where it has its own: under Turkish,
// "ISPARTA" folds as "ısparta" and "İZMİR" as "izmir".
std::string FoldText(std::string_view text);
// Appends the folded text, for building a long folded text without a copy per piece.
void AppendFoldedText(std::string& target, std::string_view text);

} // namespace quillet
