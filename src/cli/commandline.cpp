/*
 * Turns the program's arguments into a CommandLine and builds the text of --help. ParseCommandLine
 * declares the options to Qt's parser, answers help and version first, then settles the database,
 * the output and the format, and only then reads the options whose meaning hangs on the format,
 * followed by the dates and filters. The first problem met ends the reading with an EUsageError.
 * The chooser tables, PeriodChoices and ExportFormats feed both the matching of typed names and
 * the help, so the two list the same names. No database is touched: accounts, types, tags, payees
 * and categories pass through as typed.
 */
#include "cli/commandline.h"

#include "cli/exportformats.h"
#include "overtime/overtimegrid.h"
#include "report/periods.h"
#include "summary/summarytree.h"
#include "text/dateproblem.h"
#include "text/isodate.h"
#include "text/plainamount.h"
#include "text/shortlist.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// The option names stand without their dashes, as Qt's parser wants them; the messages put "--" in
// front themselves.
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
const QString Unreconciled = QStringLiteral("unreconciled");
const QString Tag = QStringLiteral("tag");
const QString Payee = QStringLiteral("payee");
const QString MinAmount = QStringLiteral("min-amount");
const QString MaxAmount = QStringLiteral("max-amount");
const QString NoInnerTransfers = QStringLiteral("no-inner-transfers");
const QString Convert = QStringLiteral("convert");
const QString Group = QStringLiteral("group");
const QString ThenBy = QStringLiteral("then-by");
const QString Rows = QStringLiteral("rows");
const QString Columns = QStringLiteral("columns");
const QString Figure = QStringLiteral("figure");
const QString BudgetOption = QStringLiteral("budget");
const QString OwnCurrencies = QStringLiteral("own-currencies");
const QString RunningBalance = QStringLiteral("running-balance");
const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");

