#pragma once

#include "text/money.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillet {
class Connection;
class TQVReport;
} // namespace quillet

namespace quillet::bench {

class ReportTab;

struct BenchOptions
{
    std::string database;
    // Where the CSV files of figure 3 go: a folder on the same disk as the database.
    std::string workFolder;
    int runs = 5;
    // For the figures that take many seconds a run.
    int slowRuns = 3;
    std::size_t printRows = 10'000;
};

// What the whole report tells the later figures.
struct ReportFacts
{
    std::int64_t transactions = 0;
    std::size_t rows = 0;
    // Figure 6 compares its peak memory with it.
    std::int64_t shellCsvBytes = 0;
    // The date of report row printRows: the range up to it gives figure 4 about that many rows.
    DateValue printEndDate = 0;
    // The date of the report's last row.
    DateValue lastDate = 0;
};

// Figures 1 to 3: the report of all open accounts over the whole range, its
// filter changes and its CSV export, each against the sqlite3 shell.
ReportFacts ReportFigures(const BenchOptions& options, Connection& connection);
// Figure 2: filter changes of a report shown in tab.
void FilterFigure(const BenchOptions& options, TQVReport& report, ReportTab& tab);
// Figure 4: a report of about printRows rows rendered to a PDF file.
void PrintFigure(const BenchOptions& options, Connection& connection, const ReportFacts& facts);
// Figure 7: how soon the print preview shows its first page after Print, for a
// report of about printRows rows and for the whole report, against the preview
// that produced every page first.
void PreviewFigure(const BenchOptions& options, Connection& connection, const ReportFacts& facts);
// Figure 8: the memory the print preview takes while the user pages through it,
// and what stays after it closes, measured in child processes.
void PreviewMemoryFigure(const BenchOptions& options, const ReportFacts& facts);
// The child process of figure 8: prints "preview <before> <peak> <after>" in bytes.
int HoldPreview(const std::string& database, DateValue endDate, bool everyPageFirst);
// Figure 9: grouping the whole report and drawing each chart of its summary.
void SummaryFigure(const BenchOptions& options, TQVReport& report);
// Figure 13: the over-time grid of the whole report, a change of it and a drill-down.
void OverTimeFigure(const BenchOptions& options, TQVReport& report);
// Figure 17: the Budget view of the last whole year before lastDay by month, and a change of budget year.
void BudgetFigure(const BenchOptions& options, Connection& connection, DateValue lastDay);
// Figure 19: the Balances view of the whole report, a running balance over its rows and the balance chart.
void BalancesFigure(const BenchOptions& options, TQVReport& report);
// Figure 9 continued: a filter change of that report while its summary is shown.
void SummaryFollowFigure(const BenchOptions& options, Connection& connection);

// Figure 10: a search keystroke and a sort click on the whole report.
void SearchSortFigure(const BenchOptions& options, Connection& connection);
// Figure 14: each filter of the window of more filters turned on and off on the whole report.
void MoreFiltersFigure(const BenchOptions& options, Connection& connection);
// Figure 18: the whole report with its amounts converted to the base currency, against it unconverted.
void ConversionFigure(const BenchOptions& options, Connection& connection);
// Figure 5: the main window opening the file named by its settings during
// construction, then a file of as many transactions and 5,000 accounts.
void OpenFigure(const BenchOptions& options, std::int64_t transactions);
// Figure 6: the peak memory of a process that holds the whole report.
void MemoryFigure(const BenchOptions& options, const ReportFacts& facts);

// Figure 16: the report of a small file written by the command line, against the shell, whole processes.
void CommandLineFigure(const BenchOptions& options);
// Figure 15: the report of a file of today's layout against that of a file of the described layout with as
// many transactions, one of them given's file and the other written for it, and the filter, search and sort
// figures on the one of today's layout.
void CurrentShapeFigure(const BenchOptions& options, Connection& given, std::int64_t transactions);

// Figure 11: opening the file in place and, in WAL mode without its index, through a private copy.
void SnapshotFigure(const BenchOptions& options);

// The child process of figure 6: builds the report (or, without a report, only
// the connection) and prints its peak resident memory as "VmHWM <bytes>".
int HoldReport(const std::string& database, bool withReport);
// Figure 6b: the memory of seven report tabs of the whole report, and what stays
// once six are closed, measured in a child process.
void ClosedTabsFigure(const BenchOptions& options, const ReportFacts& facts);
// The child process of figure 6b: prints "tabs <seven open> <one left>" in bytes of RssAnon.
int HoldTabs(const std::string& database);

// Figure 12: the whole report written as a workbook, against the same report as CSV with plain numbers.
void WorkbookFigure(const BenchOptions& options, const TQVReport& report);
// Figure 12 continued: the memory each export adds to a process holding the report, measured in child
// processes.
void WorkbookMemoryFigure(const BenchOptions& options);
// The child process of figure 12: prints "export <resident before> <peak>" in bytes.
int HoldExport(const std::string& database, const std::string& folder, bool workbook);

// Peak resident memory (VmHWM) from here on.
void ResetPeakMemory();
// A field of /proc/self/status given in kB ("VmHWM", "VmRSS"), in bytes.
std::int64_t ProcessStatusBytes(const char* field);
// Runs this program again with 'arguments' and returns what it printed.
QString ChildOutput(const QStringList& arguments);

// "within target" or "MISSES target", so that a missed figure stands out.
const char* Verdict(bool withinTarget);

} // namespace quillet::bench
