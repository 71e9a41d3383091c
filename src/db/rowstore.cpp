#include "db/rowstore.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace quillet {

namespace {

// Records go into blocks that grow to this size; a larger row gets a block of its own.
constexpr std::size_t LargestBlock = 4 << 20;
constexpr std::size_t FirstBlock = 1 << 10;
// The first byte of a cell: its length below LongText; LongText followed by a
// 4-byte length; NullCell; or PooledCell + k followed by a (k+1)-byte text number.
constexpr unsigned char LongText = 0xF0;
constexpr unsigned char NullCell = 0xF1;
constexpr unsigned char PooledCell = 0xF2;
// A column stops pooling once its pool holds more than one text in PoolRatio
// of its cells; it is judged after its first JudgedCells cells. One whose
// first EarlyJudgedCells cells brought new texts all but one in EarlyRatio
// (amounts, ids, free notes) stops there: in a read of many parts each part
// would otherwise pool thousands of texts that never repeat, and a part with
// fewer cells than JudgedCells would pool all of them.
constexpr std::size_t PoolRatio = 8;
constexpr std::size_t JudgedCells = 4096;
constexpr std::size_t EarlyRatio = 8;
constexpr std::size_t EarlyJudgedCells = 256;

bool StopsPooling(std::size_t cells, std::size_t texts)
{
    if (cells == EarlyJudgedCells)
        return texts * EarlyRatio > cells * (EarlyRatio - 1);
    return cells >= JudgedCells && texts * PoolRatio > cells;
}

void appendBytes(std::string& out, std::uint32_t value, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t readBytes(const char* p, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return value;
}

std::size_t byteCount(std::uint32_t value)
{
    return value < (1u << 8) ? 1 : value < (1u << 16) ? 2 : value < (1u << 24) ? 3 : 4;
}

// Reads the cell at p and returns where the next cell starts.
const char* ReadCell(const char* p, RowStore::StoredCell& cell)
{
    const auto first = static_cast<unsigned char>(*p++);
    cell.pooled = false;
    cell.text = {};
    cell.null = first == NullCell;
    if (cell.null)
        return p;
    if (first >= PooledCell) {
        const std::size_t size = first - PooledCell + 1;
        cell.pooled = true;
        cell.poolNumber = readBytes(p, size);
        return p + size;
    }
    std::size_t length = first;
    if (first == LongText) {
        length = readBytes(p, 4);
        p += 4;
    }
    cell.text = std::string_view(p, length);
    return p + length;
}

// Tells stores apart, and one store's records before and after they moved, for
// the place a thread has reached in a record.
std::uint64_t NewSerial()
{
    static std::atomic<std::uint64_t> serials{0};
    return ++serials;
}

} // namespace

RowStore::RowStore(std::size_t columnCount) : m_pools(columnCount), m_serial(NewSerial()) {}

bool RowStore::pool(std::string_view text)
{
    // A text of a byte or none is no longer than its number.
    if (m_column >= m_pools.size() || text.size() < 2)
        return false;
    ColumnPool& column = m_pools[m_column];
    if (!column.open)
        return false;
    const std::uint32_t number = column.texts.add(text);
    const std::size_t size = byteCount(number);
    m_pending.push_back(static_cast<char>(PooledCell + size - 1));
    appendBytes(m_pending, number, size);
    if (StopsPooling(++column.cells, column.texts.size())) {
        column.open = false;
        column.texts.closeLookup();
    }
    return true;
}

void RowStore::addCell(std::string_view text)
{
    if (text.size() > UINT32_MAX)
        throw std::length_error("cell text too long");
    if (!pool(text)) {
        if (text.size() < LongText) {
            m_pending.push_back(static_cast<char>(text.size()));
        } else {
            m_pending.push_back(static_cast<char>(LongText));
            appendBytes(m_pending, static_cast<std::uint32_t>(text.size()), 4);
        }
        m_pending.append(text);
    }
    ++m_column;
}

void RowStore::addNull()
{
    m_pending.push_back(static_cast<char>(NullCell));
    ++m_column;
}

void RowStore::endRow()
{
    const std::size_t size = m_pending.size();
    if (m_blocks.empty() || m_blockSize - m_blockUsed < size) {
        // Blocks grow with the rows, so a small result takes little memory.
        m_blockSize = std::max(std::min(LargestBlock, std::max(FirstBlock, 2 * m_blockSize)), size);
        m_blocks.push_back(AllocateMemoryBlock(m_blockSize));
        m_blockFirstRow = m_rows.size();
        m_blockUsed = 0;
    }
    char* record = m_blocks.back().get() + m_blockUsed;
    if (size > 0)
        std::memcpy(record, m_pending.data(), size);
    m_blockUsed += size;
    m_rows.push_back(record);
    m_pending.clear();
    m_column = 0;
}

void RowStore::finish()
{
    for (ColumnPool& column : m_pools) {
        column.open = false;
        column.texts.closeLookup();
    }
    m_rows.shrink_to_fit();
    // A large block sits on huge pages, resident as a whole once touched, and a
    // read in parts ends one such block per part. A mostly empty one is cut to
    // its records, which moves fewer bytes than it gives back.
    if (m_blocks.empty() || m_blockUsed == 0 || m_blockUsed > m_blockSize / 2)
        return;
    MemoryBlock fitted = AllocateMemoryBlock(m_blockUsed);
    const char* last = m_blocks.back().get();
    std::memcpy(fitted.get(), last, m_blockUsed);
    for (std::size_t row = m_blockFirstRow; row < m_rows.size(); ++row)
        m_rows[row] = fitted.get() + (m_rows[row] - last);
    m_blocks.back() = std::move(fitted);
    m_blockSize = m_blockUsed;
    m_serial = NewSerial();
}

void RowStore::readRow(std::size_t row, StoredCell* cells) const
{
    const char* p = m_rows.at(row);
    for (std::size_t column = 0; column < m_pools.size(); ++column)
        p = ReadCell(p, cells[column]);
}

RowStore::StoredCell RowStore::cell(std::size_t row, std::size_t column) const
{
    // A row's cells read left to right, as an export reads them, walk its record once.
    thread_local struct
    {
        std::uint64_t store = 0;
        std::size_t row = 0;
        std::size_t column = 0;
        const char* next = nullptr;
        StoredCell cell;
    } reached;
    std::size_t c = 0;
    const char* p = nullptr;
    if (reached.store == m_serial && reached.row == row && reached.column <= column) {
        if (reached.column == column)
            return reached.cell;
        c = reached.column + 1;
        p = reached.next;
    } else
        p = m_rows.at(row);
    StoredCell cell;
    for (; c <= column; ++c)
        p = ReadCell(p, cell);
    reached = {m_serial, row, column, p, cell};
    return cell;
}

std::string_view RowStore::text(std::size_t row, int column, bool& null) const
{
    const auto index = static_cast<std::size_t>(column);
    const StoredCell stored = cell(row, index);
    null = stored.null;
    return stored.pooled ? m_pools[index].texts.text(stored.poolNumber) : stored.text;
}

} // namespace quillet
