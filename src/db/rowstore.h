#pragma once

#include "db/memoryblock.h"
#include "db/textpool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Rows read in one go: each row one record in large shared blocks. A cell is a
// short length or mark byte, then either its bytes or the number of its text in
// the column's pool. A column keeps pooling while its texts repeat; one whose
// texts are mostly new (amounts, free notes) stores them in the record.
class RowStore
{
public:
    explicit RowStore(std::size_t columnCount);
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    std::size_t rowCount() const { return m_rows.size(); }
    // Empty for NULL; null is set for NULL.
    std::string_view text(std::size_t row, int column, bool& null) const;

    // A cell as kept: the number of its text in the column's pool, or its own text.
    struct StoredCell
    {
        std::string_view text; // empty when pooled or NULL: pool(column) holds a pooled text
        std::uint32_t poolNumber = 0;
        bool pooled = false;
        bool null = false;
    };
    // Every cell of a row in one pass over its record; cells holds one per column.
    void readRow(std::size_t row, StoredCell* cells) const;
    StoredCell cell(std::size_t row, std::size_t column) const;
    std::size_t columnCount() const { return m_pools.size(); }
    // The distinct texts a column has pooled, by number.
    const TextPool& pool(std::size_t column) const { return m_pools[column].texts; }

    // Building: one cell per column, then endRow().
    void addCell(std::string_view text);
    void addNull();
    void endRow();
    // Building is over: what only adding needs is given back. Rows added after
    // it keep their texts in their records.
    void finish();

private:
    struct ColumnPool
    {
        TextPool texts;
        std::size_t cells = 0;
        bool open = true;
    };
    bool pool(std::string_view text);

    std::vector<ColumnPool> m_pools;
    std::size_t m_column = 0;
    std::string m_pending;
    std::vector<const char*> m_rows;
    std::vector<MemoryBlock> m_blocks;
    // The first row whose record is in the last block.
    std::size_t m_blockFirstRow = 0;
    std::size_t m_blockUsed = 0;
    std::size_t m_blockSize = 0;
    // Changes whenever records move, so that no place kept in one is read again.
    std::uint64_t m_serial;
};

} // namespace quillet
