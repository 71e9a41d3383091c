#include "db/rowset.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace quillet {

namespace {

// Rows are packed into chunks that start small, so that the many one-row results
// cost little, and double up to the largest size; a larger row gets a chunk of its own.
constexpr std::size_t FirstChunkBytes = 4 << 10;
constexpr std::size_t ChunkBytes = 4 << 20;
// Each cell starts with one byte: its length when below ShortLimit, NullByte for
// NULL, or LongByte followed by a 4-byte length. Most cells are short texts.
constexpr unsigned char ShortLimit = 0xFE;
constexpr unsigned char NullByte = 0xFE;
constexpr unsigned char LongByte = 0xFF;
constexpr std::uint32_t NullMark = 0xFFFFFFFFu;

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void appendLength(std::string& out, std::uint32_t length)
{
    if (length < ShortLimit) {
        out.push_back(static_cast<char>(length));
        return;
    }
    char bytes[sizeof length];
    std::memcpy(bytes, &length, sizeof length);
    out.push_back(static_cast<char>(LongByte));
    out.append(bytes, sizeof length);
}

} // namespace

RowSet::RowSet(std::vector<std::string> columnNames) : m_columns(std::move(columnNames)) {}

int RowSet::columnIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (sameName(m_columns[i], name))
            return static_cast<int>(i);
    return -1;
}

void RowSet::addCell(std::string_view text)
{
    if (text.size() >= NullMark)
        throw std::length_error("cell text too long");
    appendLength(m_pending, static_cast<std::uint32_t>(text.size()));
    m_pending.append(text);
}

void RowSet::addNull()
{
    m_pending.push_back(static_cast<char>(NullByte));
}

void RowSet::endRow()
{
    const std::size_t size = m_pending.size();
    if (m_chunks.empty() || m_chunkSize - m_chunkUsed < size) {
        const std::size_t next = m_chunks.empty() ? FirstChunkBytes : std::min(ChunkBytes, m_chunkSize * 2);
        m_chunkSize = std::max(next, size);
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(m_chunkSize));
        m_chunkUsed = 0;
    }
    char* record = m_chunks.back().get() + m_chunkUsed;
    std::memcpy(record, m_pending.data(), size);
    m_chunkUsed += size;
    m_rows.push_back(record);
    m_pending.clear();
}

const char* RowSet::cell(std::size_t row, int column, std::uint32_t& length) const
{
    const char* p = m_rows.at(row);
    for (int c = 0;; ++c) {
        const auto first = static_cast<unsigned char>(*p++);
        if (first == NullByte) {
            length = NullMark;
        } else if (first == LongByte) {
            std::memcpy(&length, p, sizeof length);
            p += sizeof length;
        } else {
            length = first;
        }
        if (c == column)
            return p;
        if (length != NullMark)
            p += length;
    }
}

bool RowSet::isNull(std::size_t row, int column) const
{
    std::uint32_t length = 0;
    cell(row, column, length);
    return length == NullMark;
}

std::string_view RowSet::text(std::size_t row, int column) const
{
    std::uint32_t length = 0;
    const char* p = cell(row, column, length);
    return length == NullMark ? std::string_view() : std::string_view(p, length);
}

} // namespace quillet