// Maps one character to the form names are compared in: a dash or underscore becomes a blank, a
// letter its lower case. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes of UTF-8 text can be where char is signed.
char Folded(char c)
{
    return c == '-' || c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Reads a date option and tells two mistakes apart. 2024-02-30 has the right form but names no
// day, so its parts 2024, 2 and 30 go to MissingDateProblem for a message about the date itself;
// 30.02.2024 does not have the form and gets the message about YYYY-MM-DD.
QDate DateOption(const QCommandLineParser& parser, const QString& option)
{
    const QString text = parser.value(option);
    const QDate date = IsoDateOf(text);
    // Static, so the pattern is compiled once for both dates. The groups hold digits only, so the
    // toInt calls below have numbers to read.
    static const QRegularExpression written(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    if (const QRegularExpressionMatch parts = written.match(text); parts.hasMatch() && !date.isValid())
        throw EUsageError("--" + option.toStdString() + ": " +
                          MissingDateProblem(parts.captured(1).toInt(), parts.captured(2).toInt(),
                                             parts.captured(3).toInt()) +
                          ".");
    // Reached with an invalid date only when the text did not have the form at all.
    if (!date.isValid())
        throw EUsageError("--" + option.toStdString() + ": \"" + text.toStdString() +
                          "\" is not a date written as YYYY-MM-DD.");
    return date;
}

// A chooser of a view and its entries, as the command line names them.
template <typename Choice> struct Chooser
{
    // What one entry is and what all are, for the message: "field", "Fields".
    const char* entry;
    const char* entries;
    // Their order is the order in which the messages and the help list them.
    std::vector<Choice> choices;
    // Gives the name an entry is matched by, listed under and stored as in the CommandLine.
    std::string (*nameOf)(Choice);
};

// Serves both --group and --then-by; the latter also allows NoLevel, which is not among the
// choices.
const Chooser<GroupField> GroupChooser{"field", "Fields", ChoosableGroupFields(), GroupFieldName};
const Chooser<OverTimeRows> RowsChooser{
    "field", "Fields", {OverTimeRowsChoices.begin(), OverTimeRowsChoices.end()}, OverTimeRowsName};
const Chooser<OverTimePeriod> ColumnsChooser{"column period",
                                             "Columns",
                                             {OverTimePeriodChoices.begin(), OverTimePeriodChoices.end()},
                                             OverTimePeriodName};
const Chooser<OverTimeFigure> FigureChooser{
    "figure", "Figures", {OverTimeFigureChoices.begin(), OverTimeFigureChoices.end()}, OverTimeFigureName};
// The second level may be none, as the chooser's "(nothing)".
constexpr const char* NoLevel = "nothing";

// The names in the chooser's order, for the refusal in Chosen and for the lists in HelpText.
template <typename Choice> std::vector<std::string> ChoiceNames(const Chooser<Choice>& chooser)
{
    std::vector<std::string> names;
    for (const Choice choice : chooser.choices)
        names.push_back(chooser.nameOf(choice));
    return names;
}

// The entry the option names, any case; throws EUsageError listing the names
// (after the extra one, when it is allowed). Empty for the extra name.
template <typename Choice>
std::optional<Choice> Chosen(const QCommandLineParser& parser, const QString& option,
                             const Chooser<Choice>& chooser, const char* extraName = nullptr)
{
    // The extra name is tried before the entries, and is the only way to an empty result. A caller
    // that passes no extra name may therefore dereference what comes back: it is an entry, or the
    // call has thrown.
    const std::string typed = parser.value(option).toStdString();
    if (extraName && SameName(typed, extraName))
        return std::nullopt;
    for (const Choice choice : chooser.choices)
        if (SameName(typed, chooser.nameOf(choice)))
            return choice;
    // The extra name goes to the front, so that --then-by lists "nothing" before the fields.
    std::vector<std::string> names = ChoiceNames(chooser);
    if (extraName)
        names.insert(names.begin(), extraName);
    throw EUsageError("--" + option.toStdString() + ": unknown " + chooser.entry + " \"" + typed + "\". " +
                      chooser.entries + ": " + Listed(names) + ".");
}

// Refuses a view's options beside a format of another view.
void OnlyForView(const QCommandLineParser& parser, const std::vector<QString>& options, ExportView view,
                 const ExportFormat& format)
{
    // Looks only at whether an option was given, not at its value, and names the formats that
    // would take it. An option left out passes with a format of any view.
    for (const QString& option : options)
        if (parser.isSet(option) && format.view != view)
            throw EUsageError("--" + option.toStdString() + " is for the formats " +
                              Listed(FormatNames(view)) + ", not " + std::string(format.name) + ".");
}

// The summary's levels the options name, as the choosers name them.
void ReadGrouping(const QCommandLineParser& parser, CommandLine& line)
{
    // The name is stored as the chooser spells it, not as typed: "from-account" becomes "From
    // account", so later lookups need not know the looser spelling.
    if (parser.isSet(Group))
        line.groupBy = GroupFieldName(*Chosen(parser, Group, GroupChooser));
    if (parser.isSet(ThenBy)) {
        // With "nothing" the option is set but holds an empty string. That differs from an unset
        // thenBy: the empty string replaces the saved report's second level, while an unset one
        // leaves it.
        const std::optional<GroupField> field = Chosen(parser, ThenBy, GroupChooser, NoLevel);
        line.thenBy = field ? GroupFieldName(*field) : std::string();
    }
}

// Works as ReadGrouping does: each option given is matched in its own chooser and stored in the
// chooser's spelling. Whether the figure suits the rows is not asked here, since either may still
// come from a saved report.
void ReadOverTime(const QCommandLineParser& parser, CommandLine& line)
{
    if (parser.isSet(Rows))
        line.overTimeRows = OverTimeRowsName(*Chosen(parser, Rows, RowsChooser));
    if (parser.isSet(Columns))
        line.overTimeColumns = OverTimePeriodName(*Chosen(parser, Columns, ColumnsChooser));
    if (parser.isSet(Figure))
        line.overTimeFigure = OverTimeFigureName(*Chosen(parser, Figure, FigureChooser));
}

// A plain number such as 100 or -1234.50, as the plain formats write amounts.
Money AmountOption(const QCommandLineParser& parser, const QString& option)
{
    // The parse yields nothing for text it cannot read, which is told apart from an amount of zero
    // by the optional.
    const QString text = parser.value(option);
    const std::optional<Money> amount = ParsePlainAmount(text.toStdString());
    if (!amount)
        throw EUsageError("--" + option.toStdString() + ": \"" + text.toStdString() +
                          "\" is not an amount written as a plain number such as 100 or 1234.50.");
    return *amount;
}

// The values of an option that may be repeated, in the order given and with repeats kept; empty
// when the option was not given.
std::vector<std::string> Values(const QCommandLineParser& parser, const QString& option)
{
    std::vector<std::string> values;
    for (const QString& value : parser.values(option))
        values.push_back(value.toStdString());
    return values;
}

} // namespace

// Keeps one way of listing names for the messages here and for those of the command's run.
std::string Listed(const std::vector<std::string>& names)
{
    return ShortList(names);
}

bool SameName(std::string_view typed, std::string_view name)
{
    // The form of std::equal that takes both ends also compares the lengths, so a beginning of a
    // name does not match. "last_month" equals "Last month", but "last" does not, and neither does
    // "last--month", as each dash stands for one blank.
    return std::equal(typed.begin(), typed.end(), name.begin(), name.end(),
                      [](char a, char b) { return Folded(a) == Folded(b); });
}

bool WantsCommandLine(const QStringList& arguments)
{
    // Skips the program's name. The minimum keeps the start within the list when it is empty,
    // where stepping over a first element would pass the end.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString& argument) {
                           // Options with a single dash other than -h do not count here, nor does
                           // a plain file name.
                           return argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h");
                       });
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes a word after one dash one long option: -export is read as --export, not as the short
    // options e, x, p and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option takes a value in Qt only when it has a value name, so any text that is not empty
    // does; "x" is not shown to anyone. The description is empty too, because HelpText writes the
    // help instead of Qt.
    const auto valued = [](const QString& name) {
        return QCommandLineOption(name, QString(), QStringLiteral("x"));
    };
    // The options wrapped in valued need a value; the bare ones further down are switches, read
    // with isSet alone. Any new option has to be added here, or the parser refuses it as unknown.
    parser.addOptions({valued(Export),
                       valued(Format),
                       valued(Report),
                       valued(PeriodOption),
                       valued(From),
                       valued(To),
                       valued(Account),
                       valued(Type),
                       valued(Category),
                       valued(Search),
                       valued(Group),
                       valued(ThenBy),
                       valued(Rows),
                       valued(Columns),
                       valued(Figure),
                       valued(BudgetOption),
                       valued(Tag),
                       valued(Payee),
                       valued(MinAmount),
                       valued(MaxAmount),
                       QCommandLineOption(NoInnerTransfers),
                       QCommandLineOption(Unreconciled),
                       QCommandLineOption(OwnCurrencies),
                       QCommandLineOption(Convert),
                       QCommandLineOption(RunningBalance),
                       QCommandLineOption(QStringList{QStringLiteral("h"), Help}),
                       QCommandLineOption(Version)});
    // parse only reports failure, where Qt's process would print and end the program itself. An
    // unknown option and a missing value both end up in errorText.
    if (!parser.parse(arguments))
        throw EUsageError(parser.errorText().toStdString());
    // Given twice, one value would silently win over the other.
    for (const QString& option : {Export, Format, Report, PeriodOption, From, To, Category, Search, MinAmount,
                                  MaxAmount, Group, ThenBy, Rows, Columns, Figure})
        if (parser.values(option).size() > 1)
            throw EUsageError("--" + option.toStdString() + " is given more than once; give it once.");
    // An empty format later means "by the file's name" and an empty report file means "none", so
    // "--format=" would pass for an option that was not given.
    for (const QString& option : {Format, Report, Category})
        if (parser.isSet(option) && parser.value(option).isEmpty())
            throw EUsageError("--" + option.toStdString() + ": the name is empty.");

    // Starts as an export, the action left when neither help nor version is asked for.
    CommandLine line;
    // Help and version return before the database and --export are demanded, so both work alone.
    // With both given, help wins.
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
    // What is left beside the options must be exactly one name, the database.
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw EUsageError(positional.isEmpty() ? "Name the database to read." : "Name one database only.");
    line.database = positional.front().toStdString();
    // The engine would open a temporary database of its own for an empty name.
    if (line.database.empty())
        throw EUsageError("The database's name is empty; name the database to read.");
    // The value is empty both for "--export=" and for an empty argument after the option; "-" is
    // passed on as it is and stands for the standard output.
    line.output = parser.value(Export).toStdString();
    if (line.output.empty())
        throw EUsageError("--export: name a file, or - for the standard output.");
    // Empty when --format was not given, in which case the choice rests on the output's name.
    line.format = parser.value(Format).toStdString();
    // Null when neither the format's name nor the output's name leads to a format. Refusing that
    // here is what lets the export repeat the same call later and dereference its result without a
    // test.
    const ExportFormat* format = ChooseFormat(line.format, line.output);
    if (!format) {
        std::vector<std::string> names;
        for (const ExportFormat& format : ExportFormats())
            names.emplace_back(format.name);
        // The wording depends on which of the two failed: a format that was named and is unknown,
        // or a file name that tells nothing.
        throw EUsageError((line.format.empty() ? "Cannot tell the format from the file name \"" +
                                                     line.output + "\"; name it with --format"
                                               : "Unknown format \"" + line.format + "\"") +
                          ". Formats: " + Listed(names) + ".");
    }
    // These checks need the format, so they follow its choice. They come before the values are
    // read, so --rows beside a summary format is refused as out of place even when its value is
    // unknown as well.
    OnlyForView(parser, {Group, ThenBy}, ExportView::Summary, *format);
    OnlyForView(parser, {Rows, Columns, Figure}, ExportView::OverTime, *format);
    OnlyForView(parser, {BudgetOption}, ExportView::Budget, *format);
    ReadGrouping(parser, line);
    ReadOverTime(parser, line);
    // Taken as typed; that it is a year, or one the file has, is not checked here.
    if (parser.isSet(BudgetOption))
        line.budget = parser.value(BudgetOption).toStdString();
    OnlyForView(parser, {RunningBalance}, ExportView::Report, *format);
    line.runningBalance = parser.isSet(RunningBalance);
    // Empty without --report, which the run takes as no saved report, since an empty name given
    // outright was refused above.
    line.reportFile = parser.value(Report).toStdString();

    // A period stands alone: even one of the two dates beside it is refused.
    if (parser.isSet(PeriodOption)) {
        if (parser.isSet(From) || parser.isSet(To))
            throw EUsageError("Give either --period or --from and --to, not both.");
        line.period = parser.value(PeriodOption).toStdString();
        std::vector<std::string> names;
        bool known = false;
        // The loop goes through all the choices even after a match, because it also gathers the
        // names for the message. The run looks the period up again and relies on its being known.
        for (const PeriodChoice& choice : PeriodChoices) {
            names.emplace_back(choice.caption);
            known = known || SameName(line.period, choice.caption);
        }
        if (!known)
            throw EUsageError("Unknown period \"" + line.period + "\". Periods: " + Listed(names) + ".");
    }
    // True when exactly one of the two is given.
    if (parser.isSet(From) != parser.isSet(To))
        throw EUsageError("Give --from and --to together.");
    // The check above means that --to is set as well, so from and to are either both filled or
    // both empty. The same day for both is a range of one day.
    if (parser.isSet(From)) {
        line.from = DateOption(parser, From);
        line.to = DateOption(parser, To);
        if (*line.from > *line.to)
            throw EUsageError("--from is after --to.");
    }
    // Accounts, types, tags and payees may be repeated, so they are missing from the check against
    // options given twice.
    line.accounts = Values(parser, Account);
    line.types = Values(parser, Type);
    if (parser.isSet(Category))
        line.category = parser.value(Category).toStdString();
    // Unlike the category, an empty search is accepted. It counts as given, and so clears the
    // search of a saved report.
    if (parser.isSet(Search))
        line.search = parser.value(Search).toStdString();
    line.includeUnreconciled = parser.isSet(Unreconciled);
    line.tags = Values(parser, Tag);
    line.payees = Values(parser, Payee);
    // The optionals stay empty without their option, so a limit of 0 differs from no limit.
    if (parser.isSet(MinAmount))
        line.minAmount = AmountOption(parser, MinAmount);
    if (parser.isSet(MaxAmount))
        line.maxAmount = AmountOption(parser, MaxAmount);
    // Compares only limits given here, both of them; equal ones pass and keep a single size.
    if (line.minAmount && line.maxAmount && *line.minAmount > *line.maxAmount)
        throw EUsageError("--min-amount is above --max-amount.");
    // The switches are plain flags: false means "not given", not "turn it off".
    line.noInnerTransfers = parser.isSet(NoInnerTransfers);
    line.ownCurrencies = parser.isSet(OwnCurrencies);
    line.convert = parser.isSet(Convert);
    return line;
}

