#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace quillet {

// Follows one production of printed pages: a window shows it and can stop it;
// a program without a window has none.
class PageProgress
{
public:
    virtual ~PageProgress() = default;
    // The report rows placed so far; false stops the production.
    virtual bool update(std::size_t rowsPlaced) = 0;
};

// Starts following a production over the report rows from firstRow to endRow.
using PageProgressFactory =
    std::function<std::unique_ptr<PageProgress>(std::size_t firstRow, std::size_t endRow)>;

} // namespace quillet
