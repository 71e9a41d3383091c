#pragma once

#include "output/csvamounts.h"

class QIODevice;

namespace quillet {

class ReportTable;

// Writes the whole table, header row first, as CSV lines each followed by CR LF,
// a block of about a mebibyte at a time, so that a million-row export never
// holds its whole text. Stops at the first write the device refuses.
void WriteReportCsv(const ReportTable& table, CsvAmounts amounts, QIODevice& device);

} // namespace quillet
