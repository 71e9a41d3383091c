/*
 * Drives a report from its selected accounts to the result that views show, with no window. A run
 * takes a date range, reads the rows while the caller's ReadWait runs, and fills a new result;
 * filters, searches and sorts then make further results from it, each announced to the listener.
 * The tests hold on to earlier results to see whether a step replaced them or left them alone.
 * ApplySavedReport sets a stored filter, search and order on a report that has already run.
 */
#include "reporttesting.h"

#include "report/applysavedreport.h"
#include "report/readwait.h"
#include "support/dumps.h"
#include "text/moneytext.h"

#include <functional>

namespace quillet::test {
namespace {

const char* const Header =
    "DATE|AMOUNT|REAL AMOUNT|FROM ACCOUNT|TO ACCOUNT|PAYEE|CODE|CATEGORY|SUBCATEGORY|NOTES\n";

// Cash is account 1 and Bank account 2. The first three rows belong to Cash, the third being a
// transfer to Bank, and the fourth to Bank, so selecting Cash alone leaves lunch, pay and to bank.
const char* const FourRows = R"(
    (1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'lunch', 1, 1, '2009-03-01'),
    (2, 1, -1, 2, 'Deposit', 100, 'R', 'pay', 2, NULL, '2009-03-02'),
    (3, 1, 2, 1, 'Transfer', 40, 'R', 'to bank', NULL, NULL, '2009-03-03'),
    (4, 2, -1, 1, 'Withdrawal', 7, 'R', 'snack', 1, 3, '2009-03-04'))";

// The NOTES of the result's rows in their order, joined by ",".
std::string Notes(const ReportResult& result)
{
    std::string notes;
    for (std::size_t row = 0; row < result.rowCount(); ++row)
        notes += (row > 0 ? "," : "") + std::string(result.text(row, ReportColumns::NotesColumn));
    return notes;
}

// Counts what the read asks of it, and cancels the read when told to.
class CountingWait : public ReadWait
{
public:
    explicit CountingWait(bool cancels) : m_cancels(cancels) {}

    // Cancels from inside the wait, on the caller's side of the read, and then returns at once;
    // with m_cancels off it returns without waiting for the rows.
    void run(std::function<void()> cancel) override
    {
        ++runs;
        if (m_cancels)
            cancel();
    }
    void finish() override { ++finishes; }

