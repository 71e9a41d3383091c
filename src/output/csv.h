#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The items as one line of comma-separated text: an item holding a control
// character, a blank, a double quote or a comma is put in double quotes with
// its double quotes doubled. A single empty item gives "".
std::string JoinCommaText(const std::vector<std::string>& items);

// The same line appended to out, so that a large export builds one block without copies.
void AppendCommaText(std::string& out, std::span<const std::string_view> items);

// The line of the cells appended to out, ended with CR LF.
void AppendCsvLine(std::string& out, const std::vector<std::string>& cells);

} // namespace quillet
