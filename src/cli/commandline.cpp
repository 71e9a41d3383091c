/*
 * Turns the program's arguments into a CommandLine, or throws EUsageError at the first thing wrong
 * with them, and composes the help text. ParseCommandLine checks the form of a request: options,
 * dates, the format and the period's name. Whether an account or a type exists is left to the code
 * that opens the database. Format names come from ExportFormats and period names from
 * PeriodChoices, in the checks, the messages and the help alike, so an entry added to either table
 * shows up in all three. Listed and SameName are shared with the code that runs and writes
 * reports.
 */
#include "cli/commandline.h"

#include "cli/exportformats.h"
#include "report/periods.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// Each option's name is spelled once, for declaring it and for looking it up; the parser finds an
// option by this text, so two spellings would not meet.
const QString Export = QStringLiteral("export");
const QString Format = QStringLiteral("format");
const QString Report = QStringLiteral("report");
const QString PeriodOption = QStringLiteral("period");
const QString From = QStringLiteral("from");
const QString To = QStringLiteral("to");
const QString Account = QStringLiteral("account");
const QString Type = QStringLiteral("type");
const QString Category = QStringLiteral("category");
const QString Search = QStringLiteral("search");
const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");

// Brings one character to the form in which names are compared: dashes and underscores become
// blanks, letters lower case.
char Folded(char c)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes beyond ASCII are where char is signed.
    return c == '-' || c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Reads an option's value as a date; when the option is repeated, the parser answers the last
// value.
QDate DateOption(const QCommandLineParser& parser, const QString& option)
{
    const QString text = parser.value(option);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The length is tested too, because the ISO reading can accept a date with more text after it,
    // such as "2024-03-01T12:00".
    if (!date.isValid() || text.size() != 10)
        throw EUsageError("--" + option.toStdString() + ": \"" + text.toStdString() +
                          "\" is not a date written as YYYY-MM-DD.");
    return date;
}

// Collects the values of a repeatable option in the order typed, repeats included; an option not
// given yields an empty list, which later means no restriction.
std::vector<std::string> Values(const QCommandLineParser& parser, const QString& option)
{
    std::vector<std::string> values;
    for (const QString& value : parser.values(option))
        values.push_back(value.toStdString());
    return values;
}

} // namespace

