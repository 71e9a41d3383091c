/*
 * Exercises the commands that take a report out of the window: export to CSV or workbook, print,
 * and save as PDF. A test queues the answers for the file dialogs in the fake, clicks the toolbar
 * button, then looks at the written file, the fake's log of boxes and dialogs, or the rows and
 * texts handed to the print form. Print and PDF follow the view chosen in the view switch, and the
 * table view is the one that goes through the TfrmPrint template. A second fixture adds an amount
 * too large to fill, to show what is left to print.
 */
#include "analysis/summarypanel.h"
#include "app/settingsfile.h"
#include "db/query.h"
#include "output/print.h"
#include "output/printrows.h"
#include "preview/previewdialog.h"
#include "reportview/qvreport.h"
#include "support/fixturedb.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace quillet {
namespace {

using test::Control;
using test::Lines;

const QDate JanFirst(2024, 1, 1);
const QDate JanLast(2024, 1, 31);

// A file that cannot be opened gives a text of its own, so a failed comparison tells a missing
// file from an empty one.
std::string FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
}

class ReportCommandsTest : public test::ReportWindowTest
{
protected:
    void SetUp() override { openWindow(test::LedgerSql); }

    // The answer has to be queued before the click, because the dialog asks for it while the click
    // is being handled. Without a path the queued answer is empty, which stands for a cancelled
    // dialog.
    void exportTo(const std::optional<std::string>& path, int filterIndex = 0, bool plainNumbers = false)
    {
        fake.fileAnswers.push_back(
            path ? std::optional<FileChoice>(FileChoice{*path, filterIndex, plainNumbers}) : std::nullopt);
        click("btnExport");
    }
};

TEST_F(ReportCommandsTest, ExportWritesTheRowsTheActiveTableShows)
{
    const std::string header = "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                               "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n";
    // These three days hold a withdrawal, a deposit and a transfer. Their real amounts are
    // -$10.00, $100.00 and $0.00, the transfer being zero as it moves money between two accounts
    // of the report.
    setDates(QDate(2024, 1, 5), QDate(2024, 1, 7));
    click("btnNew");
    exportTo(folder() + "/all.csv");
    EXPECT_EQ(FileBytes(folder() + "/all.csv"),
              header + "2024-01-05,$10.00,-$10.00,Cheque,,Shop,Withdrawal,Food,Snacks,\r\n"
                       "2024-01-06,$100.00,$100.00,Cheque,,Shop,Deposit,,,\r\n"
                       "2024-01-07,$20.00,$0.00,Cheque,Holiday,Shop,Transfer,"
                       "\"Transfer fees\",,\r\n");

    // The type filter acts on the rows shown, so the second file holds the deposit alone under the
    // same header.
    toggle("clbTransactionTypes", "Deposit");
    exportTo(folder() + "/deposits.csv");
    EXPECT_EQ(FileBytes(folder() + "/deposits.csv"),
              header + "2024-01-06,$100.00,$100.00,Cheque,,Shop,Deposit,,,\r\n");
    EXPECT_EQ(fake.log, (Lines{"save: ", "save: "}));
}

TEST_F(ReportCommandsTest, ExportWritesAWorkbookForItsTypeOrANameEndingInXlsx)
{
    // The file type counts from 0 in the order CSV, workbook, all files. An xlsx ending gives a
    // workbook under each of them, in capitals too, and a name ending in csv stays CSV even with
    // the workbook type chosen. PK and the two bytes after it open a zip archive.
    const struct
    {
        const char* name;
        int filterIndex;
        std::string start;
    } cases[] = {
        {"report.xlsx", 1, "PK\x03\x04"},
        {"typed.XLSX", 0, "PK\x03\x04"},
        {"all.xlsx", 2, "PK\x03\x04"},
        {"named.csv", 1, "DATE,AMOUNT,"},
    };
    setDates(QDate(2024, 1, 5), QDate(2024, 1, 7));
    click("btnNew");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exportTo(folder() + "/" + c.name, c.filterIndex);
        EXPECT_EQ(FileBytes(folder() + "/" + c.name).substr(0, c.start.size()), c.start);
    }
}

