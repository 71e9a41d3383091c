/*
 * Checks how a RowView turns a shared RowSet and a list of row numbers into the rows shown,
 * narrowed by the search words and sorted by one column. Most tests start from the fixture's six
 * rows, change the view through setRows, setSearch and setOrder, and compare the NOTES of the rows
 * in shown() with an expected string. The larger tests build rows of their own, to try folding
 * ahead through prepareSearch and to hold the search against the cell texts of a ReportTable. What
 * is found and how it sorts depends on the default QLocale and on the money format, so the fixture
 * sets both before it fills the view.
 */
#include "report/reportcolumns.h"
#include "report/reporttable.h"
#include "report/rowcopy.h"
#include "report/rowsearch.h"
#include "report/rowview.h"
#include "report/textfold.h"
#include "support/moneyformatguard.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quillet::test {
namespace {

// TRANSDATE, TRANSAMOUNT, REALAMOUNT, FROMACCOUNT, TOACCOUNT, PAYEENAME, TRANSCODE, CATEGNAME, SUBCATEGNAME,
// NOTES
using Row = std::array<const char*, 10>;

std::shared_ptr<const RowSet> MakeRows(const std::vector<Row>& data)
{
    auto rows = std::make_shared<RowSet>(
        std::vector<std::string>{"TRANSDATE", "TRANSAMOUNT", "TRANSCODE", "FROMACCOUNT", "TOACCOUNT",
                                 "PAYEENAME", "CATEGNAME", "SUBCATEGNAME", "NOTES", "REALAMOUNT"});
    // The result's own column order differs from the table's.
    for (const Row& row : data) {
        // The numbers are places in Row, listed in the order of the column names above: the third
        // cell added is TRANSCODE from place 6, and REALAMOUNT from place 2 comes last. addCell
        // takes no column, so this list and the names must change together.
        for (const int column : {0, 1, 6, 3, 4, 5, 7, 8, 9, 2})
            rows->addCell(row[column]);
        rows->endRow();
    }
    return rows;
}

// Rows named by their NOTES, in the order shown.
std::string Notes(const RowView& view)
{
    std::string notes;
    for (const std::uint32_t row : view.shown()->order) {
        if (!notes.empty())
            notes += ' ';
        // Column 8 is NOTES in the order MakeRows gives the result, not its place 9 in Row.
        notes += view.shown()->rows->text(row, 8);
    }
    return notes;
}

// The list for a result without a filter: each row number once, in the result's order.
std::vector<std::uint32_t> AllRows(const RowSet& rows)
{
    std::vector<std::uint32_t> all(rows.rowCount());
    for (std::uint32_t row = 0; row < all.size(); ++row)
        all[row] = row;
    return all;
}

// The six rows are chosen for their ties and near matches: n1 and n3 share a date, n3 and n5 share
// the amount 9 with opposite signs, and n6 writes its category "food" where n1 and n3 have "Food".
// Changing one cell can change the expected strings of many tests.
class RowViewTest : public ::testing::Test
{
protected:
    RowViewTest()
    {
        // Folding and collation follow the default locale, so it is set before the view gets its
        // rows.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        rows = MakeRows({
            {"2024-01-05", "12.5", "-12.5", "Cash", "", "Café Noir", "Withdrawal", "Food", "Coffee", "n1"},
            {"2023-12-31", "100", "100", "Bank", "", "employer", "Deposit", "Salary", "", "n2"},
            {"2024-01-05", "9", "-9", "Cash", "", "Éclair Shop", "Withdrawal", "Food", "Cakes", "n3"},
            {"2024-02-01", "1234.5", "-1234.5", "Bank", "Cash", "", "Transfer", "", "", "n4"},
            {"2024-01-10", "9", "9", "Bank", "", "apple store", "Deposit", "Refund", "CAFE", "n5"},
            {"2024-01-02", "2", "-2", "Cash", "", "Zebra Bar", "Withdrawal", "food", "Coffee", "n6"},
        });
        view.setRows(rows, AllRows(*rows));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    ~RowViewTest() override { QLocale::setDefault(QLocale::c()); }

    // Declared first, so it is built before the rows and the view and destroyed after them.
    MoneyFormatGuard format{DollarFormat()};
    std::shared_ptr<const RowSet> rows;
    RowView view;
};

