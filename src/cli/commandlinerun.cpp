/*
 * Carries out a parsed command line and turns its result into the program's exit status.
 * CommandLineMain prepares the process and calls RunCommandLine, which parses; RunCommand then
 * answers help and version itself or passes on to Export. Export lays the options over the saved
 * report, resolves the names given against the database, reads the rows, applies the filters and
 * hands the report to the format's writer. Problems travel as exceptions up to RunCommand, where
 * an EUsageError becomes status 2 and other standard exceptions status 1. Messages and progress go
 * to the standard error, so that the standard output can carry the report alone.
 */
#include "cli/commandlinerun.h"

#include "balances/runningbalance.h"
#include "cli/exportformats.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/readonlyopen.h"
#include "db/schema.h"
#include "output/descriptordevice.h"
#include "output/fileerror.h"
#include "output/protectedfiles.h"
#include "output/savedreportfile.h"
#include "output/savefile.h"
#include "report/applysavedreport.h"
#include "report/currencyformat.h"
#include "report/readwait.h"
#include "report/reportdata.h"
#include "report/savedreportnames.h"
#include "summary/summarytree.h"
#include "text/moneytext.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace quillet {

namespace {

constexpr const char* ProgramName = "quillet-reports";

// Passes the length along, so the text need not end at a zero byte. The result of the write is not
// looked at here; for the standard output CommandLineMain asks at the end whether everything
// arrived.
void Write(QIODevice& device, const std::string& text)
{
    device.write(text.data(), static_cast<qint64>(text.size()));
}

// The report as the saved one defines it, with the options given beside it in its place.
SavedReport Requested(const CommandLine& line)
{
    // Without a saved report the request starts from the defaults, and the options are laid over
    // it in the same way.
    SavedReport request = line.reportFile.empty() ? SavedReport{} : ReadSavedReport(line.reportFile);
    // A period and fixed dates exclude each other, so setting one resets the other. ReportRange
    // looks at the dates first: saved dates left in place would win over the period asked for.
    if (!line.period.empty()) {
        request.dates.reset();
        // The result is dereferenced without a test because ParseCommandLine has refused a period
        // that is not in the list. A CommandLine filled in any other way must keep to that.
        request.period =
            std::find_if(PeriodChoices.begin(), PeriodChoices.end(), [&](const PeriodChoice& choice) {
                return SameName(line.period, choice.caption);
            })->period;
    }
    // ParseCommandLine fills both dates or neither, so testing the first is enough.
    if (line.from) {
        request.period.reset();
        request.dates = DateRange{*line.from, *line.to};
    }
    // A list given replaces the saved one as a whole and is not added to it; an empty list means
    // that the option was not given.
    if (!line.accounts.empty())
        request.accounts = line.accounts;
    if (!line.types.empty())
        request.filter.types = line.types;
    // A switch can only turn this on. Without it the saved report's setting stays, as for the
    // inner transfers and the conversion below.
    request.includeUnreconciled = request.includeUnreconciled || line.includeUnreconciled;
    if (!line.tags.empty())
        request.more.tags = line.tags;
    if (!line.payees.empty())
        request.more.payees = line.payees;
    if (line.minAmount)
        request.more.minAmount = line.minAmount;
    if (line.maxAmount)
        request.more.maxAmount = line.maxAmount;
    request.more.noInnerTransfers = request.more.noInnerTransfers || line.noInnerTransfers;
    request.convert = request.convert || line.convert;
    // Splits at the first slash only. "Food/Groceries/Organic" gives the category "Food" and the
    // sub-category "Groceries/Organic"; "Food" has no slash, so substr takes all of it and the
    // sub-category stays empty. CheckCategory later brings this into the terms of the tree.
    if (line.category) {
        const std::size_t slash = line.category->find('/');
        request.filter.node =
            slash == std::string::npos ? FilterChoice::Node::Category : FilterChoice::Node::SubCategory;
        request.filter.category = line.category->substr(0, slash);
        request.filter.subCategory =
            slash == std::string::npos ? std::string() : line.category->substr(slash + 1);
    }
    // The texts given take the place of the saved ones.
    for (const auto& [given, saved] : {std::pair{&line.search, &request.search},
                                       {&line.groupBy, &request.groupBy},
                                       {&line.thenBy, &request.thenBy},
                                       {&line.overTimeRows, &request.overTimeRows},
                                       {&line.overTimeColumns, &request.overTimeColumns},
                                       {&line.overTimeFigure, &request.overTimeFigure},
                                       {&line.budget, &request.budget}})
        if (*given)
            *saved = **given;
    return request;
}

// Selects the accounts named, or every one. Throws EUsageError naming those the
// database does not have.
void SelectAccounts(TQVRAccounts& accounts, const std::vector<std::string>& names)
{
    // Gathered in the order of the accounts' indexes, since the flags that come back are matched
    // to the accounts by position.
    std::vector<std::string> all;
    for (int i = 0; i < accounts.count(); ++i)
        all.push_back(accounts.GetAccount(i)->AccountName);
    // Names that are unknown throw before any account's selection has been changed.
    const SavedAccounts chosen = ChooseSavedAccounts(names, all);
    if (!chosen.unknown.empty())
        throw EUsageError(UnlistedText("open account", chosen.unknown) + " Open accounts: " + Listed(all) +
                          ".");
    // Sets the flag of every account, off as well as on, so no earlier selection is left over.
    for (int i = 0; i < accounts.count(); ++i)
        accounts.GetAccount(i)->Selected = chosen.chosen[static_cast<std::size_t>(i)];
}

// What the database lists of one kind, and how a name given is matched to it.
struct ListedKind
{
    // The singular, for the message about unknown names; the plural heads the list of those there
    // are.
    const char* what;
    const char* plural;
    // Called with the name given first and the file's entry second.
    SameNames same;
    // The names come back in the file's order, each once, and not in the order given.
    bool fileOrder;
};

// Types are matched by SameCode and come back in the file's order; tags and payees are matched as
// names on the command line are and keep the order given.
constexpr ListedKind TransactionTypes{"transaction type", "Types", SameCode, true};
constexpr ListedKind Tags{"tag", "Tags", SameName, false};
constexpr ListedKind Payees{"payee", "Payees", SameName, false};

// The names as the file spells them. Throws EUsageError naming those it lacks.
std::vector<std::string> KnownNames(const std::vector<std::string>& names,
                                    const std::vector<std::string>& listed, const ListedKind& kind)
{
    // Refusing unknown names first is what allows the search further down to be dereferenced: each
    // name left has an entry under the same comparison.
    if (const std::vector<std::string> unknown = UnlistedNames(names, listed, kind.same); !unknown.empty())
        throw EUsageError(UnlistedText(kind.what, unknown) + " " + kind.plural + ": " + Listed(listed) + ".");
    std::vector<std::string> known;
    // Walks the file's entries, so a type given twice comes back once. The other branch walks the
    // names given, so a payee given twice comes back twice, both times in the file's spelling.
    if (kind.fileOrder)
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(known), [&](const std::string& entry) {
            return std::any_of(names.begin(), names.end(),
                               [&](const std::string& name) { return kind.same(name, entry); });
        });
    else
        for (const std::string& name : names)
            known.push_back(*std::find_if(listed.begin(), listed.end(),
                                          [&](const std::string& entry) { return kind.same(name, entry); }));
    return known;
}