// A workbook's sheets are the zip archive's files: the transactions, the About sheet and,
// while the over-time grid is shown, its sheet between them. The CSV stays the table's.
TEST_F(ReportCommandsTest, ExportWhileTheGridIsShownPutsItsSheetInTheWorkbook)
{
    setDates(QDate(2024, 1, 5), QDate(2024, 1, 7));
    click("btnNew");
    const std::string transactionsCsv = folder() + "/shown.csv";
    // Exported while the table is shown, as the measure for the CSV files written from the other
    // views.
    exportTo(transactionsCsv);
    auto* views = Control<QTabBar>(*window, "reportViewSwitch");
    for (const int view : {0, 2}) {
        SCOPED_TRACE(view);
        views->setCurrentIndex(view);
        // Lets the events queued by the change of view run before the export looks at which view
        // is shown.
        QApplication::processEvents();
        const std::string workbook = folder() + "/view" + std::to_string(view) + ".xlsx";
        exportTo(workbook, 1);
        const std::string bytes = FileBytes(workbook);
        // A zip archive keeps its entry names uncompressed, so a plain search of the bytes finds
        // the sheets. The second sheet is there for both views, the third just for view 2.
        EXPECT_NE(bytes.find("xl/worksheets/sheet2.xml"), std::string::npos);
        EXPECT_EQ(bytes.find("xl/worksheets/sheet3.xml") != std::string::npos, view == 2);
        const std::string csv = folder() + "/view" + std::to_string(view) + ".csv";
        exportTo(csv);
        EXPECT_EQ(FileBytes(csv), FileBytes(transactionsCsv));
    }
}

TEST_F(ReportCommandsTest, ExportWithoutAReportOrCancelledWritesNothing)
{
    click("btnExport");
    // With no report the command ends before it opens a dialog, so not even a save is logged.
    EXPECT_TRUE(fake.log.empty());

    click("btnNew");
    exportTo(std::nullopt);
    // The dialog did open this time, and its empty answer ends the export without a message.
    EXPECT_EQ(fake.log, Lines{"save: "});
    EXPECT_TRUE(QDir(QString::fromStdString(folder())).entryList({QStringLiteral("*.csv")}).isEmpty());
}

// The dialog suggests a name from the database and the report's range, never
// the last export's, and keeps the file type and the plain-number choice.
TEST_F(ReportCommandsTest, ExportDialogSuggestsTheReportsNameAndRemembersTheChoiceAlsoAfterAFailedWrite)
{
    setDates(QDate(2024, 1, 5), QDate(2024, 1, 7));
    click("btnNew");
    // The folder "gone" is never made, so the file cannot be created and the export reports a
    // fatal error.
    const std::string unwritable = folder() + "/gone/report.csv";
    exportTo(unwritable, 1, true);
    EXPECT_EQ(fake.log, (Lines{"save: ", "fatal: Cannot create file " + unwritable + "."}));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(unwritable)));

    // A second, cancelled export is enough to see what the dialog proposes after the failed one.
    exportTo(std::nullopt);
    ASSERT_EQ(fake.fileRequests.size(), 2u);
    const FileDialogRequest& first = fake.fileRequests[0];
    EXPECT_EQ(first.title, "");
    EXPECT_EQ(first.filters,
              (std::vector<std::pair<std::string, std::string>>{{"CSV Files (*.csv)", "*.csv"},
                                                                {"Excel workbook (*.xlsx)", "*.xlsx"},
                                                                {"All files (*.*)", "*.*"}}));
    // The first request starts from the defaults: CSV, and amounts not as plain numbers.
    EXPECT_EQ(first.filterIndex, 0);
    EXPECT_EQ(first.defaultSuffix, "csv");
    EXPECT_EQ(first.option, "Amounts as plain numbers");
    EXPECT_FALSE(first.optionChecked);
    const std::string suggested = " 2024-01-05 to 2024-01-07.csv";
    // Just the end of the name is compared, since the part before it comes from the test
    // database's own file name.
    EXPECT_EQ(first.fileName.substr(first.fileName.size() - suggested.size()), suggested);
    // The name still ends in csv although the workbook type is now remembered: the type and the
    // name are proposed separately.
    EXPECT_EQ(fake.fileRequests[1].fileName, first.fileName);
    EXPECT_EQ(fake.fileRequests[1].filterIndex, 1);
    EXPECT_TRUE(fake.fileRequests[1].optionChecked);

    // Another database's report is named after its own file.
    const QString household = QString::fromStdString(folder() + "/household.qvb");
    // The copy gives the database a known file name, so here the whole suggestion can be compared.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(test::MakeFinanceDb(test::LedgerSql)), household));
    window->openDatabase(household.toStdString());
    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnNew");
    exportTo(std::nullopt);
    EXPECT_EQ(fake.fileRequests.back().fileName, "household 2024-02-01 to 2024-02-29.csv");
}

