/*
 * Drives the report window through its buttons and menu to check that a report on one account can
 * show a balance after each row, in the grid, the CSV export and the PDF, and that a report on
 * several accounts is not offered it. Each test starts from a window opened on the shared ledger
 * with January 2024 as its dates. Requests for a file name are answered from a queue in the fake,
 * so the answer is queued before the click that uses it.
 */
#include "windowtesting.h"

#include "output/print.h"
#include "reportview/qvreport.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTableView>

namespace quillet {
namespace {

class RunningBalanceWindowTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        openWindow(test::LedgerSql);
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        m_action = test::Control<QAction>(*window, "actRunningBalance");
        m_menu = test::Control<QMenu>(*window, "PopupMenu1");
    }

    // Opens the tabs' menu as a right-click does, and answers whether the choice is offered.
    bool offered()
    {
        // The enabled state is read after the signal, so slots connected directly to it have
        // already run.
        emit m_menu->aboutToShow();
        return m_action->isEnabled();
    }

    QAbstractItemModel& grid() const
    {
        return *report()->findChild<QTableView*>(QStringLiteral("FGrid"))->model();
    }

    std::string exported(bool plainNumbers)
    {
        const std::string path = folder() + "/rows.csv";
        fake.fileAnswers.push_back(FileChoice{path, 0, plainNumbers});
        click("btnExport");
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
    }

    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
};

TEST_F(RunningBalanceWindowTest, OneAccountsReportShowsAndExportsItsBalanceAfterEachRow)
{
    // Switching these two off leaves Cheque as the one account, and it is done before btnNew so
    // that the new report starts from that choice.
    for (const char* other : {"Holiday", "Savings"})
        toggle("clbAccounts", other);
    click("btnNew");
    const std::string without = exported(true);
    ASSERT_TRUE(offered());
    EXPECT_FALSE(m_action->isChecked());
    m_action->trigger();
    ASSERT_EQ(grid().columnCount(), 11);
    EXPECT_EQ(grid().headerData(10, Qt::Horizontal).toString(), QStringLiteral("BALANCE"));
    std::vector<std::string> balances;
    for (int row = 0; row < grid().rowCount(); ++row)
        balances.push_back(grid().index(row, 10).data().toString().toStdString());
    // Each figure adds its row's signed amount to the one before: -22.00 + 100.00 = 78.00, and the
    // last row's -7.00 takes 58.00 to 51.00.
    EXPECT_EQ(balances, (std::vector<std::string>{"-$12.00", "-$22.00", "$78.00", "$58.00", "$51.00"}));
    const std::string with = exported(true);
    EXPECT_EQ(with.substr(0, with.find("\r\n")), "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                                                 "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES,BALANCE");
    // Compares from the last such date to the end of the text, so it also proves that nothing
    // follows this row.
    EXPECT_EQ(with.substr(with.rfind("2024-01-10")),
              "2024-01-10,7.00,-7.00,Cheque,,Shop,Withdrawal,Food,Groceries,,51.00\r\n");

    TfrmPrint print;
    window->setPrintForm(&print);
    const std::string pdf = folder() + "/rows.pdf";
    fake.fileAnswers.push_back(FileChoice{pdf, 0, false});
    click("btnPdf");
    QProcess reader;
    // The final dash sends the text to standard output, where it is read below; pdftotext must be
    // on the path.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(reader.waitForFinished(-1));
    const std::string pages = reader.readAllStandardOutput().toStdString();
    EXPECT_NE(pages.find("Balance"), std::string::npos) << pages;
    EXPECT_NE(pages.find("$51.00"), std::string::npos) << pages;

    // Off again, the export is as before.
    EXPECT_TRUE(offered());
    EXPECT_TRUE(m_action->isChecked());
    m_action->trigger();
    EXPECT_EQ(grid().columnCount(), 10);
    EXPECT_EQ(exported(true), without);
}

TEST_F(RunningBalanceWindowTest, IsNotOfferedForSeveralAccounts)
{
    click("btnNew");
    EXPECT_FALSE(offered());
    EXPECT_EQ(grid().columnCount(), 10);
}

} // namespace
} // namespace quillet
