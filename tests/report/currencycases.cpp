/*
 * Holds the files and the expected results for reports over accounts of one currency or two. The
 * files get the same five transactions and differ in their currency rows and the accounts'
 * currencies, so a change in a result comes from the currencies alone. CurrencyCases sets beside
 * each choice of accounts and own currencies what the table, search, sort, printed page and both
 * CSV forms must show; RunCurrencyReport makes the report for such a choice. The strings are built
 * from one another at start-up, so each must stand below those it uses.
 */
#include "currencycases.h"

namespace quillet::test {

namespace {

// One row of values without a comma after it, so it can stand alone or before a second row. Its id
// 1 is the currency Cash keeps; a second row takes id 2, which Savings keeps.
const std::string DollarRow = "(1, 'US Dollar', '$', '', '.', ',', 100, 'USD')";

// The rows go into the statement as they are: value lists parted by commas, in the order of the
// columns named here, with any apostrophe in a name already doubled.
std::string Currencies(const std::string& rows)
{
    return "INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,"
           " GROUP_SEPARATOR, SCALE, CURRENCY_SYMBOL) VALUES " +
           rows + ";";
}

// The details name both accounts even for a report of Cash alone, because a transfer from Savings
// brings an amount of that account into the sum.
const std::string BothAccounts = "US Dollar: Cash\nEuro: Savings";
// The long form stands only in the details; the notice's text and the CSV headings say just
// "unknown currency".
const std::string Unknown = "unknown currency (no currency row in the file: written as the file's amounts)";
const std::string AddsBoth = "Adds amounts in US Dollar and Euro as one";
const std::string KeepsBoth = "Totals kept apart for US Dollar and Euro";

// Each entry is the amount and the real amount of a row, joined as AmountTexts joins them, in the
// order of the transactions. With both accounts shown a transfer takes nothing from them together,
// so its real amount is 0 while its amount stays: 100, 50 and 20.
const std::vector<std::string> BothAsDollars = {"$1,234.56|-$1,234.56", "$1,310.00|-$1,310.00",
                                                "$100.00|$0.00", "$50.00|$0.00", "$20.00|$0.00"};
// Sorted by the amount as a number: 20 comes before 100, where sorting the text would put
// $1,234.56 first.
const std::vector<std::string> BothAsDollarsByAmount = {"$20.00|$0.00", "$50.00|$0.00", "$100.00|$0.00",
                                                        "$1,234.56|-$1,234.56", "$1,310.00|-$1,310.00"};
// Pages print the real amount, filled with blanks on the left to nine characters: $0.00 gets four.
// The two withdrawals are ten characters long and stand whole.
const std::vector<std::string> BothPrintedAsDollars = {"-$1,234.56", "-$1,310.00", "    $0.00", "    $0.00",
                                                       "    $0.00"};
const std::vector<std::string> FoundInDollars = {"$1,310.00|-$1,310.00"};
// LEVEL is left out here because the CURRENCY column, when there is one, goes between it and these
// titles. Fields with a blank or a comma stand in quotes; COUNT and NET need none.
const std::string SummaryTitles = "\"FROM ACCOUNT\",COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n";
// COUNT takes in the transfers, under the account they come from, though they add nothing: Cash
// has its withdrawal and one transfer, Savings its withdrawal and two. The total is 1,234.56 +
// 1,310.00 = 2,544.56.
const std::string BothSummedAsDollars = "LEVEL," + SummaryTitles +
                                        "\"from account\",Cash,2,$0.00,\"-$1,234.56\",\"-$1,234.56\"\r\n"
                                        "\"from account\",Savings,3,$0.00,\"-$1,310.00\",\"-$1,310.00\"\r\n"
                                        "total,Total,5,$0.00,\"-$2,544.56\",\"-$2,544.56\"\r\n";

// A line of the over-time grid over one month: the month's figure, its Total and its Average.
std::string GridLine(const std::string& label, const std::string& figure)
{
    // The figure is written as given, so the caller puts quotes round one with a comma. Savings
    // and $70.00 make Savings,$70.00,$70.00,$70.00.
    return label + "," + figure + "," + figure + "," + figure + "\r\n";
}

const std::string OverTimeTitles = "Account,2024-01,Total,Average\r\n";
// The three commas fill the line to the four columns of the titles. Euro's heading needs no
// quotes, as its name has no blank.
const std::string DollarsHeading = "\"US Dollar\",,,\r\n";
const std::string BothOverTimeAsDollars = OverTimeTitles + GridLine("Cash", "\"-$1,234.56\"") +
                                          GridLine("Savings", "\"-$1,310.00\"") +
                                          GridLine("Total", "\"-$2,544.56\"");

} // namespace

// Ids 1 and 4 are Cash and Savings. TOTRANSAMOUNT is what the receiving account got: 100 sent from
// Cash arrive as 92 in Savings, 50 from Savings arrive as 54 in Cash, and for the last transfer
// nothing is stored, so a report of Cash can only show the 20 in the currency of Savings, which
// sent them. The dates must stay within the January that RunCurrencyReport asks for.
const std::string CurrencyTransactionsSql = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  TRANSDATE, TOTRANSAMOUNT) VALUES
  (1, 1, -1, 1, 'Withdrawal', 1234.56, 'R', '2024-01-02', NULL),
  (2, 4, -1, 1, 'Withdrawal', 1310, 'R', '2024-01-03', NULL),
  (3, 1, 4, 1, 'Transfer', 100, 'R', '2024-01-04', 92),
  (4, 4, 1, 1, 'Transfer', 50, 'R', '2024-01-05', 54),
  (5, 4, 1, 1, 'Transfer', 20, 'R', '2024-01-06', NULL);
)sql";