namespace {

// Names after an option's text, joined by ", " and wrapped under it.
std::string WrappedNames(const std::vector<std::string>& names)
{
    // 22 blanks, the column where the descriptions in HelpText begin.
    const std::string indent(22, ' ');
    std::string text = indent;
    std::size_t column = indent.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The comma and its blank belong to the name before them, so a line breaks only after a
        // comma; the last name has neither.
        const std::string name = names[i] + (i + 1 < names.size() ? ", " : "");
        // The width counts the comma and the blank. At column 70 a name of 8 letters makes 10
        // characters and 80 in all, so it moves to the next line. A name with its comma should fit
        // into the 57 columns that 79 leaves after the indent.
        if (column + name.size() > 79) {
            // The blank after the comma ends the line.
            text.pop_back();
            text += "\n" + indent;
            column = indent.size();
        }
        text += name;
        column += name.size();
    }
    return text + "\n";
}

} // namespace

// Joins fixed text with lists taken from the tables the parser matches against, so a new period,
// field, figure or format shows up by itself. A new option does not: its lines have to be written
// here, with the description starting after 22 characters.
std::string HelpText()
{
    std::vector<std::string> periods;
    for (const PeriodChoice& choice : PeriodChoices)
        periods.emplace_back(choice.caption);
    std::string text =
        "Usage: quillet-reports [DATABASE]\n"
        "       quillet-reports --export OUT [--format FORMAT] [--report DEF.qvr]\n"
        "                       [--period NAME | --from YYYY-MM-DD --to YYYY-MM-DD]\n"
        "                       [--account NAME]... [--type NAME]... [--category PATH]\n"
        "                       [--search WORDS] [--unreconciled] [--tag NAME]...\n"
        "                       [--payee NAME]... [--min-amount N] [--max-amount N]\n"
        "                       [--no-inner-transfers] [--convert]\n"
        "                       [--group FIELD] [--then-by FIELD]\n"
        "                       [--rows FIELD] [--columns PERIOD] [--figure FIGURE]\n"
        "                       [--budget YEAR] [--own-currencies] DATABASE\n"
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
        "                      \"last month\" or last-12-months:\n" +
        WrappedNames(periods) +
        "  --from, --to DATE   the first and the last day; without a period or dates,\n"
        "                      today, as the window starts\n"
        "  --account NAME      an account to report on, once per account; without it,\n"
        "                      every open account\n"
        "  --type NAME         a transaction type to keep, once per type\n"
        "  --category PATH     a category to keep, or one below it by its path,\n"
        "                      such as Food/Groceries/Organic\n"
        "  --search WORDS      keep the rows where every word occurs\n"
        "  --unreconciled      also every transaction that is not reconciled, leaving\n"
        "                      out only void and deleted ones\n"
        "  --tag NAME          keep the rows holding this tag, once per tag\n"
        "  --payee NAME        keep the rows of this payee, once per payee\n"
        "  --min-amount N, --max-amount N\n"
        "                      keep the rows whose AMOUNT is at least or at most N in\n"
        "                      size, written as a plain number such as 100 or 1234.50\n"
        "  --no-inner-transfers  leave out transfers between the accounts reported on\n"
        "  --own-currencies    each account's amounts in its own currency, one total\n"
        "                      per currency, as the window's setting of that name\n"
        "  --convert           every amount also in the file's base currency, at the\n"
        "                      rates the file keeps; each total becomes one figure\n"
        "\n"
        "The summary's groups, as its choosers name them (summary formats only; by\n"
        "default those of the saved report, else Category then nothing):\n"
        "  --group FIELD       the first level:\n" +
        WrappedNames(ChoiceNames(GroupChooser)) +
        "  --then-by FIELD     the second level, or nothing\n"
        "\n"
        "The over-time grid, as its choosers name them (over-time formats only; by\n"
        "default those of the saved report, else Category, Month, Net):\n"
        "  --rows FIELD        what the lines are:\n" +
        WrappedNames(ChoiceNames(RowsChooser)) + "  --columns PERIOD    how long a column is:\n" +
        WrappedNames(ChoiceNames(ColumnsChooser)) + "  --figure FIGURE     what a cell adds up:\n" +
        WrappedNames(ChoiceNames(FigureChooser)) +
        "\n"
        "The budget against the actual (budget formats only):\n"
        "  --budget YEAR       the file's budget year, such as 2024; by default that of\n"
        "                      the saved report, else the year of the first day\n"
        "\n"
        "  --running-balance   a BALANCE column after the last: the account's balance\n"
        "                      after each row (csv, plain-csv, pdf, xlsx; one account)\n"
        "\n"
        "  -h, --help          this text\n"
        "  --version           the program's version\n"
        "\n"
        "Names may be given in any case, with - or _ for a blank (from-account).\n"
        "\n"
        "Formats:\n";
    // One line per format, in the order of the table.
    for (const ExportFormat& format : ExportFormats()) {
        std::string name(format.name);
        // Pads the name to 21 characters: "csv" gets 18 blanks. The maximum keeps resize from
        // cutting a name that is longer.
        name.resize(std::max<std::size_t>(name.size(), 21), ' ');
        text += "  " + name + std::string(format.description) + "\n";
    }
    // These numbers are those of ExitStatus and have to change with it.
    text += "\n"
            "Exit status: 0 written; 1 the database could not be read or the file not\n"
            "written; 2 the arguments were wrong.\n";
    return text;
}

} // namespace quillet
