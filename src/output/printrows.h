#pragma once

#include "output/printtemplate.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace quillet {

struct ShownRows;

// The rows a printed report lists, in print order.
class PrintRows
{
public:
    virtual ~PrintRows() = default;
    virtual std::size_t rowCount() const = 0;
    // Empty for a missing value.
    virtual std::string_view cell(std::size_t row, PrintColumn column) const = 0;
};

// The rows a report shows, in the order shown; none without rows.
class ShownPrintRows : public PrintRows
{
public:
    explicit ShownPrintRows(std::shared_ptr<const ShownRows> rows);
    std::size_t rowCount() const override;
    std::string_view cell(std::size_t row, PrintColumn column) const override;

private:
    std::shared_ptr<const ShownRows> m_rows;
    std::array<int, PrintColumnCount> m_columns{};
};

} // namespace quillet
