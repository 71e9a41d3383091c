#pragma once

#include "text/money.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet {

// What the program answers when run from the command line.
enum ExitStatus { ExitWritten = 0, ExitFailed = 1, ExitUsage = 2 };

// Arguments the command line cannot take; the text says which and why.
class EUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A request made on the command line, as given: nothing is checked against a database yet.
struct CommandLine
{
    enum class Action { Export, Help, Version };

    Action action = Action::Export;
    // "-" for the standard output.
    std::string output;
    // Empty: the format of OUT's file name.
    std::string format;
    std::string reportFile;
    std::string period;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::vector<std::string> accounts;
    std::vector<std::string> types;
    // "NAME" or "NAME/SUB".
    std::optional<std::string> category;
    std::optional<std::string> search;
    // Count every transaction that is not void, whatever the saved report says.
    bool includeUnreconciled = false;
    std::vector<std::string> tags;
    std::vector<std::string> payees;
    std::optional<Money> minAmount;
    std::optional<Money> maxAmount;
    bool noInnerTransfers = false;
    // Converts every amount to the file's base currency, whatever the saved report says.
    bool convert = false;
    // The summary's levels as its choosers name them ("From account"; an empty
    // second level for "(nothing)"), in the place of the saved report's; empty when not given.
    std::optional<std::string> groupBy;
    std::optional<std::string> thenBy;
    // The over-time grid's rows, columns and figure as its choosers name them,
    // in the place of the saved report's; empty when not given.
    std::optional<std::string> overTimeRows;
    std::optional<std::string> overTimeColumns;
    std::optional<std::string> overTimeFigure;
    // The budget year to set beside the actuals ("2024"), in the place of the saved report's.
    std::optional<std::string> budget;
    // Each account's amounts in its own currency, as the window's setting of that name.
    bool ownCurrencies = false;
    // The balance after each row in a column of its own, for a report of one account.
    bool runningBalance = false;
    std::string database;
};

// Whether the arguments are for the command line rather than the window: any
// option written with two dashes, or -h. "quillet-reports FILE" opens the window.
bool WantsCommandLine(const QStringList& arguments);

// Reads the arguments, the program's name first. Throws EUsageError.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help.
std::string HelpText();

// The names joined by ", ", as messages list them; a long list cut short (ShortList).
std::string Listed(const std::vector<std::string>& names);

// A name as the user may type it: letter case, dashes and underscores for blanks do not matter.
bool SameName(std::string_view typed, std::string_view name);

} // namespace quillet
