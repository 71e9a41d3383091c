#pragma once

#include "overtime/overtimegrid.h"
#include "summary/summarytree.h"
#include "text/money.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace quillet {

class ReportData;

struct ExportSource;

// The writers of printed pages and of workbooks. Their libraries take long to
// load, so only the window program links them, and the program as started,
// which writes the text formats, hands their formats to it.
struct LinkedWriters
{
    using Writer = std::function<void(const ExportSource& source, const std::string& path)>;
    Writer pages;
    Writer workbook;
};

// What a format writes from: the report run as asked, with what it was asked for.
struct ExportSource
{
    ReportData& report;
    // The moment printed pages are produced; empty for the current local time.
    std::function<DateValue()> clock;
    // Where progress goes, line by line; empty for nowhere.
    std::function<void(const std::string&)> progress;
    Grouping grouping;
    OverTimeOptions overTime;
    // The budget year as named; empty for the year of the report's From.
    std::string budget;
    // The writers only the window program links; empty in the program without them.
    LinkedWriters writers;
};

// What a format writes: the report's table or pages, or one of the report's
// other views, whose options only its formats take.
enum class ExportView { Report, Summary, OverTime, Budget, Balances };

// One way of writing a report to a file: a line of the --format table.
struct ExportFormat
{
    std::string_view name;
    // A file name ending so takes this format unless --format names another; empty for none.
    std::string_view suffix;
    std::string_view description;
    ExportView view = ExportView::Report;
    // Paints pages, which takes fonts: the program then runs on a screen-less platform.
    bool paints = false;
    // Can be written to the standard output (OUT "-").
    bool streams = false;
    // Writes to the device when given (OUT "-"), else through the guarded save to the path.
    std::function<void(const ExportSource& source, const std::string& path, QIODevice* standardOutput)> write;
    // Written by one of the LinkedWriters, which the window program has.
    bool linked = false;
};

const std::vector<ExportFormat>& ExportFormats();
// The names of the formats of a view, as messages list them.
std::vector<std::string> FormatNames(ExportView view);
// The format named, or the one of the file name's suffix when the name is
// empty (CSV for "-", the standard output); null when there is none.
const ExportFormat* ChooseFormat(std::string_view name, std::string_view path);

} // namespace quillet
