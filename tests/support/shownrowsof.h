#pragma once

#include "db/query.h"
#include "report/shownrows.h"

#include <memory>

namespace quillet::test {

// What a report shows of its query: the rows that pass its filter, in result
// order; none while it is closed.
inline std::shared_ptr<const ShownRows> ShownRowsOf(const Query& query)
{
    if (!query.IsOpen())
        return nullptr;
    return std::make_shared<ShownRows>(ShownRows{query.rows(), query.passingRows()});
}

} // namespace quillet::test
