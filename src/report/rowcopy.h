#pragma once

#include <string>
#include <vector>

namespace quillet {

class ReportTable;

// Table rows as tab-separated text that a spreadsheet pastes into columns: the
// header row, then the given data rows (table row numbers, 1 onward) in the
// order given, or all data rows when none are given. Each line ends with LF; a
// cell holding a tab, a line break or a double quote is quoted, quotes doubled.
std::string TabSeparatedRows(const ReportTable& table, const std::vector<int>& rows);

} // namespace quillet