// The transaction types in the order the window lists them.
std::vector<std::string> TypesIn(Connection& connection)
{
    // A database error passes on to the caller here, unlike in NamesIn, where it counts as an
    // empty list.
    Query query(connection);
    query.setSql(schema::TransactionTypesSql);
    query.Open();
    std::vector<std::string> listed;
    for (query.First(); !query.Eof(); query.Next())
        listed.emplace_back(query.FieldText(schema::col::TransCode));
    return listed;
}

// Throws EUsageError, naming those there are, when no row read has the category
// or sub-category: the window's category tree offers those of the rows. A
// category is named by its path, at any depth where the file nests them.
void CheckCategory(const CategoryTree& tree, const std::string& given, const FilterChoice& filter)
{
    // The path was split at its first slash without knowing the tree, so it is put into the tree's
    // terms before the search. For a plain category the sub-category passed is empty.
    const FilterChoice named = InTreeTerms(filter, tree);
    if (tree.find(named.category, named.node == FilterChoice::Node::SubCategory ? named.subCategory : ""))
        return;
    std::vector<std::string> names;
    // A std::function, because the lambda has to call itself. Each category comes before those
    // below it: Food, Food/Groceries, Food/Groceries/Organic.
    const std::function<void(int)> list = [&](int id) {
        std::string path;
        for (const std::string& name : tree.path(id))
            path += (path.empty() ? "" : "/") + name;
        // Written with slashes, the form --category takes, so an entry of the message can be typed
        // back.
        names.push_back(path);
        for (const int child : tree.node(id).children)
            list(child);
    };
    // Starts below the root, which is not a category itself. A top entry without a name is left
    // out together with what is below it.
    for (const int top : tree.node(CategoryTree::Root).children)
        if (!tree.node(top).name.empty())
            list(top);
    throw EUsageError("No row of the report has the category " + given + ". Categories: " + Listed(names) +
                      ".");
}