// The Euro row is there but no account keeps it: what counts is the currencies of the accounts,
// not the rows of the table. The UPDATE is what moves Savings away from currency 2.
const std::string OneCurrency = Currencies(DollarRow + ", (2, 'Euro', '', '€', ',', '.', 100, 'EUR')") +
                                "UPDATE ACCOUNTLIST_V1 SET CURRENCYID=1;";
const std::string DollarAndEuro = Currencies(DollarRow + ", (2, 'Euro', '', '€', ',', '.', 100, 'EUR')");
// Yen take the id that Euro has in the other files, so Savings keeps them. With SCALE 1 the table
// shows no decimals: 1310 becomes ¥1,310.
const std::string DollarAndYen = Currencies(DollarRow + ", (2, 'Yen', '¥', '', '.', ',', 1, 'JPY')");
// Savings still keeps currency 2, which has no row here, so its amounts are written in the file's
// own format.
const std::string MissingRow = Currencies(DollarRow);
// Two currencies of the same name, which only the id, the prefix and the code tell apart.
const std::string TwoDollars =
    Currencies("(1, 'Dollar', '$', '', '.', ',', 100, 'USD'), (2, 'Dollar', 'A$', '', '.', ',', 100, 'AUD')");
// Here the second row exists and brings its own format, but no name or code to call it by; in
// MissingRow there is no such row at all.
const std::string DollarAndUnnamed = Currencies(DollarRow + ", (2, '', '', '€', ',', '.', 100, '')");

