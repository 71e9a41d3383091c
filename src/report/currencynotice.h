#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quillet {

class ReportResult;
struct BookCurrency;

// What a report over accounts of several currencies says about them: a line for
// the total bar, the summary and the pages, and the accounts of each currency.
// Both empty when the rows hold one currency; with the amounts converted, the
// text says how (ConversionNote).
struct CurrencyNotice
{
    std::string text;
    std::string details;
};

CurrencyNotice NoticeOf(const ReportResult& result);

// A currency as notices and exports name it: its name, or "(no currency)".
std::string CurrencyName(const BookCurrency& currency);

// A page footer's line with the notice after it; one line of at most width
// characters, so that it cannot change the number of pages. The notice is kept
// whole: the footnote before it is cut short with "..." when both do not fit.
std::string FootnoteWithNotice(std::string footnote, const CurrencyNotice& notice, std::size_t width);

// What the page footers and the workbook say of converted amounts: "Amounts
// converted to Euro at the file's rates of 2024-01-10 to 2024-02-01", or "at
// the file's fixed rates" where no day's rate was taken; empty without conversion.
std::string ConversionNote(const ReportResult& result);

// The result's total in each currency, "$1,234.56 · 310,00€", each written in its
// own format, when every amount is shown in its own currency; nothing otherwise.
std::optional<std::string> CurrencyTotalsText(const ReportResult& result, int width = 0,
                                              std::optional<int> decimals = std::nullopt);

} // namespace quillet