// The names of a table's column, in the file's order; none where the table is missing.
std::vector<std::string> NamesIn(Connection& connection, const char* sql)
{
    std::vector<std::string> names;
    Query query(connection);
    query.setSql(sql);
    // Only opening the query is covered. With no names coming back, each tag or payee asked for is
    // then reported as unknown.
    try {
        query.Open();
    } catch (const EDatabaseError&) {
        return names;
    }
    // The column is read as NAME, so the SQL passed in has to give its column that alias.
    for (query.First(); !query.Eof(); query.Next())
        names.emplace_back(query.FieldText("NAME"));
    return names;
}

// The money format the window takes on opening the database: the currency of each open account in turn.
void UseDatabaseCurrencies(Connection& connection, TQVRAccounts& accounts)
{
    // One query serves all the accounts, one after the other.
    Query currencies(connection);
    for (int i = 0; i < accounts.count(); ++i) {
        TQVRAccount& account = *accounts.GetAccount(i);
        UseAccountCurrency(account, ReadCurrencyRow(currencies, account.CurrencyId));
    }
}

// The summary's levels the request names, as the choosers name them; empty
// names for the first choices. Throws EUsageError for a name no chooser has.
Grouping RequestedGrouping(const SavedReport& request)
{
    // Names from the command line already come from the chooser; those of a saved report are
    // tested here for the first time. Empty names pass and leave the default.
    for (const std::string& name : {request.groupBy, request.thenBy})
        if (!name.empty() && !ChoosableGroupFieldNamed(name)) {
            std::vector<std::string> names;
            for (const GroupField field : ChoosableGroupFields())
                names.push_back(GroupFieldName(field));
            throw EUsageError("The saved report groups its summary by \"" + name +
                              "\", which the summary does not offer. Fields: " + Listed(names) + ".");
        }
    // The names were checked above, so the lookups below find their fields.
    Grouping grouping;
    if (!request.groupBy.empty())
        grouping.first = *ChoosableGroupFieldNamed(request.groupBy);
    if (!request.thenBy.empty())
        grouping.second = ChoosableGroupFieldNamed(request.thenBy);
    // Compared after the defaults are filled in, because the two levels may come from different
    // places: "--then-by category" alone meets the default first level, Category, and is refused.
    // An empty second level equals no field.
    if (grouping.second == grouping.first)
        throw EUsageError(GroupedTwiceText(grouping.first) + "; give --then-by another field or nothing.");
    return grouping;
}

