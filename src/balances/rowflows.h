#pragma once

#include "text/money.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

class RowSet;

// One account's share of a row of a report's run.
struct RowFlow
{
    std::size_t row = 0;
    // An index of the accounts asked for.
    std::size_t account = 0;
    // Negative when the account paid out.
    Money amount = 0;
    // As the source of a withdrawal or transfer.
    bool out = false;
};

// Tells the flows of the run's rows, in their order, for the accounts named: as
// a row's source an account pays out a withdrawal's or a transfer's amount and
// takes in any other type's; as a transfer's target it takes in what arrived
// (QVTOAMOUNT where the rows hold it and it is not 0), else the amount sent. A
// split part moves its own amount. Throws EConvertError for an amount beyond
// the Money range.
void VisitRowFlows(const RowSet& rows, const std::vector<std::string>& accounts,
                   const std::function<void(const RowFlow& flow)>& visit);

} // namespace quillet
