#include "reportviewtesting.h"

#include "report/reportresult.h"
#include "reportview/reportgrid.h"
#include "summary/summarytree.h"
#include "text/moneytext.h"

#include <QLabel>

namespace quillet::test {
namespace {

using ReportResultTest = ReportTest;

const char* const Header =
    "DATE|AMOUNT|REAL AMOUNT|FROM ACCOUNT|TO ACCOUNT|PAYEE|CODE|CATEGORY|SUBCATEGORY|NOTES\n";

// Every view reads the report's one result: the table, the total, the rows
// handed to the printed pages and the summary.
void ExpectOneState(const TQVReport& report)
{
    const ReportResult& result = *report.result();
    EXPECT_EQ(report.table().result(), report.result());
    EXPECT_EQ(report.result()->total(), result.total());
    EXPECT_EQ(ViewPart<QLabel>(report, "FTotalLabel").text().toStdString(), MoneyText(result.total()));
    EXPECT_EQ(report.result()->startDate(), result.startDate());
    EXPECT_EQ(report.result()->endDate(), result.endDate());
    EXPECT_EQ(report.shownRows(), result.rows());
    EXPECT_EQ(GroupRows(result, {GroupField::Category, {}}).error(), result.error());
}

// The grid asks for every cell as it paints; no answer may fail.
void PaintEveryCell(TQVReport& report)
{
    const QAbstractItemModel& model = *ViewPart<ReportGrid>(report, "FGrid").model();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::EditRole})
                EXPECT_NO_THROW(model.index(row, column).data(role));
    report.resize(900, 300);
    EXPECT_FALSE(report.grab().isNull());
}

// The failure, if any, of what the user did.
std::string FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

struct AmountCase
{
    const char* name;
    const char* code;
    const char* amount;
    const char* failure;
};

// An amount that is a number without a Money value stops the fill at its row
// with a message naming the transaction (the conversion message for one that is no number), and the report
// stays what a stopped fill shows: it paints, sorts and searches, and every view reads the same result.
TEST_F(ReportResultTest, AnAmountWithoutMoneyValueStopsTheFillAndEveryViewAgrees)
{
    const AmountCase cases[] = {
        {"far beyond the range", "Deposit", "1e300",
         "The amount 1.0e+300 of the transaction of 2009-03-02, payee Shop, is too large."},
        {"just beyond the range", "Withdrawal", "930000000000000",
         "The amount 930000000000000 of the transaction of 2009-03-02, payee Shop, is too large."},
        {"infinite", "Deposit", "1e999",
         "The amount Inf of the transaction of 2009-03-02, payee Shop, is too large."},
        {"minus infinite", "Withdrawal", "-1e999",
         "The amount -Inf of the transaction of 2009-03-02, payee Shop, is too large."},
        {"the text inf", "Deposit", "'inf'",
         "The amount inf of the transaction of 2009-03-02, payee Shop, is too large."},
        {"the text nan", "Deposit", "'nan'", "'nan' is not a valid floating point value"},
        {"a transfer between the chosen accounts, whose signed amount is 0", "Transfer", "1e300",
         "The amount 1.0e+300 of the transaction of 2009-03-02, payee Shop, is too large."},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_connection.Close();
        MakeReport(
            Transactions(std::string("(1, 1, -1, 1, 'Deposit', 5, 'R', 'before', NULL, NULL, '2009-03-01'),"
                                     "(2, 1, 2, 1, '") +
                         c.code + "', " + c.amount +
                         ", 'R', 'stops', NULL, NULL, '2009-03-02'),"
                         "(3, 1, -1, 1, 'Deposit', 7, 'R', 'after', NULL, NULL, '2009-03-03')"));
        Select({"Cash", "Bank"});
        EXPECT_EQ(FailureOf([&] { Run(2009, 3, 1, 2009, 3, 31); }), c.failure);
        EXPECT_EQ(DumpTable(m_report->table()), std::string(Header) +
                                                    "2009-03-01|$5.00|$5.00|Cash||Shop|Deposit|||before\n"
                                                    "2009-03-02|||||||||\n");
        EXPECT_EQ(m_report->result()->total(), 50000);
        EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 31));
        EXPECT_EQ(m_report->result()->error(), c.failure);
        ExpectOneState(*m_report);
        PaintEveryCell(*m_report);

        for (int column = 0; column < ReportTable::ColumnCount; ++column) {
            for (const char* direction : {"ascending", "descending"}) {
                SCOPED_TRACE(std::to_string(column) + " " + direction);
                // Sorted, the row that stops the fill comes after every row it can show.
                EXPECT_EQ(FailureOf([&] { m_report->sortBy(column); }), c.failure);
                EXPECT_EQ(m_report->result()->rowCount(), 2u);
                ExpectOneState(*m_report);
                PaintEveryCell(*m_report);
            }
        }
        // A search that leaves the row out fills without a failure; one that keeps it stops again.
        EXPECT_EQ(FailureOf([&] { m_report->setSearch("7"); }), "");
        EXPECT_EQ(m_report->table().rowCount(), 2);
        ExpectOneState(*m_report);
        EXPECT_EQ(FailureOf([&] { m_report->setSearch("stops"); }), c.failure);
        ExpectOneState(*m_report);
        PaintEveryCell(*m_report);
        EXPECT_EQ(FailureOf([&] { m_report->setSearch(""); }), c.failure);
    }
}

// The search looks at many rows on threads of their own; an amount without a
// Money value is looked at as the text it is stored as.
TEST_F(ReportResultTest, ASearchOverManyRowsMeetsAnAmountWithoutMoneyValueOnItsThreads)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Deposit', 1e300, 'R', 'huge', NULL, NULL, '2009-03-01')") +
               R"sql(
WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 45001)
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, TRANSDATE) SELECT i, 1, -1, 1, 'Deposit', i % 100, 'R', 'n', '2009-03-02' FROM n;)sql");
    Select({"Cash"});
    EXPECT_EQ(FailureOf([&] { Run(2009, 3, 1, 2009, 3, 31); }),
              "The amount 1.0e+300 of the transaction of 2009-03-01, payee Shop, is too large.");
    for (const char* text : {"5", "1.0", "e+300", "huge"}) {
        SCOPED_TRACE(text);
        const std::string failure = FailureOf([&] { m_report->setSearch(text); });
        ExpectOneState(*m_report);
        EXPECT_EQ(failure, m_report->result()->error());
    }
    EXPECT_EQ(m_report->result()->rowCount(), 0u);
}

} // namespace
} // namespace quillet::test
