#include "preview/previewdialog.h"
#include "preview/previewdocument.h"
#include "support/fakedialogs.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

const char* const TargetVariable = "QUILLET_TEST_KILLED_PDF";
// "print" for the print dialog's Print to File, else the preview's PDF.
const char* const DoorVariable = "QUILLET_TEST_KILLED_PDF_DOOR";
const char* const HalfWay = "half way";
// Bytes must have reached the file by then, because the parent expects a size above 0 and pages
// still held in memory do not count.
constexpr int PagesBeforeTheKill = 400;

// Pages without end: once PagesBeforeTheKill are written it says so and waits to be killed.
class EndlessDocument : public PreviewDocument
{
public:
    QString title() const override { return QStringLiteral("Endless"); }
    int pageCount() const override { return 1000000; }
    void paintSheet(QPainter& painter, int number) override
    {
        painter.drawText(QPointF(50, 50), QStringLiteral("Page %1 of a report without end").arg(number));
    }
    // Ignores the page range and never returns, so saving cannot reach its end before the kill.
    int render(QPagedPaintDevice& device, int, int) override
    {
        QPainter painter(&device);
        for (int page = 1;; ++page) {
            // A paged device already has its first page when painting begins, so a new one is
            // asked for from the second page on.
            if (page > 1)
                device.newPage();
            paintSheet(painter, page);
            if (page == PagesBeforeTheKill) {
                std::puts(HalfWay);
                // Stdout is a pipe here and therefore buffered; without the flush the parent would
                // not see the line while the child is paused.
                std::fflush(stdout);
                // pause() returns after a handled signal, so the loop keeps the child waiting
                // until it is killed.
                for (;;)
                    ::pause();
            }
        }
    }
};

// The bytes the child has written so far to a file without a name in 'folder'; -1 when it has none.
long long UnnamedFileSize(qint64 pid, const std::string& folder)
{
    const std::string descriptors = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (fs::directory_iterator entry(descriptors, error), end; !error && entry != end;
         entry.increment(error)) {
        // A descriptor can close between listing and reading; its target is then empty and matches
        // nothing.
        std::error_code ignored;
        const std::string target = fs::read_symlink(entry->path(), ignored).string();
        struct stat state
        {
        };
        // Linux shows an open file without a name as a path ending in " (deleted)". The added "/"
        // keeps out folders whose names merely begin the same, and stat on the /proc entry still
        // reaches the open file.
        if (target.starts_with(folder + "/") && target.ends_with(" (deleted)") &&
            ::stat(entry->path().c_str(), &state) == 0)
            return state.st_size;
    }
    return -1;
}

// Run by the test below in a process of its own, which it kills.
TEST(KilledPdf, DISABLED_PreviewWritesUntilKilled)
{
    const QByteArray target = qgetenv(TargetVariable);
    if (target.isEmpty())
        GTEST_SKIP() << "run by KilledPdf.EarlierFileStaysWholeAndNothingIsLeftBeside";
    test::FakeDialogs fake;
    PreviewDialog dialog(std::make_unique<EndlessDocument>());
    if (qgetenv(DoorVariable) == "print") {
        fake.printAnswers.push_back([&target](QPrinter& printer) {
            printer.setOutputFileName(QString::fromLocal8Bit(target));
            return true;
        });
        dialog.print();
    } else {
        fake.fileAnswers.push_back(FileChoice{target.toStdString(), 0});
        dialog.savePdf();
    }
}

// Through the preview's PDF and the print dialog's Print to File alike.
TEST(KilledPdf, EarlierFileStaysWholeAndNothingIsLeftBeside)
{
    const std::string dir = test::TempDir() + "/killed pdf";
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (const int unnamed = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); unnamed >= 0)
        ::close(unnamed);
    else
        GTEST_SKIP() << "the test folder's file system has no unnamed files";
    std::ofstream(dir + "/report.pdf", std::ios::binary) << "%PDF-1.4 an earlier, complete report\n%%EOF\n";
    const std::vector<std::string> before = test::FolderState(dir);

    for (const char* door : {"pdf", "print"}) {
        SCOPED_TRACE(door);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(TargetVariable), QString::fromStdString(dir + "/report.pdf"));
        environment.insert(QString::fromLatin1(DoorVariable), QString::fromLatin1(door));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=KilledPdf.DISABLED_PreviewWritesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        while (!output.contains(HalfWay) && child.waitForReadyRead(120000))
            output += child.readAllStandardOutput();
        ASSERT_TRUE(output.contains(HalfWay)) << output.toStdString();
        // Half way through, the pages written so far are in a file with no name.
        EXPECT_GT(UnnamedFileSize(child.processId(), dir), 0);
        EXPECT_EQ(test::FolderState(dir), before);

        child.kill();
        child.waitForFinished();
        EXPECT_EQ(test::FolderState(dir), before);
    }
}

} // namespace
} // namespace quillet
