#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

class RowStore;

// The rows of one result, stored compactly (see RowStore): no object per row or
// cell, and repeated texts kept once, so a million rows cost less than their
// text. Rows read in parts on several connections are joined in order by append.
class RowSet
{
public:
    explicit RowSet(std::vector<std::string> columnNames);
    ~RowSet();
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    // Column names compare without regard to ASCII letter case; -1 when absent.
    int columnIndex(std::string_view name) const;

    std::size_t rowCount() const { return m_rowCount; }
    bool isNull(std::size_t row, int column) const;
    // Empty for NULL.
    std::string_view text(std::size_t row, int column) const;

    // Building: one cell per column, then endRow().
    void addCell(std::string_view text);
    void addNull();
    void endRow();
    // Building is over; see RowStore::finish.
    void finish();

    // Moves the rows of a result with the same columns after these; other is left without rows.
    void append(RowSet& other);

    // The stores that keep the rows, in row order, for reading them cell by cell
    // with their pool numbers (see RowStore::readRow).
    std::size_t storeCount() const { return m_stores.size(); }
    const RowStore& store(std::size_t index) const { return *m_stores[index]; }
    // The store that keeps a row, and the row's number within it.
    std::pair<std::size_t, std::size_t> storeOf(std::size_t row) const;

private:
    RowStore& building();
    std::string_view cell(std::size_t row, int column, bool& null) const;

    std::vector<std::string> m_columns;
    std::vector<std::unique_ptr<RowStore>> m_stores;
    // The number of rows before each store.
    std::vector<std::size_t> m_firstRows;
    std::size_t m_rowCount = 0;
};

} // namespace quillet
