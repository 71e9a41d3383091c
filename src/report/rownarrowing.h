#pragma once

#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillet {

class RealAmounts;
class ReportColumns;
class RowCurrencies;
class RowSet;

// The rows behind one figure of a summary or a grid, kept on top of the filter
// and the search: cells equal to given texts, a DATE between two stored dates
// and the sign of the REALAMOUNT, as the figure counted them.
struct RowNarrowing
{
    enum class Sign { Any, In, Out };

    // What the status bar calls it, such as "Food / Groceries, March 2024".
    std::string label;
    // A report column and the text its cell must hold, as stored.
    std::vector<std::pair<int, std::string>> equalCells;
    // A report column whose cell must hold the path of nested names or one
    // below it (AtOrBelow), the names joined by pathDelimiter.
    std::vector<std::pair<int, std::string>> cellsAtOrBelow;
    std::string pathDelimiter;
    // Both included, yyyy-mm-dd; empty for no bound.
    std::string fromDate;
    std::string toDate;
    // In: amounts above zero; Out: the others, as the summary splits them.
    Sign sign = Sign::Any;
    // The currency a row's amounts are shown in, when each is shown in its own.
    std::optional<std::uint32_t> currency;
    // A tag the row's TAGS hold; empty for the rows without a tag.
    std::optional<std::string> tag;
    // The rows that move money into one account (its deposits and the transfers
    // it receives), out of it (its withdrawals and the transfers it sends) or either way.
    struct AccountFlow
    {
        enum class Side { In, Out, Both };
        std::string account;
        Side side = Side::Both;
        bool operator==(const AccountFlow&) const = default;
    };
    std::optional<AccountFlow> flow;

    // ownCurrencies: how the rows are shown when each amount is in its own currency; null otherwise.
    bool matches(const RowSet& rows, const ReportColumns& columns, const RealAmounts& amounts,
                 const RowCurrencies* ownCurrencies, std::uint32_t row) const;

    bool operator==(const RowNarrowing&) const = default;
};

// The rows dated up to the end of the day, named "name, up to <day>": those
// that move money into or out of the account, or every row without one.
RowNarrowing RowsUpToDay(const std::string& name, DateValue day, const std::optional<std::string>& account);

// Whether an amount counts as money in or out under the sign.
bool SignHolds(RowNarrowing::Sign sign, Money amount);

} // namespace quillet