TEST(TextFold, IgnoresLetterCaseAndAccents)
{
    // Only accents that are marks on a letter go, as in é, ï and ç. The letters æ and ø have no
    // plain letter beneath a mark, so "Ærøskøbing" changes in its case alone.
    const std::pair<const char*, const char*> cases[] = {
        {"Café", "cafe"},
        {"CAFÉ", "cafe"},
        {"Ærøskøbing", "ærøskøbing"},
        {"naïve", "naive"},
        {"MIXED ascii 123", "mixed ascii 123"},
        {"Ça", "ca"},
        {"", ""},
    };
    for (const auto& [text, folded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FoldText(text), folded);
    }
}

// Where the locale has its own letter case for the dotted and dotless i, the
// fold follows it, accents still left out; elsewhere I is i.
TEST(TextFold, FoldsLetterCaseByTheLocalesRules)
{
    const struct
    {
        QLocale locale;
        const char* text;
        const char* folded;
    } cases[] = {
        {QLocale(QLocale::Turkish, QLocale::Turkey), "ISPARTA", "ısparta"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "ısparta", "ısparta"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "İZMİR", "izmir"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "Çİğ KÖFTE", "cig kofte"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "izmir", "izmir"},
        {QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan), "BAKI", "bakı"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "ISPARTA", "isparta"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "İZMİR", "izmir"},
    };
    // A default-built QLocale takes the default in force now, so it must be made before the loop
    // changes that. A failed EXPECT_EQ does not leave the test, so the line after the loop still
    // puts it back.
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.text);
        QLocale::setDefault(c.locale);
        EXPECT_EQ(FoldText(c.text), c.folded);
    }
    QLocale::setDefault(before);
}

TEST_F(RowViewTest, SearchKeepsRowsWhereEveryWordOccursInSomeColumn)
{
    // The words of one search may lie in different columns: "food coffee" keeps n1 and n6, while
    // n3 has Food but Cakes. "coffee bank" keeps none, because both coffee rows are paid from
    // Cash. Amounts match as they are displayed, so n4 is found by "$1,234.50" though its cell
    // holds 1234.5.
    const std::pair<const char*, const char*> cases[] = {
        {"", "n1 n2 n3 n4 n5 n6"}, {"   ", "n1 n2 n3 n4 n5 n6"},
        {"cafe", "n1 n5"},         {"CAFÉ", "n1 n5"},
        {"eclair", "n3"},          {"food coffee", "n1 n6"},
        {"coffee  cash", "n1 n6"}, {"coffee bank", ""},
        {"$1,234.50", "n4"},       {"-$12.50", "n1"},
        {"2024-01-05", "n1 n3"},   {"withdrawal food", "n1 n3 n6"},
        {"noir shop", ""},         {"n", "n1 n2 n3 n4 n5 n6"},
    };
    for (const auto& [text, notes] : cases) {
        SCOPED_TRACE(text);
        view.setSearch(text);
        // The text comes back as typed, with its capitals, accents and extra blanks, although the
        // search itself works on folded words.
        EXPECT_EQ(view.searchText(), text);
        EXPECT_EQ(Notes(view), notes);
    }
}

TEST_F(RowViewTest, WordsDoNotRunAcrossColumns)
{
    // "Cash" is followed by the empty TO ACCOUNT and then "Café": no word spans them.
    view.setSearch("cashcafe");
    EXPECT_EQ(Notes(view), "");
    // With a blank between them these are two words, and n3 has one in its payee and the other in
    // its type.
    view.setSearch("shop withdrawal");
    EXPECT_EQ(Notes(view), "n3");
}

// Rows enough to be folded in parts on several threads, told apart by their notes.
constexpr int LargeCount = 100'003;

// The caller owns the notes, since the tests search for them again after the rows are built.
std::shared_ptr<const RowSet> LargeResult(std::vector<std::string>& notes)
{
    // Sized before the loop so that the strings never move. The rows in data hold c_str() pointers
    // into them, which must stay valid until MakeRows has read them.
    notes.resize(LargeCount);
    std::vector<Row> data;
    data.reserve(LargeCount);
    for (int i = 0; i < LargeCount; ++i) {
        // The closing mark makes each note unique as a search text: "row1" would also occur in
        // "row10!", but "row1!" does not.
        notes[i] = "row" + std::to_string(i) + "!";
        data.push_back(
            {"2024-01-05", "1", "-1", "Cash", "", "Shop", "Withdrawal", "Food", "", notes[i].c_str()});
    }
    return MakeRows(data);
}