// The over-time grid the request names. Throws EUsageError for a name no chooser has.
OverTimeOptions RequestedOverTime(const SavedReport& request)
{
    // Yields nothing when the names do not make up a grid, and the message then quotes all three,
    // without telling which one is at fault.
    const std::optional<OverTimeOptions> options =
        OverTimeOptionsNamed(request.overTimeRows, request.overTimeColumns, request.overTimeFigure);
    if (!options)
        throw EUsageError("The saved report's over-time rows \"" + request.overTimeRows + "\", columns \"" +
                          request.overTimeColumns + "\" or figure \"" + request.overTimeFigure +
                          "\" are not all offered by the grid; see --help for the names.");
    // Each name can be valid and the pair still not fit. This can be judged only now, when the
    // options and the saved report have been merged.
    if (!OverTimeFigureOffered(options->figure, options->rows))
        throw EUsageError("The figure \"" + OverTimeFigureName(options->figure) + "\" is for rows by " +
                          OverTimeRowsName(OverTimeRows::Account) + ", not by " +
                          OverTimeRowsName(options->rows) + "; give --rows " +
                          OverTimeRowsName(OverTimeRows::Account) + ".");
    return *options;
}

// Fixed dates come first, then the period, then today alone when neither is there.
DateRange ReportRange(const SavedReport& request, Connection& connection, QDate today)
{
    if (request.dates)
        return *request.dates;
    if (!request.period)
        return {today, today};
    // Stays empty for the other periods, which spares them a query; only all dates needs the span
    // found in the database. It is read with the same setting for unreconciled transactions as the
    // report.
    std::optional<DateRange> span;
    if (*request.period == Period::AllDates) {
        Query query(connection);
        span = ReadDateSpan(query, request.includeUnreconciled);
    }
    return PeriodRange(*request.period, today, span);
}

