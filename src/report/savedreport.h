#pragma once

#include "report/filterchoice.h"
#include "report/morefilters.h"
#include "report/periods.h"
#include "report/roworder.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A saved report that cannot be read: what is wrong with it.
class ESavedReportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What defines a report, kept in a .qvr file (JSON) to be run again later,
// from the window or the command line.
struct SavedReport
{
    static constexpr int Version = 1;
    // The largest file read; a saved report is a few hundred bytes.
    static constexpr std::size_t FileLimit = 256 * 1024;

    enum class View { Transactions, Summary, OverTime, Budget };

    // A period moves with the day the report is run; else the fixed dates, else neither.
    std::optional<Period> period;
    std::optional<DateRange> dates;
    // By name; none means every open account.
    std::vector<std::string> accounts;
    FilterChoice filter;
    std::string search;
    // Every transaction that is not void counts, not only the reconciled ones.
    bool includeUnreconciled = false;
    MoreFilters more;
    // Every amount also in the file's base currency, each total one figure.
    bool convert = false;
    RowOrder order;
    View view = View::Transactions;
    // The summary's grouping and chart as their choosers name them; empty for the first choice.
    std::string groupBy;
    std::string thenBy;
    std::string chart;
    // The over-time grid's rows, columns and figure as their choosers name them; empty for the first choice.
    std::string overTimeRows;
    std::string overTimeColumns;
    std::string overTimeFigure;
    // The budget year set beside the actuals, such as "2024"; empty for the year of From.
    std::string budget;

    friend bool operator==(const SavedReport&, const SavedReport&) = default;
};

// The report as the text of a .qvr file.
std::string SavedReportText(const SavedReport& report);
// Reads the text of a .qvr file; throws ESavedReportError naming the first
// field that is missing, of the wrong kind or out of range.
SavedReport ParseSavedReport(std::string_view text);

} // namespace quillet
