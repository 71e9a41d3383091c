#pragma once

#include "output/printtemplate.h"
#include "text/money.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace quillet {

class ReportResult;
struct ShownRows;

// A row's REAL AMOUNT as shown in its own currency.
struct OwnCurrencyAmount
{
    Money amount;
    const TMoneyFormat& format;
};

// The rows a printed report lists, in print order.
class PrintRows
{
public:
    virtual ~PrintRows() = default;
    virtual std::size_t rowCount() const = 0;
    // Empty for a missing value.
    virtual std::string_view cell(std::size_t row, PrintColumn column) const = 0;
    // When each amount is written in its own currency, the row's REAL AMOUNT to
    // print in place of its stored text; nothing otherwise.
    virtual std::optional<OwnCurrencyAmount> ownCurrencyAmount(std::size_t) const { return std::nullopt; }
    // Whether the rows carry tags, which the pages then print in a column of their own.
    virtual bool holdsTags() const { return false; }
    // Whether the rows' amounts are converted to the base currency, printed in a column of their own.
    virtual bool converts() const { return false; }
    // The row's amount in the base currency; nothing without conversion.
    virtual std::optional<OwnCurrencyAmount> convertedAmount(std::size_t) const { return std::nullopt; }
    // Whether the rows have a column added after the report's own, which the pages then print last.
    virtual bool holdsAdded() const { return false; }
};

// The rows a report shows, in the order shown; none without rows. shownIn, the
// result these rows were shown in, writes each REAL AMOUNT in its own currency
// when the result does, and gives the converted amounts when it converts.
class ShownPrintRows : public PrintRows
{
public:
    explicit ShownPrintRows(std::shared_ptr<const ShownRows> rows,
                            std::shared_ptr<const ReportResult> shownIn = nullptr,
                            std::shared_ptr<const ReportResult> added = nullptr);
    std::size_t rowCount() const override;
    std::string_view cell(std::size_t row, PrintColumn column) const override;
    std::optional<OwnCurrencyAmount> ownCurrencyAmount(std::size_t row) const override;
    bool holdsTags() const override;
    bool converts() const override;
    std::optional<OwnCurrencyAmount> convertedAmount(std::size_t row) const override;
    bool holdsAdded() const override { return m_added != nullptr; }

private:
    std::shared_ptr<const ShownRows> m_rows;
    std::shared_ptr<const ReportResult> m_shownIn;
    // The result of these rows, while it has a column added after the report's own.
    std::shared_ptr<const ReportResult> m_added;
    mutable std::string m_addedText;
    std::array<int, PrintColumnCount> m_columns{};
};

} // namespace quillet