// The table is made on the first call and kept, so the reference stays good for the whole run. A
// call from another file's static initialisation could come before the constants above are made,
// so the first call must wait until that is over.
const std::vector<CurrencyCase>& CurrencyCases()
{
    // Members must follow the order in which CurrencyCase declares them. Colours, totals, notice
    // or details left out are expected to be empty: ReceivedInEurosOn has no notice because all
    // its amounts are in euros. The totals follow from the transactions. Cash alone has -1,234.56
    // - 100 + 54 = -1,280.56 dollars, with 20 euros apart; Savings alone has -1,310 + 92 - 50 - 20
    // = -1,288 euros. With own currencies off the amounts sent are added instead, for Cash
    // -1,234.56 - 100 + 50 + 20 = -1,264.56.
    static const std::vector<CurrencyCase> cases = {
        {.name = "OneCurrencyOff",
         .currencies = OneCurrency,
         .accounts = {"Cash", "Savings"},
         .own = false,
         .amounts = BothAsDollars,
         .search = "1,310.00",
         .found = FoundInDollars,
         .sortedByAmount = BothAsDollarsByAmount,
         .printed = BothPrintedAsDollars,
         .summaryCsv = BothSummedAsDollars,
         .overTimeCsv = BothOverTimeAsDollars},
        {.name = "OneCurrencyOn",
         .currencies = OneCurrency,
         .accounts = {"Cash", "Savings"},
         .own = true,
         .amounts = BothAsDollars,
         .search = "1,310.00",
         .found = FoundInDollars,
         .sortedByAmount = BothAsDollarsByAmount,
         .printed = BothPrintedAsDollars,
         .summaryCsv = BothSummedAsDollars,
         .overTimeCsv = BothOverTimeAsDollars},
        {.name = "TwoOff",
         .currencies = DollarAndEuro,
         .accounts = {"Cash", "Savings"},
         .own = false,
         .amounts = BothAsDollars,
         .notice = AddsBoth,
         .details = BothAccounts,
         .search = "0,00",
         .found = {},
         .sortedByAmount = BothAsDollarsByAmount,
         .printed = BothPrintedAsDollars,
         .summaryCsv = BothSummedAsDollars,
         .overTimeCsv = BothOverTimeAsDollars},
        // Each currency's rows stay together when sorted, dollars first as in the totals.
        {.name = "TwoOn",
         .currencies = DollarAndEuro,
         .accounts = {"Cash", "Savings"},
         .own = true,
         .amounts = {"$1,234.56|-$1,234.56", "1.310,00€|-1.310,00€", "$100.00|$0.00", "50,00€|0,00€",
                     "20,00€|0,00€"},
         .colours = "+|- +|- +|+ +|+ +|+",
         .totals = "-$1,234.56 · -1.310,00€",
         .notice = KeepsBoth,
         .details = BothAccounts,
         .search = "0,00",
         .found = {"1.310,00€|-1.310,00€", "50,00€|0,00€", "20,00€|0,00€"},
         .sortedByAmount = {"$100.00|$0.00", "$1,234.56|-$1,234.56", "20,00€|0,00€", "50,00€|0,00€",
                            "1.310,00€|-1.310,00€"},
         .printed = {"-$1,234.56", "-1.310,00€", "    $0.00", "    0,00€", "    0,00€"},
         .summaryCsv = "LEVEL,CURRENCY," + SummaryTitles +
                       "currency,\"US Dollar\",,2,$0.00,\"-$1,234.56\",\"-$1,234.56\"\r\n"
                       "\"from account\",\"US Dollar\",Cash,2,$0.00,\"-$1,234.56\",\"-$1,234.56\"\r\n"
                       "currency,Euro,,3,\"0,00€\",\"-1.310,00€\",\"-1.310,00€\"\r\n"
                       "\"from account\",Euro,Savings,3,\"0,00€\",\"-1.310,00€\",\"-1.310,00€\"\r\n",
         .overTimeCsv = OverTimeTitles + DollarsHeading + GridLine("Cash", "\"-$1,234.56\"") +
                        GridLine("Total", "\"-$1,234.56\"") + "Euro,,,\r\n" +
                        GridLine("Savings", "\"-1.310,00€\"") + GridLine("Total", "\"-1.310,00€\"")},
        {.name = "ReceivedInDollarsOff",
         .currencies = DollarAndEuro,
         .accounts = {"Cash"},
         .own = false,
         .amounts = {"$1,234.56|-$1,234.56", "$100.00|-$100.00", "$50.00|$50.00", "$20.00|$20.00"},
         .notice = AddsBoth,
         .details = BothAccounts,
         .search = "54",
         .found = {},
         .sortedByAmount = {"$20.00|$20.00", "$50.00|$50.00", "$100.00|-$100.00", "$1,234.56|-$1,234.56"},
         .printed = {"-$1,234.56", " -$100.00", "   $50.00", "   $20.00"},
         .summaryCsv = "LEVEL," + SummaryTitles +
                       "\"from account\",Cash,2,$0.00,\"-$1,334.56\",\"-$1,334.56\"\r\n"
                       "\"from account\",Savings,2,$70.00,$0.00,$70.00\r\n"
                       "total,Total,4,$70.00,\"-$1,334.56\",\"-$1,264.56\"\r\n",
         .overTimeCsv = OverTimeTitles + GridLine("Cash", "\"-$1,334.56\"") + GridLine("Savings", "$70.00") +
                        GridLine("Total", "\"-$1,264.56\"")},
        // The file holds what Cash received of the first transfer; of the second only what was sent.
        {.name = "ReceivedInDollarsOn",
         .currencies = DollarAndEuro,
         .accounts = {"Cash"},
         .own = true,
         .amounts = {"$1,234.56|-$1,234.56", "$100.00|-$100.00", "$54.00|$54.00", "20,00€|20,00€"},
         .colours = "+|- +|- +|+ +|+",
         .totals = "-$1,280.56 · 20,00€",
         .notice = KeepsBoth,
         .details = BothAccounts,
         .search = "54",
         .found = {"$54.00|$54.00"},
         .sortedByAmount = {"$54.00|$54.00", "$100.00|-$100.00", "$1,234.56|-$1,234.56", "20,00€|20,00€"},
         .printed = {"-$1,234.56", " -$100.00", "   $54.00", "   20,00€"},
         .summaryCsv = "LEVEL,CURRENCY," + SummaryTitles +
                       "currency,\"US Dollar\",,3,$54.00,\"-$1,334.56\",\"-$1,280.56\"\r\n"
                       "\"from account\",\"US Dollar\",Cash,2,$0.00,\"-$1,334.56\",\"-$1,334.56\"\r\n"
                       "\"from account\",\"US Dollar\",Savings,1,$54.00,$0.00,$54.00\r\n"
                       "currency,Euro,,1,\"20,00€\",\"0,00€\",\"20,00€\"\r\n"
                       "\"from account\",Euro,Savings,1,\"20,00€\",\"0,00€\",\"20,00€\"\r\n",
         .overTimeCsv = OverTimeTitles + DollarsHeading + GridLine("Cash", "\"-$1,334.56\"") +
                        GridLine("Savings", "$54.00") + GridLine("Total", "\"-$1,280.56\"") + "Euro,,,\r\n" +
                        GridLine("Savings", "\"20,00€\"") + GridLine("Total", "\"20,00€\"")},
        {.name = "ReceivedInEurosOff",
         .currencies = DollarAndEuro,
         .accounts = {"Savings"},
         .own = false,
         .amounts = {"$1,310.00|-$1,310.00", "$100.00|$100.00", "$50.00|-$50.00", "$20.00|-$20.00"},
         .notice = AddsBoth,
         .details = BothAccounts,
         .search = "92",
         .found = {},
         .sortedByAmount = {"$20.00|-$20.00", "$50.00|-$50.00", "$100.00|$100.00", "$1,310.00|-$1,310.00"},
         .printed = {"-$1,310.00", "  $100.00", "  -$50.00", "  -$20.00"},
         .summaryCsv = "LEVEL," + SummaryTitles +
                       "\"from account\",Savings,3,$0.00,\"-$1,380.00\",\"-$1,380.00\"\r\n"
                       "\"from account\",Cash,1,$100.00,$0.00,$100.00\r\n"
                       "total,Total,4,$100.00,\"-$1,380.00\",\"-$1,280.00\"\r\n",
         .overTimeCsv = OverTimeTitles + GridLine("Cash", "$100.00") + GridLine("Savings", "\"-$1,380.00\"") +
                        GridLine("Total", "\"-$1,280.00\"")},
        {.name = "ReceivedInEurosOn",
         .currencies = DollarAndEuro,
         .accounts = {"Savings"},
         .own = true,
         .amounts = {"1.310,00€|-1.310,00€", "92,00€|92,00€", "50,00€|-50,00€", "20,00€|-20,00€"},
         .colours = "+|- +|+ +|- +|-",
         .totals = "-1.288,00€",
         .search = "92",
         .found = {"92,00€|92,00€"},
         .sortedByAmount = {"20,00€|-20,00€", "50,00€|-50,00€", "92,00€|92,00€", "1.310,00€|-1.310,00€"},
         .printed = {"-1.310,00€", "   92,00€", "  -50,00€", "  -20,00€"},
         .summaryCsv = "LEVEL," + SummaryTitles +
                       "\"from account\",Savings,3,\"0,00€\",\"-1.380,00€\",\"-1.380,00€\"\r\n"
                       "\"from account\",Cash,1,\"92,00€\",\"0,00€\",\"92,00€\"\r\n"
                       "total,Total,4,\"92,00€\",\"-1.380,00€\",\"-1.288,00€\"\r\n",
         .overTimeCsv = OverTimeTitles + GridLine("Cash", "\"92,00€\"") +
                        GridLine("Savings", "\"-1.380,00€\"") + GridLine("Total", "\"-1.288,00€\"")},
        // Pages write every amount with two decimals, as they write the totals.
        {.name = "DigitsOfTheCurrency",
         .currencies = DollarAndYen,
         .accounts = {"Savings"},
         .own = true,
         .amounts = {"¥1,310|-¥1,310", "¥92|¥92", "¥50|-¥50", "¥20|-¥20"},
         .colours = "+|- +|+ +|- +|-",
         .totals = "-¥1,288",
         .search = "1,310",
         .found = {"¥1,310|-¥1,310"},
         .sortedByAmount = {"¥20|-¥20", "¥50|-¥50", "¥92|¥92", "¥1,310|-¥1,310"},
         .printed = {"-¥1,310.00", "   ¥92.00", "  -¥50.00", "  -¥20.00"},
         .summaryCsv = "LEVEL," + SummaryTitles +
                       "\"from account\",Savings,3,¥0,\"-¥1,380\",\"-¥1,380\"\r\n"
                       "\"from account\",Cash,1,¥92,¥0,¥92\r\n"
                       "total,Total,4,¥92,\"-¥1,380\",\"-¥1,288\"\r\n",
         .overTimeCsv = OverTimeTitles + GridLine("Cash", "¥92") + GridLine("Savings", "\"-¥1,380\"") +
                        GridLine("Total", "\"-¥1,288\"")},
        {.name = "MissingRowOff",
         .currencies = MissingRow,
         .accounts = {"Cash", "Savings"},
         .own = false,
         .amounts = BothAsDollars,
         .notice = "Adds amounts in US Dollar and unknown currency as one",
         .details = "US Dollar: Cash\n" + Unknown + ": Savings",
         .search = "1,310.00",
         .found = FoundInDollars,
         .sortedByAmount = BothAsDollarsByAmount,
         .printed = BothPrintedAsDollars,
         .summaryCsv = BothSummedAsDollars,
         .overTimeCsv = BothOverTimeAsDollars},
        // Savings' amounts are written as the file's, yet kept apart from Cash's.
        {.name = "MissingRowOn",
         .currencies = MissingRow,
         .accounts = {"Cash", "Savings"},
         .own = true,
         .amounts = BothAsDollars,
         .colours = "+|- +|- +|+ +|+ +|+",
         .totals = "-$1,234.56 · -$1,310.00",
         .notice = "Totals kept apart for US Dollar and unknown currency",
         .details = "US Dollar: Cash\n" + Unknown + ": Savings",
         .search = "1,310.00",
         .found = FoundInDollars,
         .sortedByAmount = {"$100.00|$0.00", "$1,234.56|-$1,234.56", "$20.00|$0.00", "$50.00|$0.00",
                            "$1,310.00|-$1,310.00"},
         .printed = BothPrintedAsDollars,
         .summaryCsv =
             "LEVEL,CURRENCY," + SummaryTitles +
             "currency,\"US Dollar\",,2,$0.00,\"-$1,234.56\",\"-$1,234.56\"\r\n"
             "\"from account\",\"US Dollar\",Cash,2,$0.00,\"-$1,234.56\",\"-$1,234.56\"\r\n"
             "currency,\"unknown currency\",,3,$0.00,\"-$1,310.00\",\"-$1,310.00\"\r\n"
             "\"from account\",\"unknown currency\",Savings,3,$0.00,\"-$1,310.00\",\"-$1,310.00\"\r\n",
         .overTimeCsv = OverTimeTitles + DollarsHeading + GridLine("Cash", "\"-$1,234.56\"") +
                        GridLine("Total", "\"-$1,234.56\"") + "\"unknown currency\",,,\r\n" +
                        GridLine("Savings", "\"-$1,310.00\"") + GridLine("Total", "\"-$1,310.00\"")},
    };
    return cases;
}

// GoogleTest makes this a part of the test's name, so the cases' names must differ and hold only
// letters, digits and underscores.
std::string CurrencyCaseName(const ::testing::TestParamInfo<CurrencyCase>& info)
{
    return info.param.name;
}

ReportData& CurrencyReportTest::RunCurrencyReport(const std::string& currencies,
                                                  const std::vector<std::string>& accounts, bool own)
{
    ReportData& report = MakeReport(currencies + CurrencyTransactionsSql);
    Select(accounts);
    // ASSERT_EQ would not compile here, as it returns without a value and this function returns a
    // reference. After a failed run the lines below are therefore still carried out.
    EXPECT_EQ(Run(2024, 1, 1, 2024, 1, 31), ReportData::RunOutcome::Filled);
    // Set after the run, so each case also shows that a filled report is remade in the chosen form
    // without being run again.
    report.setOwnCurrencies(own);
    return report;
}

} // namespace quillet::test
