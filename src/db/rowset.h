#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The rows of one result, stored compactly: each row is one record in large
// shared chunks (per cell a short length or NULL mark, then the bytes). No object
// per row or cell, so a million rows cost little more than their text.
class RowSet
{
public:
    explicit RowSet(std::vector<std::string> columnNames);
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    // Column names compare without regard to ASCII letter case; -1 when absent.
    int columnIndex(std::string_view name) const;

    std::size_t rowCount() const { return m_rows.size(); }
    bool isNull(std::size_t row, int column) const;
    // Empty for NULL.
    std::string_view text(std::size_t row, int column) const;

    // Building: one cell per column, then endRow().
    void addCell(std::string_view text);
    void addNull();
    void endRow();

private:
    const char* cell(std::size_t row, int column, std::uint32_t& length) const;

    std::vector<std::string> m_columns;
    std::string m_pending;
    std::vector<const char*> m_rows;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_chunkUsed = 0;
    std::size_t m_chunkSize = 0;
};

} // namespace quillet
