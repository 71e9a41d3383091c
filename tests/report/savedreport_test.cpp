/*
 * Checks that a SavedReport survives being written as JSON text and parsed again, and that
 * ParseSavedReport refuses malformed text with an ESavedReportError whose message tells what is
 * wrong. The first test compares whole reports and then looks for single entries in the text,
 * since a round trip alone would not notice a changed spelling. The second runs a table of bad
 * texts, each with a part of the message it must give.
 */
#include "report/savedreport.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SavedReport, RoundTripsEveryField)
{
    // Sets the fields away from their defaults, with quotes and accents in the names, so that a
    // field left out of the writing or the reading makes the comparison fail.
    SavedReport rule;
    rule.period = Period::Last12Months;
    rule.accounts = {"Cheque", "Café \"Fund\""};
    rule.filter = {{"Withdrawal", "Deposit"}, FilterChoice::Node::SubCategory, "Food", "Snacks"};
    rule.search = "shop café";
    rule.order = {3, true};
    rule.view = SavedReport::View::Summary;
    rule.groupBy = "Month";
    rule.thenBy = "Category";
    rule.chart = "Money in and out by month";
    rule.overTimeRows = "Payee";
    rule.overTimeColumns = "Quarter";
    rule.overTimeFigure = "Money out";
    rule.budget = "2024";
    rule.convert = true;

    SavedReport overTime;
    overTime.period = Period::ThisYear;
    overTime.view = SavedReport::View::OverTime;
    SavedReport budget;
    budget.view = SavedReport::View::Budget;

    SavedReport fixed;
    // Fixed dates take the place of a named period. The parser refuses a text that has both.
    fixed.dates = DateRange{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    // The node of the category without a name.
    fixed.filter.node = FilterChoice::Node::Category;

    // The untouched SavedReport{} is included, so a report with nothing chosen must also come back
    // equal.
    for (const SavedReport& report : {rule, overTime, budget, fixed, SavedReport{}}) {
        const std::string text = SavedReportText(report);
        SCOPED_TRACE(text);
        EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
        EXPECT_EQ(ParseSavedReport(text), report);
    }
    EXPECT_NE(SavedReportText(rule).find("\"period\": \"Last 12 months\""), std::string::npos);
    // The sort column is written by its title and not its number: order {3, true} gives "FROM
    // ACCOUNT". Saved files depend on these spellings, so changing one here means that existing
    // files no longer read the same.
    EXPECT_NE(SavedReportText(rule).find("\"column\": \"FROM ACCOUNT\""), std::string::npos);
    EXPECT_NE(SavedReportText(rule).find("\"figure\": \"Money out\""), std::string::npos);
    EXPECT_NE(SavedReportText(overTime).find("\"view\": \"Over time\""), std::string::npos);
    EXPECT_NE(SavedReportText(rule).find("\"year\": \"2024\""), std::string::npos);
    EXPECT_NE(SavedReportText(rule).find("\"convert\": true"), std::string::npos);
    // Written only when on, so that reports saved before keep their text.
    EXPECT_EQ(SavedReportText(overTime).find("convert"), std::string::npos);
}

TEST(SavedReport, RefusesWhatItCannotTrustNamingTheField)
{
    struct Case
    {
        std::string text;
        const char* message;
    };
    // Each text has one fault, so the message can be tied to it. A version must be a whole number:
    // "1" and 1.5 both count as missing, while 2 is refused as newer. A date must be a real day in
    // the exact form, so 2024-02-30, trailing letters and slashes all fail. An empty account list
    // is an error, since leaving the entry out is how a report names no accounts.
    const Case cases[] = {
        {"", "The file is not a saved report"},
        {"[1, 2]", "The file is not a saved report: it holds a list where a saved report holds an object of "
                   "settings."},
        {"{\"version\": 1", "The file is not a saved report"},
        {"{}", "\"version\" is missing"},
        {"{\"version\": \"1\"}", "\"version\" is missing"},
        {"{\"version\": 1.5}", "\"version\" is missing"},
        {"{\"version\": 2}", "made by a newer version"},
        {"{\"version\": 1, \"period\": \"Fortnight\"}", "\"period\" names no period"},
        {"{\"version\": 1, \"period\": 3}", "\"period\" is not a text"},
        {"{\"version\": 1, \"period\": \"Today\", \"from\": \"2024-01-01\"}",
         "\"period\" comes with fixed dates"},
        {"{\"version\": 1, \"from\": \"2024-01-01\"}", "\"to\" is not a date"},
        {"{\"version\": 1, \"from\": \"2024-02-30\", \"to\": \"2024-03-01\"}", "\"from\" is not a date"},
        {"{\"version\": 1, \"from\": \"2024-01-01xyz\", \"to\": \"2024-03-01\"}", "\"from\" is not a date"},
        {"{\"version\": 1, \"from\": \"2024-01-01\", \"to\": \"2024/03/01\"}", "\"to\" is not a date"},
        {"{\"version\": 1, \"from\": \"2024-03-02\", \"to\": \"2024-03-01\"}", "\"from\" is after"},
        {"{\"version\": 1, \"accounts\": \"Cheque\"}", "\"accounts\" is not a list"},
        {"{\"version\": 1, \"accounts\": []}", "\"accounts\" names no account"},
        {"{\"version\": 1, \"types\": [1]}", "\"types\" holds something other than a text"},
        {"{\"version\": 1, \"subCategory\": \"Snacks\"}", "\"subCategory\" has no category"},
        {"{\"version\": 1, \"sort\": {\"column\": \"BALANCE\"}}", "\"sort\" names no column"},
        {"{\"version\": 1, \"sort\": {\"column\": \"DATE\", \"descending\": 1}}",
         "\"descending\" is not true"},
        {"{\"version\": 1, \"view\": \"Chart\"}",
         "\"view\" is not \"Transactions\", \"Summary\", \"Over time\" or \"Budget\""},
        {"{\"version\": 1, \"budget\": {\"year\": 2024}}", "\"year\" is not a text"},
        {"{\"version\": 1, \"summary\": []}", "\"summary\" is not an object"},
        {"{\"version\": 1, \"overTime\": \"Payee\"}", "\"overTime\" is not an object"},
        {"{\"version\": 1, \"overTime\": {\"figure\": 2}}", "\"figure\" is not a text"},
        {"{\"version\": 1, \"search\": " + std::string(SavedReport::FileLimit, ' ') + "\"\"}", "too large"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters so that the oversized case does not flood the output.
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            ParseSavedReport(c.text);
            // Reached only when the parser accepted the text, which is the failure here. An
            // exception of another type is not caught below and fails the test too.
            ADD_FAILURE() << "read";
        } catch (const ESavedReportError& error) {
            // Only a part of the message is compared, and the full message is printed when that
            // part is absent.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace quillet
