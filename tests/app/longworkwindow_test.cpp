/*
 * Puts a report of ten thousand rows through reading and filling, a copy to the clipboard, and the
 * writing of a PDF. The fixture opens a database built from YearSql and runs one report over 2024,
 * so a test starts with an active report that holds all the rows. The tests then listen to signals
 * or install progress callbacks, stop the copy or the PDF by returning false, and compare the
 * clipboard or the folder with what was there before.
 */
#include "app/statusbar.h"
#include "output/print.h"
#include "reportview/qvreport.h"
#include "reportview/reportgrid.h"
#include "support/folderstate.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>

namespace quillet {
namespace {

using test::Control;

// The recursive query in YearSql counts from 1 up to this number, since it takes another step only
// while i is below it. The status bar texts expected further down spell out 10,000, so they change
// along with it.
constexpr std::size_t Transactions = 10000;

// Ten thousand withdrawals over 2024: long enough for several steps of a copy
// and over three hundred printed pages.
const std::string YearSql = std::string(R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1), (2, 'Savings', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < )sql") +
                            std::to_string(Transactions) + R"sql()
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE)
  SELECT i, 1 + i % 2, -1, 1, 'Withdrawal', i % 97 + 0.5, 'R', NULL, NULL, date('2024-01-01', '+' || (i % 366) || ' days')
  FROM n;
)sql";

// Stops the production of pages at its second look.
class StopAtTheSecondLook : public PageProgress
{
public:
    explicit StopAtTheSecondLook(int& looks) : m_looks(looks) {}
    // The count goes up before the comparison: the first call makes it 1 and returns true, the
    // second makes it 2 and returns false.
    bool update(std::size_t) override { return ++m_looks < 2; }

private:
    // A reference, because the printing code owns this object through a unique_ptr and the test
    // reads the count after the print has ended.
    int& m_looks;
};

class LongWorkWindowTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        openWindow(YearSql);
        // The rows fall 0 to 365 days after 1 January, and 2024 is a leap year, so this range
        // takes in every one of them.
        setDates(QDate(2024, 1, 1), QDate(2024, 12, 31));
        click("btnNew");
    }

    ReportGrid& grid() const { return *report()->findChild<ReportGrid*>(); }
    QString message() const { return Control<TStatusBar>(*window, "sbarMain")->message(); }
};

TEST_F(LongWorkWindowTest, TheStatusBarSaysHowFarTheReadHasGot)
{
    // 4,096 of 10,000 is 40.96 percent and the line says 40%: the fraction is dropped, not
    // rounded.
    emit report()->reading(4096, 10000);
    EXPECT_EQ(message(),
              QString::fromUtf8("Reading transactions\u2026 4,096 of about 10,000 (40%) (Esc stops)"));
    // A total of 0 stands for no estimate, so the line gives neither a total nor a percentage.
    emit report()->reading(12288, 0);
    EXPECT_EQ(message(), QString::fromUtf8("Reading transactions\u2026 12,288 read (Esc stops)"));
    // Once the rows are in, the table fills and Escape stops nothing: the line says what goes on.
    std::vector<QString> whileFilling;
    const QMetaObject::Connection watch =
        QObject::connect(report(), &TQVReport::filling, report(), [&] { whileFilling.push_back(message()); });
    click("btnUpdate");
    QObject::disconnect(watch);
    EXPECT_EQ(whileFilling,
              std::vector<QString>{QString::fromUtf8("Filling the table with 10,000 transactions\u2026")});
    // A New or Update clears it once the rows are in.
    click("btnUpdate");
    EXPECT_EQ(message(), QString());
}

TEST_F(LongWorkWindowTest, AStoppedCopyLeavesTheClipboardAsItWas)
{
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    std::size_t asked = 0;
    std::vector<std::size_t> told;
    grid().setCopyProgress([&](std::size_t rows) {
        asked = rows;
        // Returns false on its third call, which is why the steps told end at twice CopyStepRows.
        return [&told](std::size_t copied) {
            told.push_back(copied);
            return told.size() < 3;
        };
    });
    grid().setFocus();
    QTest::keySequence(&grid(), QKeySequence::SelectAll);
    QTest::keySequence(&grid(), QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("held before"));
    EXPECT_EQ(asked, Transactions);
    EXPECT_EQ(told, (std::vector<std::size_t>{0, CopyStepRows, 2 * CopyStepRows}));

    // Left to run, the same copy holds the header and every row.
    told.clear();
    grid().setCopyProgress([](std::size_t) { return [](std::size_t) { return true; }; });
    QTest::keySequence(&grid(), QKeySequence::Copy);
    const QString copied = QApplication::clipboard()->text();
    // The header and each row end in a newline, the last row too, which makes 10,001.
    EXPECT_EQ(copied.count(QLatin1Char('\n')), static_cast<qsizetype>(Transactions + 1));
    EXPECT_TRUE(copied.startsWith(QStringLiteral("DATE\tAMOUNT\t")));
}

TEST_F(LongWorkWindowTest, AStoppedPdfLeavesNoFileAndTheEarlierFileWhole)
{
    TfrmPrint print;
    int looks = 0;
    print.setProgress(
        [&looks](std::size_t, std::size_t) { return std::make_unique<StopAtTheSecondLook>(looks); });
    window->setPrintForm(&print);
    const std::string pdfs = folder() + "/pdfs";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pdfs)));
    const std::string earlier = pdfs + "/earlier.pdf";
    {
        // The block closes the file, and so writes out its buffered bytes, before the folder's
        // state is taken.
        QFile file(QString::fromStdString(earlier));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF- the earlier report");
    }
    const std::vector<std::string> before = test::FolderState(pdfs);
    for (const std::string& path : {earlier, pdfs + "/new.pdf"}) {
        SCOPED_TRACE(path);
        looks = 0;
        fake.fileAnswers.push_back(FileChoice{path, 0});
        click("btnPdf");
        EXPECT_EQ(looks, 2);
        EXPECT_EQ(test::FolderState(pdfs), before);
        EXPECT_FALSE(message().startsWith(QStringLiteral("Saved")));
    }
    EXPECT_EQ(test::FileBytes(earlier), "%PDF- the earlier report");
    EXPECT_EQ(fake.log, (test::Lines{"save: ", "save: "}));
}

} // namespace
} // namespace quillet
