/*
 * Holds the table of formats a report can be exported in, and the functions that turn a finished
 * report into CSV. A caller picks an entry through ChooseFormat and calls its write with the
 * source, a path and, for the standard output, a device. The CSV entries come in pairs that share
 * one function and differ only in how amounts are written; the PDF and workbook entries pass the
 * job to writers carried by the source. The CSV functions prepare their table or text first and
 * reach WriteTo last, which decides between the device and the file.
 */
#include "cli/exportformats.h"

#include "balances/balanceovertime.h"
#include "balances/balances.h"
#include "balances/balancescsv.h"
#include "budget/budgetbook.h"
#include "budget/budgetcsv.h"
#include "budget/budgetgrid.h"
#include "cli/commandline.h"
#include "db/connection.h"
#include "output/csvamounts.h"
#include "output/overtimecsv.h"
#include "output/reportcsv.h"
#include "output/savefile.h"
#include "report/reportdata.h"
#include "report/reporttable.h"
#include "summary/summarycsv.h"
#include "summary/summaryorder.h"
#include "text/moneytext.h"

#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace quillet {

namespace {

// Where a whole-text writer's bytes go: the standard output, or a file through the guarded save.
void WriteTo(const std::string& path, QIODevice* standardOutput, const std::function<void(QIODevice&)>& write)
{
    // A device wins over the path: when one is given, the path is ignored and no file is saved.
    if (standardOutput) {
        write(*standardOutput);
        return;
    }
    SaveFile(path, [&](QIODevice& file) {
        // The writers return nothing while the callback answers a bool, so this wrapper answers
        // true once the writer has come back; a writer that throws never gets that far.
        write(file);
        return true;
    });
}

// Calls the writer through the source instead of by name, so this code does not itself need the
// page and workbook libraries at link time.
void WriteLinked(const LinkedWriters::Writer& writer, const ExportSource& source, const std::string& path)
{
    // Calling an empty std::function would throw a bare bad_function_call; this names the cause
    // instead. A logic_error marks a wrong caller, not wrong input: a program without the writers
    // must not call write on a linked format.
    if (!writer)
        throw std::logic_error("a format asked of a program that does not link its writer");
    writer(source, path);
}

void WriteText(const std::string& path, QIODevice* standardOutput, const std::string& text)
{
    WriteTo(path, standardOutput,
            [&](QIODevice& device) { device.write(text.data(), static_cast<qint64>(text.size())); });
}

void WriteCsv(const ExportSource& source, const std::string& path, QIODevice* standardOutput,
              CsvAmounts amounts)
{
    // Built before WriteTo is called, so the row count is known for the progress line and a
    // failure here leaves an existing file alone.
    const ReportTable table(source.report.result());
    if (source.progress)
        source.progress("Writing " + std::to_string(table.rowCount() - 1) + " rows...");
    WriteTo(path, standardOutput, [&](QIODevice& device) { WriteReportCsv(table, amounts, device); });
}

// The summary's groups in the order the Summary view first shows them, as its
// Export... writes them. A view that cannot show its sums writes nothing, as in the window.
void WriteSummaryCsv(const ExportSource& source, const std::string& path, QIODevice* standardOutput,
                     CsvAmounts amounts)
{
    // The tree reports trouble as text, not as an exception. It is thrown on before WriteText, so
    // a summary that cannot be shown leaves the target untouched.
    const SummaryTree tree = GroupShownRows(*source.report.result(), source.grouping);
    if (!tree.error().empty())
        throw std::runtime_error(tree.error());
    WriteText(path, standardOutput, SummaryCsvBlock(tree, SummaryNameOrder(tree), amounts));
}

void WriteOverTimeCsv(const ExportSource& source, const std::string& path, QIODevice* standardOutput,
                      CsvAmounts amounts)
{
    const OverTimeOptions& options = source.overTime;
    // BalanceAtEnd is built from the whole report and takes no notice of options.rows; the other
    // figures are built from the result by the rows asked for. BuildOverTime is not told the
    // figure, which is why OverTimeCsv gets it below.
    const OverTimeGrid grid = options.figure == OverTimeFigure::BalanceAtEnd
                                  ? ReportBalanceOverTime(source.report, options.period)
                                  : BuildOverTime(*source.report.result(), options.rows, options.period);
    if (!grid.error().empty())
        throw std::runtime_error(grid.error());
    WriteText(path, standardOutput, OverTimeCsv(grid, options.figure, amounts));
}

// The budget year named, or that of the report's From; a usage error offering the file's years where it has
// none.
void WriteBudgetCsv(const ExportSource& source, const std::string& path, QIODevice* standardOutput,
                    CsvAmounts amounts)
{
    ReportData& report = source.report;
    const BudgetBook book = ReadBudgetBook(report.DataSet().connection().handle(), report.layout());
    // Serves twice: as the year to fall back on when no budget was named, and in the message when
    // that year has no budget.
    const int fromYear = DecodeDate(report.result()->startDate()).year;
    const std::optional<int> year = ChosenBudgetYear(book, source.budget, fromYear);
    if (!year) {
        std::vector<std::string> names;
        for (const int offered : book.years())
            names.push_back(BudgetYearName(offered));
        // With no budget named and a From in 2021, the message says "no budget for" and the name
        // of 2021; with "Foo" named, it says "no budget "Foo"". If the book has no years at all,
        // this text goes unused.
        const std::string asked =
            source.budget.empty() ? "for " + BudgetYearName(fromYear) : "\"" + source.budget + "\"";
        throw EUsageError(names.empty()
                              ? "The database has no budgets."
                              : "The database has no budget " + asked + ". Budgets: " + Listed(names) + ".");
    }
    // From here on year holds a value, as the empty case has thrown. The actual side comes from
    // the report's result, the budget side from the book.
    const BudgetGrid grid = BuildBudgetGrid(BudgetActuals(*report.result()), book, *year);
    if (!grid.error().empty())
        throw std::runtime_error(grid.error());
    WriteText(path, standardOutput, BudgetCsv(grid, amounts));
}

void WriteBalancesCsv(const ExportSource& source, const std::string& path, QIODevice* standardOutput,
                      CsvAmounts amounts)
{
    WriteText(path, standardOutput, BalancesCsv(ReadReportBalances(source.report), amounts));
}

} // namespace