// Carries over year, month and day, the form in which RunReport takes its range.
DateValue ToDateValue(QDate date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

// Goes from the cheap refusals to the costly work: the format, the output and the request are
// checked before the database is opened, and the names before the rows are read. Returns only on
// success; failures leave as exceptions for RunCommand.
int Export(const CommandLine& line, const CommandLineContext& context)
{
    // ParseCommandLine made the same choice with the same two texts and refused a null, so the
    // result is dereferenced directly.
    const ExportFormat& format = *ChooseFormat(line.format, line.output);
    if (line.output == "-" && !format.streams)
        throw EUsageError("The " + std::string(format.name) + " format cannot go to the standard output.");
    // An empty function when progress is off, which is why each use tests it first. It holds the
    // context by reference and so must not outlive this call.
    const std::function<void(const std::string&)> progress =
        context.progress ? [&context](const std::string& text) { Write(context.standardError, text + "\n"); }
                         : std::function<void(const std::string&)>();
    // Told of the database and the settings files before anything is written, and kept until the
    // export is over.
    FileProtection protection;
    protection.setDatabase(line.database);
    protection.setSettingsFiles(context.settingsFiles);
    // With "-" there is no file name to compare, as the shell may have sent the output to any
    // file, so the open descriptor is checked.
    if (line.output == "-")
        RefuseProtectedOutput(context.standardOutputDescriptor, "the standard output");

    SavedReport request = Requested(line);
    // Looked at only for the format that uses it: a saved report with a level the summary does not
    // offer can still be exported in another view. The same goes for the over-time grid.
    const Grouping grouping = format.view == ExportView::Summary ? RequestedGrouping(request) : Grouping{};
    const OverTimeOptions overTime =
        format.view == ExportView::OverTime ? RequestedOverTime(request) : OverTimeOptions{};
    // Declared before the report that works on it, so it is destroyed after it.
    Connection connection;
    connection.setPath(line.database);
    try {
        connection.Open();
    } catch (const EDatabaseError& error) {
        // Thrown anew to add the database's name. It is not a usage error, so it ends in status 1.
        throw std::runtime_error("Cannot open database " + line.database + ": " + error.what());
    }
    // Goes to the standard error and does not stop the export.
    if (const std::string& notice = connection.file()->notice(); !notice.empty())
        Write(context.standardError, std::string(ProgramName) + ": " + notice + "\n");
    ReportData report(connection);
    UseDatabaseCurrencies(connection, report.accounts());
    report.setOwnCurrencies(line.ownCurrencies);
    SelectAccounts(report.accounts(), request.accounts);
    // Counts the selected accounts, so it must follow SelectAccounts. The account may also come
    // from the saved report or be the only open one; --account is not required as such.
    if (line.runningBalance) {
        if (SelectedAccountNames(report.accounts()).size() != 1)
            throw EUsageError("--running-balance needs a report of one account; name it with --account.");
        report.setAddedColumn(RunningBalanceMaker(report));
    }
    // Listing the types scans every transaction: only names asked for need it.
    if (!request.filter.types.empty())
        request.filter.types = KnownNames(request.filter.types, TypesIn(connection), TransactionTypes);
    // A reference, so the names in the file's spelling replace those in the request, which
    // ApplySavedReport uses later.
    MoreFilters& more = request.more;
    if (!more.tags.empty())
        more.tags = KnownNames(
            more.tags, NamesIn(connection, "SELECT TAGNAME AS NAME FROM TAG_V1 ORDER BY TAGNAME"), Tags);
    if (!more.payees.empty())
        more.payees = KnownNames(
            more.payees, NamesIn(connection, "SELECT PAYEENAME AS NAME FROM PAYEE_V1 ORDER BY PAYEENAME"),
            Payees);
    // Needs the open connection, because the period of all dates is looked up in the database.
    const DateRange range = ReportRange(request, connection, context.today);

    if (progress)
        progress("Reading the rows of " + range.from.toString(Qt::ISODate).toStdString() + " to " +
                 range.to.toString(Qt::ISODate).toStdString() + "...");
    report.setIncludeUnreconciled(request.includeUnreconciled);
    // Nothing tells what a reconciled report leaves out here.
    report.setCountLeftOut(false);
    // Tests the merged request, so a saved report that converts is refused here too, before the
    // rows are read.
    if (request.convert && !report.rateBook().usable())
        throw EUsageError("--convert: " + report.rateBook().whyUnusable() + ".");
    report.setConvert(request.convert);
    PlainReadWait wait;
    // Having no open account is a matter of the database and not of the arguments, so it gives
    // status 1.
    if (report.RunReport(ToDateValue(range.from), ToDateValue(range.to), wait) ==
        ReportData::RunOutcome::NoAccount)
        throw std::runtime_error("The database has no open account.");
    // Must follow RunReport, as the tree holds the categories of the rows read. Only a category
    // given on the command line is checked; one from the saved report goes on unchecked.
    if (line.category)
        CheckCategory(report.categoryTree(), *line.category, request.filter);
    // Comes after the rows are read and before they are written, so that the writer sees the
    // report with the request applied.
    ApplySavedReport(report, request);
    // The stream is null for a file, which the writer then opens by its name; for "-" it is the
    // standard output.
    format.write({report, context.clock, progress, grouping, overTime, request.budget, context.writers},
                 line.output,
                 line.output == "-" ? &context.standardOutput : nullptr);
    // Reached only when the writer has not thrown.
    if (progress)
        progress("Written: " + line.output);
    return ExitWritten;
}

} // namespace

int RunCommand(const CommandLine& line, const CommandLineContext& context)
{
    // Help and version need neither a database nor the error handling below; an export leaves the
    // switch and goes on.
    switch (line.action) {
    case CommandLine::Action::Help:
        Write(context.standardOutput, HelpText());
        return ExitWritten;
    case CommandLine::Action::Version:
        Write(context.standardOutput, std::string(ProgramName) + " " + QUILLET_PRODUCT_VERSION + "\n");
        return ExitWritten;
    case CommandLine::Action::Export:
        break;
    }
    // EUsageError is itself a std::exception, so its handler has to come first; the other way
    // round wrong arguments would give status 1 in place of 2.
    try {
        return Export(line, context);
    } catch (const EUsageError& error) {
        Write(context.standardError, std::string(ProgramName) + ": " + error.what() + "\n");
        return ExitUsage;
    } catch (const std::exception& error) {
        Write(context.standardError, std::string(ProgramName) + ": " + error.what() + "\n");
        return ExitFailed;
    }
}