// What the preview was handed.
struct Shown
{
    // A shared pointer, so the tests can check that the preview got the very same rows object as
    // the report and not an equal one, and the rows live on while it is held.
    std::shared_ptr<const ShownRows> dataSet;
    std::string total;
    std::string title;
    std::string numOfPages;
};

// Keeps what every print hands the preview instead of showing it.
void RecordPreviews(TfrmPrint& print, std::vector<Shown>& shown)
{
    // The callback keeps a reference to the vector, which must therefore outlive every print made
    // with this form.
    print.setPreview([&shown](TfrmPrint& form) {
        shown.push_back({form.dataSet(), form.texts().total, form.texts().title, form.texts().numOfPages});
    });
}

TEST_F(ReportCommandsTest, PrintHandsTheActiveReportsShownRowsToTheTemplate)
{
    TfrmPrint print;
    std::vector<Shown> shown;
    RecordPreviews(print, shown);
    window->setPrintForm(&print);

    click("btnPrint");
    // Without a report the click reaches no preview.
    EXPECT_TRUE(shown.empty());

    setDates(JanFirst, JanLast);
    click("btnNew");
    // Filters the January report to its deposits of $100.00 and $3.00, which give the total of
    // $103.00 below.
    toggle("clbTransactionTypes", "Deposit");
    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnNew");
    click("btnPrint");
    // The February report was printed first, being the active one; this goes back to January, so
    // shown[0] belongs to tab 1 and shown[1] to tab 0.
    clickTab(0);
    click("btnPrint");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].dataSet, report(1)->shownRows());
    // Totals are padded with spaces on the left to nine characters, here three spaces and six
    // characters of amount.
    EXPECT_EQ(shown[0].total, "   -$4.00");
    EXPECT_EQ(shown[0].title, "Start date: 01/02/2024, End date: 29/02/2024");
    EXPECT_EQ(shown[0].numOfPages, " of 1");
    EXPECT_EQ(shown[1].dataSet, report(0)->shownRows());
    EXPECT_EQ(shown[1].total, "  $103.00");
    EXPECT_EQ(shown[1].title, "Start date: 01/01/2024, End date: 31/01/2024");

    // The template keeps the rows it printed alive after their tab and window are gone.
    const auto closeActiveTab = [this] { window->findChild<QAction*>(QStringLiteral("Close1"))->trigger(); };
    closeActiveTab();
    closeActiveTab();
    window.reset();
    ASSERT_EQ(print.dataSet(), shown[1].dataSet);
    // Drops the test's own hold on the rows, so that reading a cell afterwards depends on the one
    // the print form has.
    shown.clear();
    EXPECT_EQ(ShownPrintRows(print.dataSet()).cell(0, PrintColumn::Transdate), "2024-01-06");
}

// The title of the program's preview that 'open' shows, closed again at once.
QString PreviewTitleAfter(const std::function<void()>& open)
{
    QString title;
    // Set before open() runs, because open() does not return until the modal preview closes. The
    // preview's own event loop fires the timer, which reads the title and rejects the dialog, and
    // that lets open() return.
    QTimer::singleShot(0, [&title] {
        if (auto* preview = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget())) {
            title = preview->windowTitle();
            preview->reject();
        }
    });
    open();
    return title;
}

TEST_F(ReportCommandsTest, PrintAndPdfActOnTheViewShown)
{
    TfrmPrint print;
    std::vector<Shown> shown;
    RecordPreviews(print, shown);
    window->setPrintForm(&print);
    setDates(JanFirst, JanLast);
    click("btnNew");
    auto* views = Control<QTabBar>(*window, "reportViewSwitch");
    views->setCurrentIndex(1);
    QApplication::processEvents();

    EXPECT_EQ(PreviewTitleAfter([this] { click("btnPrint"); }).toStdString(),
              "Summary by category / sub-category, 01/01/2024 - 31/01/2024");
    // The summary has a preview of its own, so the recorder on the print form sees nothing.
    EXPECT_TRUE(shown.empty());

    const std::string pdf = folder() + "/summary.pdf";
    fake.fileAnswers.push_back(FileChoice{pdf, 0});
    click("btnPdf");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
    // Still null after the PDF: the summary's pages do not pass through the template either.
    EXPECT_EQ(print.dataSet(), nullptr);

    // The over-time grid's own pages, in the preview and as a PDF file.
    views->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(PreviewTitleAfter([this] { click("btnPrint"); }).toStdString(),
              "Over time: net by category and month, 01/01/2024 - 31/01/2024");
    EXPECT_TRUE(shown.empty());
    const std::string grid = folder() + "/grid.pdf";
    fake.fileAnswers.push_back(FileChoice{grid, 0});
    click("btnPdf");
    EXPECT_EQ(FileBytes(grid).substr(0, 5), "%PDF-");
    EXPECT_EQ(print.dataSet(), nullptr);

    views->setCurrentIndex(0);
    // Back on the table, the same button goes to the template again and hands it the report's
    // shown rows.
    click("btnPrint");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].dataSet, report()->shownRows());
}

