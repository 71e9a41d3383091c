#include "app/statusbar.h"
#include "app/windowmemory.h"
#include "output/print.h"
#include "reportview/qvreport.h"
#include "reportview/reportgrid.h"
#include "support/ampletime.h"
#include "support/fixturedb.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace quillet {
namespace {

using test::Control;
using test::Lines;

std::string FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
}

class EverydayWindowTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        openWindow(test::LedgerSql);
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    }

    QLineEdit& search() const { return *Control<QLineEdit>(*window, "edtSearch"); }
    QDate from() const { return Control<QDateEdit>(*window, "dtpFromDate")->date(); }
    QDate to() const { return Control<QDateEdit>(*window, "dtpToDate")->date(); }

    void type(const QString& text)
    {
        search().setFocus();
        QTest::keyClicks(&search(), text);
        QTest::keyClick(&search(), Qt::Key_Return);
    }

    void choosePeriod(const char* caption)
    {
        auto* periods = Control<QComboBox>(*window, "cbPeriod");
        const int index = periods->findText(QString::fromLatin1(caption));
        ASSERT_GE(index, 0) << caption;
        periods->setCurrentIndex(index);
        emit periods->activated(index);
    }

    void press(QKeySequence keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keySequence(target, keys);
    }
};

TEST_F(EverydayWindowTest, PanelButtonsCarryAcceleratorsAndShortcutsPressTheCommands)
{
    EXPECT_EQ(Control<QToolButton>(*window, "btnNew")->text(), "&New");
    EXPECT_EQ(Control<QToolButton>(*window, "btnUpdate")->text(), "&Update");
    EXPECT_EQ(Control<QToolButton>(*window, "btnClearFilter")->text(), "C&lear");
    EXPECT_EQ(Control<QToolButton>(*window, "btnPdf")->text(), "P&DF");

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::AmpleWaitMs));
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(tabs().size(), 2u);
    press(QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(tabs().size(), 1u);

    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    press(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(tabs(), Lines{"01/02/2024-29/02/2024 *"});

    press(QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(QApplication::focusWidget(), &search());
    fake.fileAnswers.push_back(std::nullopt);
    press(QKeySequence(Qt::CTRL | Qt::Key_E));
    press(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(fake.log, (Lines{"save: ", "open: Open Database"}));
}

TEST_F(EverydayWindowTest, PeriodSetsBothDatesAndIsRememberedForTheNextStart)
{
    choosePeriod("All dates");
    EXPECT_EQ(from(), QDate(2024, 1, 3));
    EXPECT_EQ(to(), QDate(2024, 2, 1));

    choosePeriod("Today");
    EXPECT_EQ(from(), QDate::currentDate());
    EXPECT_EQ(to(), QDate::currentDate());
    // A date set by hand belongs to no period.
    Control<QDateEdit>(*window, "dtpFromDate")->setDate(QDate(2020, 5, 5));
    EXPECT_EQ(Control<QComboBox>(*window, "cbPeriod")->currentIndex(), -1);

    choosePeriod("All dates");
    window->close();
    window.reset();
    openEmptyWindow();
    EXPECT_EQ(Control<QComboBox>(*window, "cbPeriod")->currentText(), "All dates");
    EXPECT_EQ(from(), QDate(2024, 1, 3));
    EXPECT_EQ(to(), QDate(2024, 2, 1));
}

TEST_F(EverydayWindowTest, DatePickersAndSearchFollowTheActiveTab)
{
    click("btnNew");
    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnNew");
    type("food");
    clickTab(0);
    EXPECT_EQ(from(), QDate(2024, 1, 1));
    EXPECT_EQ(to(), QDate(2024, 1, 31));
    EXPECT_EQ(search().text(), "");
    clickTab(1);
    EXPECT_EQ(from(), QDate(2024, 2, 1));
    EXPECT_EQ(search().text(), "food");
}

TEST_F(EverydayWindowTest, SearchNarrowsTheActiveReportWithItsFilterAndEscapeClearsIt)
{
    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    type("FOOD");
    EXPECT_EQ(rows(*report()), (Lines{"2024-01-05 -$10.00 Withdrawal Food/Snacks",
                                      "2024-01-10 -$7.00 Withdrawal Food/Groceries"}));
    EXPECT_EQ(Control<QLabel>(*report(), "FTotalLabel")->text(), "-$17.00");
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'  Search: FOOD");

    QTest::keyClick(&search(), Qt::Key_Escape);
    EXPECT_EQ(search().text(), "");
    EXPECT_EQ(rows(*report()).size(), 5u);
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'");
}

TEST_F(EverydayWindowTest, ANewReportStartsWithTheSearchInTheField)
{
    type("travel");
    click("btnNew");
    EXPECT_EQ(report()->searchText(), "travel");
    EXPECT_EQ(rows(*report()), (Lines{"2024-01-03 -$12.00 Withdrawal Travel/Snacks",
                                      "2024-01-08 -$30.00 Withdrawal Travel/Fares"}));
}

TEST_F(EverydayWindowTest, HeaderClickSortsAndExportFollowsInEitherFileType)
{
    click("btnNew");
    toggle("clbTransactionTypes", "Deposit");
    QHeaderView* header = Control<ReportGrid>(*report(), "FGrid")->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(report()->order(), (RowOrder{2, false}));

    const std::string header0 = "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                                "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n";
    fake.fileAnswers.push_back(FileChoice{folder() + "/shown.csv", 0});
    fake.fileAnswers.push_back(FileChoice{folder() + "/plain.csv", 1});
    click("btnExport");
    click("btnExport");
    EXPECT_EQ(FileBytes(QString::fromStdString(folder() + "/shown.csv")),
              header0 + "2024-01-11,$3.00,$3.00,Savings,,Shop,Deposit,food,,\r\n"
                        "2024-01-06,$100.00,$100.00,Cheque,,Shop,Deposit,,,\r\n");
    EXPECT_EQ(FileBytes(QString::fromStdString(folder() + "/plain.csv")),
              header0 + "2024-01-11,3.00,3.00,Savings,,Shop,Deposit,food,,\r\n"
                        "2024-01-06,100.00,100.00,Cheque,,Shop,Deposit,,,\r\n");
    // The second export started where the first one went.
    EXPECT_EQ(fake.fileRequests.at(1).folder, folder());
    EXPECT_EQ(fake.fileRequests.at(1).filters.at(1).first, "CSV with plain numbers (*.csv)");
}

TEST_F(EverydayWindowTest, CopiesSelectedRowsOrAllWithTheHeader)
{
    click("btnNew");
    toggle("clbTransactionTypes", "Deposit");
    ReportGrid& grid = *Control<ReportGrid>(*report(), "FGrid");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::AmpleWaitMs));
    const QString header =
        "DATE\tAMOUNT\tREAL AMOUNT\tFROM ACCOUNT\tTO ACCOUNT\tPAYEE\tCODE\tCATEGORY\tSUBCATEGORY\tNOTES\n";
    const QString first = "2024-01-06\t$100.00\t$100.00\tCheque\t\tShop\tDeposit\t\t\t\n";
    const QString second = "2024-01-11\t$3.00\t$3.00\tSavings\t\tShop\tDeposit\tfood\t\t\n";

    grid.setFocus();
    QTest::keySequence(&grid, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), header + first + second);

    grid.selectionModel()->select(grid.model()->index(1, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid.copySelectedRows();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), (header + second).toStdString());
    QTest::keySequence(&grid, QKeySequence::SelectAll);
    EXPECT_EQ(grid.selectedRowsText(), header + first + second);
    EXPECT_NE(grid.findChild<QAction*>(QStringLiteral("actCopyRows")), nullptr);
}

