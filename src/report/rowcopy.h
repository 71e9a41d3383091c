#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class ReportTable;

// Table rows as tab-separated text that a spreadsheet pastes into columns: the
// header row, then the given data rows (table row numbers, 1 onward) in the
// order given, or all data rows when none are given. Each line ends with LF; a
// cell holding a tab, a line break or a double quote is quoted, quotes doubled.
std::string TabSeparatedRows(const ReportTable& table, const std::vector<int>& rows);

// The data rows TabSeparatedRows copies for these row numbers.
std::size_t CopiedRowCount(const ReportTable& table, const std::vector<int>& rows);

// Told the data rows copied so far, now and then during a long copy; false stops it.
using CopyGoOn = std::function<bool(std::size_t rowsCopied)>;

// The same, asking goOn before every CopyStepRows-th row, the first included;
// none when it stopped the copy.
inline constexpr std::size_t CopyStepRows = 4096;
std::optional<std::string> TabSeparatedRows(const ReportTable& table, const std::vector<int>& rows,
                                            const CopyGoOn& goOn);

} // namespace quillet