    int runs = 0;
    int finishes = 0;

private:
    bool m_cancels;
};

TEST_F(ReportDataTest, RunsAndFillsWithoutAWindow)
{
    MakeReport(Transactions(FourRows));
    Select({"Cash", "Bank"});
    ASSERT_EQ(Run(2009, 3, 1, 2009, 3, 31), ReportData::RunOutcome::Filled);

    // The report shares ownership of its result, so this reference stays good while m_report still
    // holds that same result.
    const ReportResult& result = *m_report->result();
    EXPECT_EQ(DumpTable(ReportTable(m_report->result())),
              std::string(Header) + "2009-03-01|$12.50|-$12.50|Cash||Shop|Withdrawal|Food|Groceries|lunch\n"
                                    "2009-03-02|$100.00|$100.00|Cash||Employer|Deposit|Bills||pay\n"
                                    "2009-03-03|$40.00|$0.00|Cash|Bank|Shop|Transfer|||to bank\n"
                                    "2009-03-04|$7.00|-$7.00|Bank||Shop|Withdrawal|Food|Snacks|snack\n");
    // The sum is over the real amounts: -12.50 + 100.00 + 0.00 - 7.00 = 80.50. The transfer counts
    // as nothing because both of its accounts are selected.
    EXPECT_EQ(MoneyText(result.total()), "$80.50");
    EXPECT_EQ(result.startDate(), EncodeDate(2009, 3, 1));
    EXPECT_EQ(result.endDate(), EncodeDate(2009, 3, 31));
    EXPECT_EQ(m_report->shownRows(), result.rows());
    // A category without subcategories keeps its line, and the transfer, which has no category,
    // gives the line with an empty name.
    EXPECT_EQ(DumpCategories(m_report->categories()), "Food: Groceries, Snacks\nBills:\n:\n");
}

// Every change makes a new result, which the listener hears of once; a batch of
// filter changes makes one.
TEST_F(ReportDataTest, EveryChangeMakesOneResultThatTheListenerHears)
{
    MakeReport(Transactions(FourRows));
    Select({"Cash"});
    std::vector<std::string> heard;
    // The listener reads the result from the report, so these notes also prove that the new result
    // is in place before the listener is called.
    m_report->setResultListener([&] { heard.push_back(Notes(*m_report->result())); });
    Run(2009, 3, 1, 2009, 3, 31);

    struct Change
    {
        const char* name;
        std::function<void()> make;
        const char* notes;
    };
    // The order matters, since each change builds on the state left by the one before. The search
    // for shop drops pay, whose payee is Employer, and it still holds during the two sorts.
    // Sorting by the same column a second time turns the order round.
    const Change changes[] = {
        {"a filter", [&] { m_report->SetFilter("TRANSCODE='Withdrawal'"); }, "lunch"},
        {"a condition added", [&] { m_report->AddFilter("TRANSCODE", "Deposit", "OR"); }, "lunch,pay"},
        {"a batch of two changes",
         [&] {
             ReportData::FilterBatch batch(*m_report);
             m_report->SetFilter("");
             m_report->AddFilter("NOTES", "to bank", "OR");
             // Until this call the batch holds the changes back. Announcing them one by one would
             // put two entries into heard, the first with all three rows.
             batch.apply();
         },
         "to bank"},
        {"no filter", [&] { m_report->SetFilter(""); }, "lunch,pay,to bank"},
        {"a search", [&] { m_report->setSearch("shop"); }, "lunch,to bank"},
        {"a sort", [&] { m_report->sortBy(ReportColumns::NotesColumn); }, "lunch,to bank"},
        {"the sort reversed", [&] { m_report->sortBy(ReportColumns::NotesColumn); }, "to bank,lunch"},
    };
    ASSERT_EQ(heard, std::vector<std::string>{"lunch,pay,to bank"});
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Holding the old result keeps it alive, so a new one can't be given the same address and
        // the comparison of pointers below is reliable.
        const std::shared_ptr<const ReportResult> before = m_report->result();
        heard.clear();
        change.make();
        EXPECT_EQ(heard, std::vector<std::string>{change.notes});
        // The first sort leaves the rows in the order they had, lunch before to bank, and still
        // has to bring a new result.
        EXPECT_NE(m_report->result(), before);
    }
}

TEST_F(ReportDataTest, NoSelectedAccountRunsNothingAndDropsOnlyTheFilter)
{
    MakeReport(Transactions(FourRows));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    // A filter is set first so that its removal by the run without accounts can be seen.
    m_report->SetFilter("TRANSCODE='Deposit'");
    const std::shared_ptr<const ReportResult> result = m_report->result();
    const std::string categories = DumpCategories(m_report->categories());

    Select({});
    EXPECT_EQ(Run(2009, 1, 1, 2009, 1, 31), ReportData::RunOutcome::NoAccount);
    // The same pointer, not just equal rows: the views keep what they show. The data set is closed
    // nevertheless and there are no shown rows any more.
    EXPECT_EQ(m_report->result(), result);
    EXPECT_EQ(DumpCategories(m_report->categories()), categories);
    EXPECT_EQ(m_report->Filter(), "");
    EXPECT_FALSE(m_report->DataSet().IsOpen());
    EXPECT_EQ(m_report->shownRows(), nullptr);
}

