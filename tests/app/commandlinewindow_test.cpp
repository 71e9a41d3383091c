/*
 * Checks that the command line writes byte for byte what the window's own export and PDF commands
 * write for the same ledger, dates and filters. Each test first sets up a report in the window and
 * saves it through a queued file choice, then runs the command line on the same database and
 * compares the two results. Both sides get the same fixed print moment, as a differing time on a
 * page would make the PDFs unequal.
 */
#include "cli/commandlinerun.h"
#include "output/print.h"
#include "text/moneytext.h"
#include "windowtesting.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>

namespace quillet {
namespace {

DateValue PrintMoment()
{
    return EncodeDate(2024, 3, 5) + 0.5;
}

// Answers the file's bytes with the first PDF creation date cut out, so two PDFs written a second
// apart still compare equal. A CSV holds no such key and comes back whole.
QByteArray FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QByteArray bytes = file.readAll();
    // A PDF says when it was written, to the second.
    const qsizetype date = bytes.indexOf("/CreationDate (");
    // Cuts from the key up to the closing bracket, which stays in the bytes.
    if (date >= 0)
        bytes.remove(date, bytes.indexOf(')', date) - date);
    return bytes;
}

class CommandLineMatchesWindow : public test::ReportWindowTest
{
protected:
    // Runs the command line on the window's database; answers the exit status.
    int run(QStringList arguments, std::string* errors = nullptr)
    {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        CommandLineContext context{out, err, QDate(2024, 3, 15), PrintMoment, false, {}};
        // The argument list starts with the program's name, as it does in main, and the database
        // path goes last. Callers pass just the options between them.
        arguments.prepend(QStringLiteral("quillet-reports"));
        arguments.append(QString::fromStdString(window->connection().path()));
        const int status = RunCommandLine(arguments, context);
        if (errors)
            *errors = err.data().toStdString();
        return status;
    }
};

TEST_F(CommandLineMatchesWindow, WritesTheBytesTheWindowWritesForEachFormat)
{
    struct Case
    {
        const char* format;
        // Through the PDF command rather than Export.
        bool pdf;
        // The export dialog's "Amounts as plain numbers".
        bool plainNumbers;
    };
    const Case cases[] = {{"csv", false, false}, {"plain-csv", false, true}, {"pdf", true, false}};
    openWindow(test::LedgerSql);
    TfrmPrint print;
    print.setClock(PrintMoment);
    window->setPrintForm(&print);
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    // Unticking Savings before the report is made leaves Cheque and Holiday, the two accounts
    // named in the arguments below. Each later filter step here has its option there too.
    toggle("clbAccounts", "Savings");
    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    selectNode({"Food", "Snacks"});
    test::Control<QLineEdit>(*window, "edtSearch")->setText(QStringLiteral("shop"));
    window->edtSearchChange();
    const QStringList narrowed = {"--from",     "2024-01-01",  "--to",     "2024-01-31", "--account",
                                  "Cheque",     "--account",   "Holiday",  "--type",     "Withdrawal",
                                  "--category", "Food/Snacks", "--search", "shop"};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string windowFile = folder() + "/window." + c.format;
        const std::string lineFile = folder() + "/line." + c.format;
        // The answer has to be queued before the click, because the command asks for its file
        // while it runs.
        fake.fileAnswers.push_back(FileChoice{windowFile, 0, c.plainNumbers});
        if (c.pdf)
            window->btnPdfClick();
        else
            window->btnExportClick();
        std::string errors;
        ASSERT_EQ(
            run(QStringList{"--export", QString::fromStdString(lineFile), "--format", c.format} + narrowed,
                &errors),
            ExitWritten)
            << errors;
        EXPECT_EQ(errors, "");
        const QByteArray written = FileBytes(lineFile);
        // Two empty or nearly empty files would also be equal, so the size is checked first.
        EXPECT_GT(written.size(), 100);
        EXPECT_EQ(written, FileBytes(windowFile));
    }
}

TEST_F(CommandLineMatchesWindow, WritesTheWholeRangeOfEveryOpenAccountToTheStandardOutput)
{
    openWindow(test::LedgerSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 2, 29));
    click("btnNew");
    const std::string windowFile = folder() + "/window.csv";
    fake.fileAnswers.push_back(FileChoice{windowFile, 0});
    window->btnExportClick();

    // Runs with its own buffers rather than through run(), which drops what was written to the
    // output.
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CommandLineContext context{out, err, QDate(2024, 3, 15), PrintMoment, false, {}};
    ASSERT_EQ(RunCommandLine({"quillet-reports", "--export", "-", "--from", "2024-01-01", "--to",
                              "2024-02-29", QString::fromStdString(window->connection().path())},
                             context),
              ExitWritten)
        << err.data().toStdString();
    EXPECT_EQ(out.data(), FileBytes(windowFile));
    // The header line and the nine transactions of the ledger each end in CR LF, which makes ten.
    EXPECT_EQ(out.data().count("\r\n"), 10);
}

} // namespace
} // namespace quillet