int RunCommandLine(const QStringList& arguments, const CommandLineContext& context)
{
    // Only mistakes found while parsing get the hint about --help. Those found during the export
    // are reported by RunCommand without it.
    CommandLine line;
    try {
        line = ParseCommandLine(arguments);
    } catch (const EUsageError& error) {
        Write(context.standardError, std::string(ProgramName) + ": " + error.what() + "\nTry '" +
                                         ProgramName + " --help' for more.\n");
        return ExitUsage;
    }
    return RunCommand(line, context);
}

namespace {

// Qt's notes (a missing runtime folder and the like) would reach a scheduler's
// mail on every run; only its errors are told.
void KeepQtErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The format the arguments ask for; null for none or for arguments not understood.
const ExportFormat* AskedFormat(const QStringList& arguments)
{
    // The arguments are parsed here only to learn the format, and again in RunCommandLine. A
    // mistake is kept quiet here because the second reading reports it; help and version give null
    // as well.
    try {
        const CommandLine line = ParseCommandLine(arguments);
        return line.action == CommandLine::Action::Export ? ChooseFormat(line.format, line.output) : nullptr;
    } catch (const EUsageError&) {
        return nullptr;
    }
}

} // namespace

// The order matters: the format decides which application object is made, so it is found first,
// and the settings files are asked for only once that object exists. The function's result is the
// exit status of the process.
int CommandLineMain(int argc, char** argv, const std::function<std::vector<std::string>()>& settingsFiles,
                    const LinkedOutput& linked)
{
    // Installed first, so that it also covers messages from making the application.
    qInstallMessageHandler(KeepQtErrors);
    QStringList arguments;
    // Converted by hand, since Qt offers its own list of arguments only once an application object
    // exists.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    DescriptorDevice standardOutput(STDOUT_FILENO);
    QFile standardError;
    // Unbuffered, so a message is out at once, even if the program ends early.
    standardError.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Filled by position, so the order has to follow the struct's fields. Progress is on only when
    // the standard error is a terminal, which keeps a scheduled run quiet.
    CommandLineContext context{
        standardOutput, standardError, QDate::currentDate(), {}, isatty(STDERR_FILENO) == 1, {},
        STDOUT_FILENO, linked.writers};

    // Null leads to the plain application below, which is enough for help, version and error
    // messages.
    const ExportFormat* format = AskedFormat(arguments);
    // Returns the other side's status unchanged, before an application is made or anything is
    // written here.
    if (format && format->linked && linked.handOver)
        return linked.handOver();
    // Pages need fonts, which a screen-less platform gives without an X server.
    const std::unique_ptr<QCoreApplication> application =
        format && format->paints && linked.paintingApplication ? linked.paintingApplication(argc, argv)
                                                               : std::make_unique<QCoreApplication>(argc, argv);
    // Filled in before the run, because Export hands these files to its protection.
    context.settingsFiles = settingsFiles();
    LoadMoneyFormat();
    const int status = RunCommandLine(arguments, context);
    // A full disk or a closed output may show only at the last write or at the close.
    const bool delivered =
        !standardOutput.wasWritten() || (standardOutput.writeOut() && ::close(STDOUT_FILENO) == 0);
    // A run that failed keeps its own status, having told its reason already; only a supposed
    // success is turned into a failure below.
    if (delivered || status != ExitWritten)
        return status;
    Write(standardError, std::string(ProgramName) + ": " + StreamWriteError + "\n");
    return ExitFailed;
}

} // namespace quillet