// The separator goes before a name once the list has text, so "a" and "b" give "a, b", and no
// names give an empty text.
std::string Listed(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Passing both ends to std::equal makes names of different lengths unequal without reading past
// the shorter one. "Last-12_months" equals "last 12 months", but "last 12" does not.
bool SameName(std::string_view typed, std::string_view name)
{
    return std::equal(typed.begin(), typed.end(), name.begin(), name.end(),
                      [](char a, char b) { return Folded(a) == Folded(b); });
}

bool WantsCommandLine(const QStringList& arguments)
{
    // The program's name is skipped; std::min keeps the start within the list when it is empty.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString& argument) { return argument.startsWith(QLatin1String("--")); });
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // A word after a single dash is read as one long option, so "-export" means "--export" and not
    // a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A value name that is not empty is what makes an option take a value. The "x" itself is not
    // shown to the user, as HelpText writes its own text.
    const auto valued = [](const QString& name) {
        return QCommandLineOption(name, QString(), QStringLiteral("x"));
    };
    parser.addOptions(
        {valued(Export), valued(Format), valued(Report), valued(PeriodOption), valued(From), valued(To),
         valued(Account), valued(Type), valued(Category), valued(Search),
         QCommandLineOption(QStringList{QStringLiteral("h"), Help}), QCommandLineOption(Version)});
    // parse() reports an error by its result, where process() would print it and end the program;
    // this lets the caller choose the message and the exit status.
    if (!parser.parse(arguments))
        throw EUsageError(parser.errorText().toStdString());

    CommandLine line;
    // Help and version are answered before the required arguments are checked, so "--help" works
    // without a database or --export. Help wins when both are given, and isSet sees "-h" as well,
    // the two being names of one option.
    if (parser.isSet(Help)) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(Version)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (!parser.isSet(Export))
        throw EUsageError("Name the file to write with --export OUT.");
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw EUsageError(positional.isEmpty() ? "Name the database to read." : "Name one database only.");
    line.database = positional.front().toStdString();
    line.output = parser.value(Export).toStdString();
    if (line.output.empty())
        throw EUsageError("--export: name a file, or - for the standard output.");
    line.format = parser.value(Format).toStdString();
    // The format is checked here but kept as typed, possibly empty. Later code calls ChooseFormat
    // again with the same two texts and uses the result without a null test, so this check must
    // stay ahead of it.
    if (!ChooseFormat(line.format, line.output)) {
        std::vector<std::string> names;
        for (const ExportFormat& format : ExportFormats())
            names.emplace_back(format.name);
        throw EUsageError((line.format.empty() ? "Cannot tell the format from the file name \"" +
                                                     line.output + "\"; name it with --format"
                                               : "Unknown format \"" + line.format + "\"") +
                          ". Formats: " + Listed(names) + ".");
    }
    line.reportFile = parser.value(Report).toStdString();

    if (parser.isSet(PeriodOption)) {
        if (parser.isSet(From) || parser.isSet(To))
            throw EUsageError("Give either --period or --from and --to, not both.");
        line.period = parser.value(PeriodOption).toStdString();
        std::vector<std::string> names;
        bool known = false;
        // The loop gathers the captions for the message while it looks for a match. Requested
        // relies on the match: it searches the same table again and uses what it finds without
        // testing for the end.
        for (const PeriodChoice& choice : PeriodChoices) {
            names.emplace_back(choice.caption);
            known = known || SameName(line.period, choice.caption);
        }
        if (!known)
            throw EUsageError("Unknown period \"" + line.period + "\". Periods: " + Listed(names) + ".");
    }
    // From here on the two dates are either both given or both absent, so testing --from alone is
    // enough, here and in Requested.
    if (parser.isSet(From) != parser.isSet(To))
        throw EUsageError("Give --from and --to together.");
    if (parser.isSet(From)) {
        line.from = DateOption(parser, From);
        line.to = DateOption(parser, To);
        // Equal dates pass and make a range of one day.
        if (*line.from > *line.to)
            throw EUsageError("--from is after --to.");
    }
    line.accounts = Values(parser, Account);
    line.types = Values(parser, Type);
    // Category and search are optional values, so that an empty one can be told from none:
    // "--search=" replaces a saved report's search with an empty text, while leaving the option
    // out keeps it.
    if (parser.isSet(Category))
        line.category = parser.value(Category).toStdString();
    if (parser.isSet(Search))
        line.search = parser.value(Search).toStdString();
    return line;
}

std::string HelpText()
{
    std::string text = "Usage: quillet-reports [DATABASE]\n"
                       "       quillet-reports --export OUT [--format FORMAT] [--report DEF.qvr]\n"
                       "                       [--period NAME | --from YYYY-MM-DD --to YYYY-MM-DD]\n"
                       "                       [--account NAME]... [--type NAME]... [--category NAME[/SUB]]\n"
                       "                       [--search WORDS] DATABASE\n"
                       "\n"
                       "Without --export the window opens, on DATABASE when one is named.\n"
                       "With it, the report is written to OUT (- for the standard output) and no\n"
                       "window opens; the database is only read.\n"
                       "\n"
                       "  --export OUT        the file to write\n"
                       "  --format FORMAT     what to write (below); by default that of OUT's ending\n"
                       "  --report DEF.qvr    a report saved from the window; the options below\n"
                       "                      take the place of what it holds\n"
                       "  --period NAME       a period as the window's chooser names it, such as\n"
                       "                      \"last month\" or last-12-months:\n"
                       "                      ";
    // The names, wrapped under the option's text.
    std::size_t column = 22;
    // The text so far ends with an indent of 22 blanks, hence the starting column. A name of 12
    // characters, its comma and blank counted, stays on the line at column 67, reaching 79, but
    // starts a new one at column 68.
    for (const PeriodChoice& choice : PeriodChoices) {
        // The last entry is recognised by its address, which works because the loop goes by
        // reference; a copy would never match.
        const std::string name = std::string(choice.caption) + (&choice == &PeriodChoices.back() ? "" : ", ");
        if (column + name.size() > 79) {
            text += "\n                      ";
            column = 22;
        }
        text += name;
        column += name.size();
    }
    text += "\n"
            "  --from, --to DATE   the first and the last day; without a period or dates,\n"
            "                      today, as the window starts\n"
            "  --account NAME      an account to report on, once per account; without it,\n"
            "                      every open account\n"
            "  --type NAME         a transaction type to keep, once per type\n"
            "  --category NAME[/SUB]  a category, or a sub-category of it, to keep\n"
            "  --search WORDS      keep the rows where every word occurs\n"
            "  -h, --help          this text\n"
            "  --version           the program's version\n"
            "\n"
            "Formats:\n";
    for (const ExportFormat& format : ExportFormats()) {
        std::string name(format.name);
        // Names are padded to 18 characters so that the descriptions line up: "csv" gets 15
        // blanks. The maximum keeps resize from cutting a longer name.
        name.resize(std::max<std::size_t>(name.size(), 18), ' ');
        text += "  " + name + std::string(format.description) + "\n";
    }
    text += "\n"
            "Exit status: 0 written; 1 the database could not be read or the file not\n"
            "written; 2 the arguments were wrong.\n";
    return text;
}

} // namespace quillet