// The rows are folded at the first search or ahead of it; each row must still be found as itself.
TEST_F(RowViewTest, SearchFindsEveryRowOfALargeResult)
{
    std::vector<std::string> notes;
    const std::shared_ptr<const RowSet> large = LargeResult(notes);
    // The first pass leaves the folding to setSearch, the second asks for it ahead with
    // prepareSearch. Both must find the same rows.
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared);
        RowView search;
        search.setRows(large, AllRows(*large));
        if (prepared)
            search.prepareSearch();
        // Both ends, and rows near a third, a half and two thirds of the result, where joining
        // separately folded parts could lose a row or shift its number.
        for (const int row : {0, 1, 33'333, 33'334, 50'001, 66'667, 99'999, LargeCount - 1}) {
            SCOPED_TRACE(row);
            search.setSearch(notes[row]);
            EXPECT_EQ(Notes(search), notes[row]);
        }
        // These words are in every row, so a part left out of the folding would show as a smaller
        // count.
        search.setSearch("shop withdrawal -$1.00");
        EXPECT_EQ(search.shown()->order.size(), static_cast<std::size_t>(LargeCount));
    }
}

// What the user sees decides: a row passes when each word is in the folded text
// of some cell the table shows for it. The rows mix pooled texts with texts kept
// in the row (a column of ever new notes, one-letter cells), NULLs, accents and
// a currency symbol with letters.
TEST_F(RowViewTest, SearchFindsWhatTheTableShows)
{
    // A symbol with letters makes "chf" and "f" match in amounts, and the group mark gives "2'"
    // and "'0" something to find, as in 12'003.
    TMoneyFormat francs = DollarFormat();
    francs.CurrencySymbol = "CHF ";
    francs.GroupMark = "'";
    // Stands in for the fixture's dollar format during this test only, being destroyed before the
    // fixture's own guard.
    MoneyFormatGuard guard(francs);
    const std::vector<std::string> columnNames{"TRANSDATE", "TRANSAMOUNT", "TRANSCODE", "FROMACCOUNT",
                                               "TOACCOUNT", "PAYEENAME",   "CATEGNAME", "SUBCATEGNAME",
                                               "NOTES",     "REALAMOUNT"};
    auto mixed = std::make_shared<RowSet>(columnNames);
    // The last rows are read as a part of its own, with pools of its own; the first part
    // is long enough for its notes to stop pooling.
    RowSet secondPart(columnNames);
    const char* payees[] = {"Café Flore", "CAFE NOIR", "Bäckerei", "x", "Shop 12"};
    for (int i = 0; i < 6000; ++i) {
        // Rows 0 to 4499 go into the first part and the remaining 1500 into the second.
        RowSet& part = i < 4500 ? *mixed : secondPart;
        // The whole part runs from 3 to 96 * 125 + 3 = 12003, so some amounts need the group mark
        // and others do not. The last digit of i is the decimal.
        const std::string amount = std::to_string(i % 97 * 125 + 3) + "." + std::to_string(i % 10);
        part.addCell("2024-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10));
        part.addCell(amount);
        part.addCell(i % 3 == 0 ? "Deposit" : "Withdrawal");
        part.addCell(i % 2 == 0 ? "Épargne" : "Cash");
        // Every fifth row has a NULL here, while the category below is an empty text in every
        // seventh, so both kinds of blank cell are searched.
        if (i % 5 == 0)
            part.addNull();
        else
            part.addCell("Savings");
        part.addCell(payees[i % 5]);
        part.addCell(i % 7 == 0 ? "" : "Food");
        part.addCell(i % 4 == 0 ? "y" : "Groceries");
        // 7919 shares no factor with 100000, so the remainders do not repeat within 6000 rows and
        // each note is new. The largest product, 5999 * 7919, fits an int.
        part.addCell("note " + std::to_string(i * 7919 % 100000));
        part.addCell((i % 3 == 0 ? "" : "-") + amount);
        part.endRow();
    }
    mixed->append(secondPart);
    const ReportTable table(std::make_shared<const ReportResult>(
        std::make_shared<ShownRows>(ShownRows{mixed, AllRows(*mixed)}), 0, 0));
    // Works out the expected rows the slow way, folding each displayed cell anew for each word. It
    // takes its words from RowSearch and folds with FoldText, so the comparison tests the matching
    // and not how a text is split or folded.
    const auto seen = [&](const std::string& text) {
        const RowSearch search(text);
        std::vector<std::uint32_t> rows;
        // Row 0 of the table is its title row.
        for (int row = 1; row < table.rowCount(); ++row) {
            // One cell with the word is enough, and the next word may be found in another column.
            const bool all = std::all_of(search.words().begin(), search.words().end(), [&](const auto& word) {
                for (int column = 0; column < ReportColumns::Count; ++column)
                    if (FoldText(table.cellText(row, column)).find(word) != std::string::npos)
                        return true;
                return false;
            });
            if (all)
                rows.push_back(static_cast<std::uint32_t>(row - 1));
        }
        return rows;
    };

    RowView search;
    search.setRows(mixed, AllRows(*mixed));
    for (const char* text :
         {"chf", "f", "cafe", "CAFÉ flore", "backerei", "12", "-1", "2'", "'0", ".5", "x", "y", "note 79",
          "note 791 cafe", "epargne 2024-03", "savings deposit", "food", "zzz", "3 x"}) {
        SCOPED_TRACE(text);
        search.setSearch(text);
        EXPECT_EQ(search.shown()->order, seen(text));
    }
}

// A new result, or the view going, drops what was prepared for the old one.
TEST_F(RowViewTest, SearchPreparedForEarlierRowsIsDropped)
{
    std::vector<std::string> notes;
    const std::shared_ptr<const RowSet> large = LargeResult(notes);
    auto going = std::make_unique<RowView>();
    // This view is destroyed directly after prepareSearch, with no search in between to wait for
    // the folding.
    going->setRows(large, AllRows(*large));
    going->prepareSearch();
    going.reset();

    view.setRows(large, AllRows(*large));
    view.prepareSearch();
    // The six rows replace the 100,003 before a search has used what was prepared. An answer from
    // the old folding would give row numbers that do not belong to these rows.
    view.setRows(rows, AllRows(*rows));
    view.prepareSearch();
    view.setSearch("cafe");
    EXPECT_EQ(Notes(view), "n1 n5");
}

TEST_F(RowViewTest, TypingOnAndDeletingGiveTheSameRowsAsAFreshSearch)
{
    // The steps narrow, widen and jump. "cafe n" keeps n1 and n5, "cafe n5" only n5, and deleting
    // the 5 must bring n1 back. The blank ending "cafe " adds no word.
    const char* keystrokes[] = {"c",       "ca",     "caf", "cafe", "cafe ", "cafe n",
                                "cafe n5", "cafe n", "caf", "",     "foo",   "food c"};
    for (const char* text : keystrokes) {
        SCOPED_TRACE(text);
        view.setSearch(text);
        RowView fresh;
        // The search is set before the rows here and after them in the typed view, so both orders
        // of the calls must agree.
        fresh.setSearch(text);
        fresh.setRows(rows, AllRows(*rows));
        EXPECT_EQ(Notes(view), Notes(fresh));
    }
}

TEST_F(RowViewTest, SearchCombinesWithTheFilteredRows)
{
    view.setSearch("food");
    // These numbers stand for n1, n2, n4 and n6, of which n1 and n6 have the category. The search
    // set earlier applies to the new list without being set again.
    view.setRows(rows, {0, 1, 3, 5});
    EXPECT_EQ(Notes(view), "n1 n6");
    view.setRows(rows, {1, 2, 4});
    EXPECT_EQ(Notes(view), "n3");
    // Clearing the search brings back the rows of the last filter, not all six.
    view.setSearch("");
    EXPECT_EQ(Notes(view), "n2 n3 n5");
}

TEST_F(RowViewTest, SortsEachColumnByItsKindAndKeepsEqualRowsInOrder)
{
    struct Case
    {
        // Counted in the table's columns, not the result's: 2 is REAL AMOUNT, which the result
        // holds last.
        int column;
        const char* ascending;
        const char* descending;
    };
    const Case cases[] = {
        // Dates by date; the two rows of 2024-01-05 keep their order both ways.
        {0, "n2 n6 n1 n3 n5 n4", "n4 n5 n1 n3 n6 n2"},
        // Amounts by value, not by text: 9 < 12.5 < 100 < 1234.5.
        {1, "n6 n3 n5 n1 n2 n4", "n4 n2 n1 n3 n5 n6"},
        {2, "n4 n1 n3 n6 n5 n2", "n2 n5 n6 n3 n1 n4"},
        // Texts by the locale's collation: a capital or accented letter sorts beside the plain one.
        {5, "n4 n5 n1 n3 n2 n6", "n6 n2 n3 n1 n5 n4"},
        {7, "n4 n6 n1 n3 n5 n2", "n2 n5 n1 n3 n6 n4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        view.setOrder(RowOrder{}.clicked(c.column));
        EXPECT_EQ(Notes(view), c.ascending);
        // A second click on the same column turns the order round, where the first, on an empty
        // order, gave ascending.
        view.setOrder(view.order().clicked(c.column));
        EXPECT_TRUE(view.order().descending);
        EXPECT_EQ(Notes(view), c.descending);
    }
}

TEST_F(RowViewTest, OrderHoldsThroughSearchAndFilterAndGoesWithANewResult)
{
    // Column 1 is AMOUNT, largest first: among the withdrawals 12.5, 9 and 2 give n1 n3 n6.
    view.setOrder({1, true});
    view.setSearch("withdrawal");
    EXPECT_EQ(Notes(view), "n1 n3 n6");
    // The same RowSet with another list counts as a filter, so search and order stay. n4 is in
    // this list but is a transfer, so it appears only once the search is cleared.
    view.setRows(rows, {0, 2, 3, 5});
    EXPECT_EQ(Notes(view), "n1 n3 n6");
    view.setSearch("");
    EXPECT_EQ(Notes(view), "n4 n1 n3 n6");
    EXPECT_EQ(view.order(), (RowOrder{1, true}));

    const auto next = MakeRows({{"2024-03-01", "1", "1", "Cash", "", "", "Deposit", "", "", "m1"},
                                {"2024-03-02", "5", "5", "Cash", "", "", "Deposit", "", "", "m2"}});
    // Another RowSet is a new result and drops the order. With the old one, largest amount first,
    // m2 would come before m1.
    view.setRows(next, AllRows(*next));
    EXPECT_TRUE(view.order().isNone());
    EXPECT_EQ(Notes(view), "m1 m2");
}

TEST_F(RowViewTest, ShownRowsStayAsTheyWereWhenTheViewChanges)
{
    // Whoever holds this pointer keeps a fixed list: a change gives the view another ShownRows and
    // leaves this one with its six rows.
    const std::shared_ptr<const ShownRows> before = view.shown();
    view.setSearch("cafe");
    view.setOrder({0, false});
    EXPECT_EQ(before->order.size(), 6u);
    EXPECT_EQ(view.shown()->order.size(), 2u);
}

TEST_F(RowViewTest, CopiesRowsAsTabSeparatedTextWithTheHeader)
{
    // One cell for each character that forces quoting: a quote mark, which is also doubled, a tab
    // and a line break.
    const auto odd =
        MakeRows({{"2024-01-01", "1", "1", "Cash", "", "say \"hi\"", "Deposit", "", "", "two\tparts"},
                  {"2024-01-02", "2", "-2", "Cash", "", "Shop", "Withdrawal", "", "", "line\nbreak"}});
    view.setRows(odd, AllRows(*odd));
    const ReportTable table(std::make_shared<const ReportResult>(view.shown(), 0, 0));
    const std::string header =
        "DATE\tAMOUNT\tREAL AMOUNT\tFROM ACCOUNT\tTO ACCOUNT\tPAYEE\tCODE\tCATEGORY\tSUBCATEGORY\tNOTES\n";
    const std::string first =
        "2024-01-01\t$1.00\t$1.00\tCash\t\t\"say \"\"hi\"\"\"\tDeposit\t\t\t\"two\tparts\"\n";
    const std::string second = "2024-01-02\t$2.00\t-$2.00\tCash\t\tShop\tWithdrawal\t\t\t\"line\nbreak\"\n";
    // An empty selection copies every row. Otherwise the numbers are table rows, where 1 is the
    // first below the title, and they are copied in the order given, so {2, 1} puts the second row
    // first.
    EXPECT_EQ(TabSeparatedRows(table, {}), header + first + second);
    EXPECT_EQ(TabSeparatedRows(table, {2}), header + second);
    EXPECT_EQ(TabSeparatedRows(table, {2, 1}), header + second + first);
}

} // namespace
} // namespace quillet::test