TEST_F(EverydayWindowTest, PdfNamesItselfAfterTheDatabaseAndRangeAndHoldsThePages)
{
    TfrmPrint print;
    window->setPrintForm(&print);
    click("btnNew");
    type("shop");
    const std::string path = folder() + "/report.pdf";
    fake.fileAnswers.push_back(FileChoice{path, 0});
    click("btnPdf");
    ASSERT_EQ(fake.fileRequests.size(), 1u);
    const FileDialogRequest& request = fake.fileRequests[0];
    EXPECT_EQ(request.fileName.substr(request.fileName.size() - 28), "2024-01-01 to 2024-01-31.pdf");
    EXPECT_EQ(request.defaultSuffix, "pdf");
    EXPECT_EQ(print.texts().footnote, "Accounts: Cheque, Holiday, Savings; Search: shop");
    const std::string pdf = FileBytes(QString::fromStdString(path));
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("Search: shop"), std::string::npos);
}

TEST_F(EverydayWindowTest, RemembersPlaceAndRecentFilesAndOpensAFileFromOutside)
{
    window->setGeometry(120, 90, 900, 700);
    const QRect placed = window->geometry();
    const std::string second = test::MakeFinanceDb(test::LedgerSql);
    window->openDatabase(second);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Quillet Reports - " + QFileInfo(QString::fromStdString(second)).fileName().toStdString());
    window->close();
    window.reset();

    const QStringList recent = WindowMemory(memoryFile()).recentFiles();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent.first().toStdString(), second);

    openEmptyWindow();
    EXPECT_EQ(window->geometry().size(), placed.size());
    auto* menu = Control<QToolButton>(*window, "btnOpen")->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    // The two files, then the saved reports' part.
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().at(0)->text().toStdString(), second);
    EXPECT_EQ(menu->actions().at(3)->text(), QStringLiteral("Open report..."));
}

// A file dropped on the window opens as if chosen with Open; a drop that names
// no local file is refused and changes nothing.
TEST_F(EverydayWindowTest, DroppedFileOpensAndOtherDropsAreRefused)
{
    ASSERT_TRUE(window->acceptDrops());
    const std::string before = window->connection().path();
    const std::string dropped = test::MakeFinanceDb(test::LedgerSql);

    QMimeData text;
    text.setText(QString::fromStdString(dropped));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/ledger.qvb"))});
    for (QMimeData* data : {&text, &web}) {
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        EXPECT_EQ(window->connection().path(), before);
    }

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->connection().path(), dropped);
    EXPECT_TRUE(window->connection().IsOpen());
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Quillet Reports - " + QFileInfo(QString::fromStdString(dropped)).fileName().toStdString());
    EXPECT_TRUE(fake.log.empty()) << fake.log.front();
}

TEST(WindowMemoryList, RecentFilesKeepTheNewestEightOnce)
{
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files = WithRecentFile(files, QString::number(i % 9), WindowMemory::MaxRecentFiles);
    EXPECT_EQ(files, (QStringList{"0", "8", "7", "6", "5", "4", "3", "2"}));
}

} // namespace
} // namespace quillet
