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
// never builds SQL. A condition column WITHIN 'path' also holds for a cell
// that lies below the path, as "Groceries : Organic" lies below "Groceries"
// when nested names are joined by " : ".
class RowFilter
{
public:
    // Throws EFilterError for a text that cannot be read or names a column the rows lack.
    // The empty text lets every row pass. pathDelimiter joins nested names;
    // without one, WITHIN holds for the equal cell only.
    RowFilter(std::string_view text, const RowSet& rows, std::string_view pathDelimiter = {});
    bool matches(const RowSet& rows, std::size_t row) const;

private:
    struct Condition
    {
        int column;
        std::string value;
        bool andWithPrevious;
        bool within;
    };
    std::vector<Condition> m_conditions;
    std::string m_pathDelimiter;
};

} // namespace quillet
