#pragma once

#include "text/money.h"

#include <cstdint>
#include <string>

namespace quillet {

// An amount column shown after the report's own columns, such as an account's
// balance after each row: the table, the CSV, the sheet and the pages show it
// while a report has one. Its amounts belong to the rows of one run.
class AddedColumn
{
public:
    virtual ~AddedColumn() = default;
    // The header, such as "BALANCE".
    virtual std::string title() const = 0;
    // The amount of a row of the run (its number among the rows read).
    virtual Money amount(std::uint32_t row) const = 0;
    // The format the amounts are written in.
    virtual const TMoneyFormat& format() const = 0;
};

} // namespace quillet
