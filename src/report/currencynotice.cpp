/*
 * Words what a report says about amounts in several currencies: the notice, the footer line that
 * carries it, the note on conversion and the totals per currency. NoticeOf chooses between three
 * cases: converted amounts get the conversion note, fewer than two currency totals get nothing,
 * and otherwise the currencies are listed with their accounts. FootnoteWithNotice then fits that
 * text behind a page's footnote. CurrencyTotalsText works from the same totals but answers only
 * when the result keeps currencies apart.
 */
#include "report/currencynotice.h"

#include "report/daynumber.h"
#include "report/groupfigures.h"
#include "report/reportresult.h"
#include "text/moneytext.h"

#include <QString>

#include <vector>

namespace quillet {

namespace {

constexpr const char* TotalsSeparator = " \u00B7 ";
constexpr const char* UnknownNote = " (no currency row in the file: written as the file's amounts)";

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names, the second is preceded by a comma and the third by "and".
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

CurrencyNotice NoticeOf(const ReportResult& result)
{
    const std::vector<CurrencyTotal>& totals = result.currencyTotals();
    // Converted amounts add up as one: the notice says how they were converted.
    if (result.conversion())
        return {ConversionNote(result), {}};
    if (totals.size() < 2)
        return {};
    const CurrencyBook& book = result.currencies()->book();
    std::vector<std::string> names;
    CurrencyNotice notice;
    for (const CurrencyTotal& total : totals) {
        const BookCurrency& currency = book.currency(total.currency);
        names.push_back(CurrencyName(currency));
        std::vector<std::string> accounts;
        // NoAccount is no index into the book's accounts, so it must be skipped before account()
        // is called.
        for (const std::uint32_t account : total.accounts)
            if (account != CurrencyBook::NoAccount)
                accounts.push_back(book.account(account).name);
        if (!notice.details.empty())
            notice.details += '\n';
        notice.details +=
            CurrencyName(currency) + (currency.known ? "" : UnknownNote) + ": " + Listed(accounts);
    }
    // The same list of names serves both wordings; ownCurrencies() decides whether the sums were
    // kept apart or mixed.
    notice.text = result.ownCurrencies() ? "Totals kept apart for " + Listed(names)
                                         : "Adds amounts in " + Listed(names) + " as one";
    return notice;
}

// A currency row without a name is named for what it lacks, as its groups are.
std::string CurrencyName(const BookCurrency& currency)
{
    return currency.name.empty() ? EmptyCurrencyName() : currency.name;
}

std::string FootnoteWithNotice(std::string footnote, const CurrencyNotice& notice, std::size_t width)
{
    if (notice.text.empty())
        return footnote;
    if (footnote.empty())
        return notice.text;
    // Lengths are measured on QString, in UTF-16 units, so a sign such as € counts as one and a
    // cut cannot split its UTF-8 bytes.
    const QString tail = QString::fromStdString("; " + notice.text);
    const QString head = QString::fromStdString(footnote);
    // Signed, so a tail longer than the width gives a negative room instead of wrapping around.
    // With width 40 and a tail of 22 the room is 18: a footnote of 30 is cut to 15 characters, and
    // the three dots fill the line to 40.
    const qsizetype room = static_cast<qsizetype>(width) - tail.size();
    if (head.size() <= room || room < 4)
        return footnote + tail.toStdString();
    return (head.left(room - 3) + QStringLiteral("...") + tail).toStdString();
}

std::string ConversionNote(const ReportResult& result)
{
    const RowConversion* conversion = result.conversion();
    if (!conversion)
        return {};
    const std::string note = "Amounts converted to " + conversion->rates().base().name;
    const std::optional<std::pair<int, int>>& days = result.rateDays();
    if (!days)
        return note + " at the file's fixed rates";
    // Rates all taken from one day are given as a single date rather than a range.
    if (days->first == days->second)
        return note + " at the file's rates of " + DayNumberText(days->first);
    return note + " at the file's rates of " + DayNumberText(days->first) + " to " +
           DayNumberText(days->second);
}

std::optional<std::string> CurrencyTotalsText(const ReportResult& result, int width,
                                              std::optional<int> decimals)
{
    if (!result.ownCurrencies())
        return std::nullopt;
    std::string text;
    for (const CurrencyTotal& total : result.currencyTotals()) {
        if (!text.empty())
            text += TotalsSeparator;
        // Only the first amount receives the width, as text is still empty then; later ones follow
        // the separator and get 0.
        text +=
            MoneyText(result.currencyFormat(total.currency), total.total, text.empty() ? width : 0, decimals);
    }
    // No rows: the total of nothing, in the file's format.
    return text.empty() ? MoneyText(result.format(), 0, width, decimals) : text;
}

} // namespace quillet