class StoppedFillTest : public test::ReportWindowTest
{
protected:
    // January's ledger and, on the 20th, an amount beyond the money range.
    void SetUp() override
    {
        // The added deposit of 1e300 is well formed for the database but cannot be held as money,
        // so the fill stops when it reaches that row.
        openWindow(std::string(test::LedgerSql) +
                   "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, "
                   "TRANSAMOUNT, STATUS, CATEGID, TRANSDATE) VALUES (30, 1, -1, 1, 'Deposit', 1e300, 'R', 2, "
                   "'2024-01-20');");
    }
};

// New on such a file tells the user once; the window then paints, prints, saves
// a PDF and shows the summary of what the table shows, without another box,
// and Exit asks as ever.
TEST_F(StoppedFillTest, IsToldOnceAndEveryViewShowsTheRowsBeforeTheAmount)
{
    TfrmPrint print;
    std::vector<Shown> shown;
    RecordPreviews(print, shown);
    window->setPrintForm(&print);
    setDates(JanFirst, JanLast);
    click("btnNew");
    const std::string failure =
        "The amount 1.0e+300 of the transaction of 2024-01-20, payee Shop, is too large.";
    const Lines told{"Error: Failed  to run a report.\n\r" + failure};
    EXPECT_EQ(fake.log, told);
    // Painting more than once shows that a repaint does not raise the error box again.
    for (int paint = 0; paint < 3; ++paint) {
        EXPECT_FALSE(window->grab().isNull());
        QApplication::processEvents();
    }
    EXPECT_EQ(fake.log, told);

    // The eight rows before the 20th, and the stopped row's date.
    const TQVReport& report = *this->report();
    // Nine in the table but eight in the result below: the row at which the fill stopped still
    // shows its date, though it is not among the rows to print.
    EXPECT_EQ(rows(report).size(), 9u);
    EXPECT_EQ(Control<QLabel>(report, "FTotalLabel")->text().toStdString(), "$39.00");

    click("btnPrint");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].dataSet, report.result()->rows());
    EXPECT_EQ(shown[0].dataSet->order.size(), 8u);
    EXPECT_EQ(shown[0].total, "   $39.00");
    EXPECT_EQ(shown[0].title, "Start date: 01/01/2024, End date: 31/01/2024");

    const std::string pdf = folder() + "/stopped.pdf";
    fake.fileAnswers.push_back(FileChoice{pdf, 0});
    click("btnPdf");
    // Unlike the summary's PDF, the table's goes through the template, so the form holds the same
    // rows and total as the print before it.
    EXPECT_EQ(print.dataSet(), report.result()->rows());
    EXPECT_EQ(print.texts().total, "   $39.00");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));

    test::Control<QTabBar>(*window, "reportViewSwitch")->setCurrentIndex(1);
    QApplication::processEvents();
    const auto* summary = window->findChild<SummaryPanel*>();
    ASSERT_NE(summary, nullptr);
    // The summary puts the failure in a label of its own instead of a box, which keeps the log
    // unchanged.
    EXPECT_EQ(test::Control<QLabel>(*summary, "summaryError")->text().toStdString(), failure);
    EXPECT_TRUE(test::Control<QLabel>(*summary, "summaryError")->isVisible());
    test::Control<QToolButton>(*summary, "summaryPrint")->click();
    test::Control<QToolButton>(*summary, "summarySavePdf")->click();
    EXPECT_FALSE(window->grab().isNull());
    // The one "save: " comes from the toolbar's PDF button. The summary's print and PDF buttons
    // clicked just above add neither a box nor a file dialog.
    EXPECT_EQ(fake.log, (Lines{told[0], "save: "}));

    EXPECT_TRUE(window->close());
    EXPECT_EQ(fake.log.back(), "Confirm: Are you sure you want to exit?");
}

} // namespace
} // namespace quillet
