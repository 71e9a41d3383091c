#pragma once

#include "reporttesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::test {

// Transactions of Cash (1) and Savings (4) in January 2024: a withdrawal from
// each, transfers both ways, one without the amount its target received.
extern const std::string CurrencyTransactionsSql;

// The currency rows of the files the cases read, with AccountsSql's accounts:
// one currency; dollars for Cash and euros for Savings; dollars and yen; no row
// for Savings' currency.
extern const std::string OneCurrency;
extern const std::string DollarAndEuro;
extern const std::string DollarAndYen;
extern const std::string MissingRow;
// A euro row that has no name.
extern const std::string DollarAndUnnamed;
// Two currencies of one name.
extern const std::string TwoDollars;

// A file of currencies × the setting "Show each account in its own currency",
// with what each view shows. Rows are written "AMOUNT|REAL AMOUNT" as the table shows them.
struct CurrencyCase
{
    const char* name = "";
    std::string currencies = {};
    std::vector<std::string> accounts = {};
    bool own = false;
    std::vector<std::string> amounts = {};
    // "+|-" per row: the sign each amount cell is coloured by when it is written
    // in its own currency (+ green, - red); empty when the colours are read from the texts.
    std::string colours = {};
    // The total bar's text in each currency; empty when the result has one total.
    std::string totals = {};
    std::string notice = {};
    std::string details = {};
    // A search typed as the amounts are shown, and the rows it finds.
    std::string search = {};
    std::vector<std::string> found = {};
    // The rows sorted by AMOUNT, ascending.
    std::vector<std::string> sortedByAmount = {};
    // The REAL AMOUNT of each row on the printed pages.
    std::vector<std::string> printed = {};
    // The summary's CSV grouped by FROM ACCOUNT.
    std::string summaryCsv = {};
    // The over-time grid's CSV by account and month.
    std::string overTimeCsv = {};
};

const std::vector<CurrencyCase>& CurrencyCases();
// The case's name, for the name of its test.
std::string CurrencyCaseName(const ::testing::TestParamInfo<CurrencyCase>& info);

class CurrencyReportTest : public ReportDataTest
{
protected:
    // A report of the accounts over January 2024 on a file of the currencies
    // and CurrencyTransactionsSql, with the setting chosen after the run.
    ReportData& RunCurrencyReport(const std::string& currencies, const std::vector<std::string>& accounts,
                                  bool own);
};

// A test over every case of CurrencyCases().
class CurrencyCaseTest : public CurrencyReportTest, public ::testing::WithParamInterface<CurrencyCase>
{
protected:
    ReportData& RunCase()
    {
        return RunCurrencyReport(GetParam().currencies, GetParam().accounts, GetParam().own);
    }
};

} // namespace quillet::test
