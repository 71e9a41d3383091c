#pragma once

#include "output/printtemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quillet {

class Query;
class RowSet;

// The rows a printed report lists, in print order.
class PrintRows
{
public:
    virtual ~PrintRows() = default;
    virtual std::size_t rowCount() const = 0;
    // Empty for a missing value.
    virtual std::string_view cell(std::size_t row, PrintColumn column) const = 0;
};

// The rows of a query that pass its row filter; none while it is closed or unbound.
class QueryRows : public PrintRows
{
public:
    explicit QueryRows(const Query* query);
    std::size_t rowCount() const override;
    std::string_view cell(std::size_t row, PrintColumn column) const override;

private:
    std::shared_ptr<const RowSet> m_rows;
    const std::vector<std::uint32_t>* m_passing = nullptr;
    std::array<int, PrintColumnCount> m_columns{};
};

} // namespace quillet