// The table is built on the first call and kept for the program's life, so pointers into it, such
// as the one ChooseFormat answers, stay valid.
const std::vector<ExportFormat>& ExportFormats()
{
    // Entries are filled by position, and paints and streams sit side by side, so swapping them
    // would still compile: csv has false, true and pdf has true, false. An entry that stops after
    // its write function leaves linked false. Order matters too, as ChooseFormat takes the first
    // match.
    static const std::vector<ExportFormat> formats = {
        {"csv", ".csv", "the report's table as CSV, amounts as shown", ExportView::Report, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteCsv(source, path, out, CsvAmounts::AsShown);
         }},
        {"plain-csv", "", "the table as CSV, amounts as plain numbers (-1234.50)", ExportView::Report, false,
         true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteCsv(source, path, out, CsvAmounts::Plain);
         }},
        {"pdf", ".pdf", "the printed pages as PDF", ExportView::Report, true, false,
         [](const ExportSource& source, const std::string& path, QIODevice*) {
             // The device goes unnamed and unused because streams is false here; the linked
             // writers take only a path.
             WriteLinked(source.writers.pages, source, path);
         },
         true},
        {"xlsx", ".xlsx", "the report as a workbook: numbers, dates and a total a spreadsheet can check",
         ExportView::Report, false, false,
         [](const ExportSource& source, const std::string& path, QIODevice*) {
             WriteLinked(source.writers.workbook, source, path);
         },
         true},
        {"summary-csv", "",
         "the summary's groups (--group, --then-by), amounts as shown, with a LEVEL column",
         ExportView::Summary, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteSummaryCsv(source, path, out, CsvAmounts::AsShown);
         }},
        {"summary-plain-csv", "", "the summary, amounts as plain numbers, with its LEVEL column",
         ExportView::Summary, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteSummaryCsv(source, path, out, CsvAmounts::Plain);
         }},
        {"over-time-csv", "", "the over-time grid (--rows, --columns, --figure), amounts as shown",
         ExportView::OverTime, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteOverTimeCsv(source, path, out, CsvAmounts::AsShown);
         }},
        {"over-time-plain-csv", "", "the over-time grid, amounts as plain numbers", ExportView::OverTime,
         false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteOverTimeCsv(source, path, out, CsvAmounts::Plain);
         }},
        {"budget-csv", "", "the budget against the actual by month (--budget), amounts as shown",
         ExportView::Budget, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteBudgetCsv(source, path, out, CsvAmounts::AsShown);
         }},
        {"budget-plain-csv", "", "the budget against the actual, amounts as plain numbers",
         ExportView::Budget, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteBudgetCsv(source, path, out, CsvAmounts::Plain);
         }},
        {"balances-csv", "", "each account's opening and closing balance, money in and out; net worth",
         ExportView::Balances, false, true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteBalancesCsv(source, path, out, CsvAmounts::AsShown);
         }},
        {"balances-plain-csv", "", "the balances, amounts as plain numbers", ExportView::Balances, false,
         true,
         [](const ExportSource& source, const std::string& path, QIODevice* out) {
             WriteBalancesCsv(source, path, out, CsvAmounts::Plain);
         }},
    };
    return formats;
}

// Names come in table order: Summary gives summary-csv, then summary-plain-csv.
std::vector<std::string> FormatNames(ExportView view)
{
    std::vector<std::string> names;
    for (const ExportFormat& format : ExportFormats())
        if (format.view == view)
            names.emplace_back(format.name);
    return names;
}

const ExportFormat* ChooseFormat(std::string_view name, std::string_view path)
{
    // Standing in a suffix for "-" lets the search find csv by the ordinary rule. It only counts
    // when the name is empty: "pdf" with "-" still finds pdf, so the caller has to look at streams
    // itself.
    if (path == "-")
        path = ".csv";
    const auto found =
        std::find_if(ExportFormats().begin(), ExportFormats().end(), [&](const ExportFormat& format) {
            // A given name decides alone. The suffix is no fallback, so an unknown name gives null
            // even for a path ending in ".pdf".
            if (!name.empty())
                return SameName(name, format.name);
            // Formats without a suffix are skipped, since an empty one would match every path and
            // plain-csv would be taken before pdf is reached. The length test keeps the unsigned
            // subtraction from wrapping on short paths. For "out.pdf", 7 - 4 = 3, and the text
            // from position 3 is ".pdf".
            return !format.suffix.empty() && path.size() >= format.suffix.size() &&
                   SameName(path.substr(path.size() - format.suffix.size()), format.suffix);
        });
    return found == ExportFormats().end() ? nullptr : &*found;
}

} // namespace quillet
