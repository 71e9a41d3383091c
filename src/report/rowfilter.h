#pragma once

#include "db/rowset.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A filter text that cannot be read.
class EFilterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A parsed filter text: conditions column='value' joined by OR and AND, which
// have the same rank and apply from left to right. Values stay data: filtering
// never builds SQL.
class RowFilter
{
public:
    // Throws EFilterError for a text that cannot be read or names a column the rows lack.
    // The empty text lets every row pass.
    RowFilter(std::string_view text, const RowSet& rows);
    bool matches(const RowSet& rows, std::size_t row) const;

private:
    struct Condition
    {
        int column;
        std::string value;
        bool andWithPrevious;
    };
    std::vector<Condition> m_conditions;
};

} // namespace quillet