// The rows are read while the caller does what its wait does; a wait that
// cancels leaves the report as it was.
TEST_F(ReportDataTest, TheCallersWaitRunsWhileTheRowsAreRead)
{
    MakeReport(Transactions(FourRows));
    Select({"Cash"});
    // This run ends on the 3rd and the next ones on the 31st, so a statement replaced by the
    // cancelled run would not equal the one saved below.
    Run(2009, 3, 1, 2009, 3, 3);
    m_report->SetFilter("TRANSCODE='Deposit'");
    const std::shared_ptr<const ReportResult> earlier = m_report->result();
    const std::string statement = m_report->DataSet().sql();

    CountingWait cancelling(true);
    EXPECT_EQ(m_report->RunReport(EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31), cancelling),
              ReportData::RunOutcome::Cancelled);
    EXPECT_EQ(cancelling.runs, 1);
    // A cancelled read still calls finish once, so a wait that blocks until then is released in
    // this case too.
    EXPECT_EQ(cancelling.finishes, 1);
    EXPECT_EQ(m_report->result(), earlier);
    EXPECT_EQ(m_report->DataSet().sql(), statement);
    EXPECT_EQ(m_report->Filter(), "TRANSCODE='Deposit'");

    CountingWait waiting(false);
    EXPECT_EQ(m_report->RunReport(EncodeDate(2009, 3, 1), EncodeDate(2009, 3, 31), waiting),
              ReportData::RunOutcome::Filled);
    EXPECT_EQ(waiting.runs, 1);
    EXPECT_EQ(waiting.finishes, 1);
    EXPECT_EQ(Notes(*m_report->result()), "lunch,pay,to bank");
    // A completed run clears the filter, where the cancelled one kept it; that is why the notes
    // show all three Cash rows again.
    EXPECT_EQ(m_report->Filter(), "");
}

// A fill that an amount stops is heard of first, so every view shows what it
// read, and then its failure passes on.
TEST_F(ReportDataTest, AStoppedFillPassesItsFailureOnAfterTheResultIsHeardOf)
{
    // The first amount is readable and the second is far beyond what an amount can hold, so the
    // fill stops with one row done.
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'before', NULL, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Deposit', 1e300, 'R', 'stops', NULL, NULL, '2009-03-02'))"));
    Select({"Cash"});
    int heard = 0;
    m_report->setResultListener([&] { ++heard; });

    // The exception leaves the run, but the result it was filling stays in the report with its
    // error text and the rows before the bad amount.
    EXPECT_THROW(Run(2009, 3, 1, 2009, 3, 31), EConvertError);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m_report->result()->error(),
              "The amount 1.0e+300 of the transaction of 2009-03-02, payee Shop, is too large.");
    EXPECT_EQ(Notes(*m_report->result()), "before");

    // A search fills a new result and meets the same amount, so it throws as well, again after the
    // listener has been called.
    EXPECT_THROW(m_report->setSearch("stops"), EConvertError);
    EXPECT_EQ(heard, 2);
}

} // namespace
// A saved report's filter, search, more filters and order, set on a fresh run,
// show the rows the saved report showed; its order runs the saved way at once.
TEST_F(ReportDataTest, SavedReportAppliedAfterARunShowsItsRowsInItsOrder)
{
    MakeReport(Transactions(FourRows));
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    SavedReport saved;
    // The two types are joined with OR into one filter text. Pay is a Deposit and drops out.
    saved.filter.types = {"Withdrawal", "Transfer"};
    saved.search = "shop";
    saved.order = {ReportColumns::NotesColumn, true};

    ApplySavedReport(*m_report, saved);

    EXPECT_EQ(Notes(*m_report->result()), "to bank,lunch");
    EXPECT_EQ(m_report->Filter(), "TRANSCODE='Withdrawal' OR TRANSCODE='Transfer'");
    EXPECT_EQ(m_report->order(), saved.order);
    // Setting the order gives the direction outright, unlike sortBy, which turns it round when the
    // column is the same.
    saved.order.descending = false;
    m_report->setOrder(saved.order);
    EXPECT_EQ(Notes(*m_report->result()), "lunch,to bank");
}

// A saved filter names a nested category by its path: the report keeps the
// rows of that category and of every one below it.
TEST_F(NestedReportTest, SavedReportNamesANestedCategoryByItsPath)
{
    SavedReport saved;
    saved.filter.node = FilterChoice::Node::SubCategory;
    saved.filter.category = "Food";
    saved.filter.subCategory = "Groceries/Organic";

    ApplySavedReport(*m_report, saved);

    // The total counts ten-thousandths and sqlCents gives cents, hence the factor of 100.
    EXPECT_EQ(m_report->result()->total(), sqlCents(3) * 100);
    saved.filter.subCategory = "Groceries";
    ApplySavedReport(*m_report, saved);
    EXPECT_EQ(m_report->result()->total(), sqlCents(2) * 100);
    // If both sums were equal, a filter that ignored the last step of the path would pass
    // unnoticed.
    EXPECT_NE(sqlCents(2), sqlCents(3));
}

} // namespace quillet::test
