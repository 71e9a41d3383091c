#pragma once

#include "db/rowset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quillet {

class RealAmounts;

// The result rows that a report shows now, after its filter and search, in the
// order shown. The table, the export, the printed pages and the summary all read
// this one list, so they cannot disagree. It never changes once made: a change of
// filter, search or order makes a new one.
struct ShownRows
{
    std::shared_ptr<const RowSet> rows;
    std::vector<std::uint32_t> order;
    // The REALAMOUNT of every result row as the view read it; null for rows put
    // together without a view, whose reader then reads them itself.
    std::shared_ptr<const RealAmounts> realAmounts = nullptr;
};

} // namespace quillet
