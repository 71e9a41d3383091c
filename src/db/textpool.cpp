#include "db/textpool.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace quillet {

namespace {

// Blocks grow up to this size, so that the many small results (one account's
// currency, a list of a few names) cost little.
constexpr std::size_t LargestBlock = 64 << 10;
constexpr std::size_t FirstBlock = 256;
constexpr std::size_t FirstSlots = 64;

} // namespace

std::uint32_t TextPool::add(std::string_view text)
{
    // Rows in date order bring the same date, and often the same account, row after row.
    if (m_last < m_texts.size() && m_texts[m_last] == text)
        return m_last;
    m_last = lookUp(text);
    return m_last;
}

std::uint32_t TextPool::lookUp(std::string_view text)
{
    // Below half full, so that a probe meets a free slot soon.
    if (2 * (m_texts.size() + 1) > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(text) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = m_slots[slot];
        if (entry == 0) {
            const auto number = static_cast<std::uint32_t>(m_texts.size());
            m_texts.push_back(store(text));
            m_slots[slot] = number + 1;
            return number;
        }
        if (m_texts[entry - 1] == text)
            return entry - 1;
    }
}

void TextPool::closeLookup()
{
    m_slots.clear();
    m_slots.shrink_to_fit();
}

std::string_view TextPool::store(std::string_view text)
{
    if (m_blocks.empty() || m_blockSize - m_blockUsed < text.size()) {
        m_blockSize = std::max(std::min(LargestBlock, std::max(FirstBlock, 2 * m_blockSize)), text.size());
        m_blocks.push_back(std::unique_ptr<char[]>(new char[m_blockSize]));
        m_blockUsed = 0;
    }
    char* copy = m_blocks.back().get() + m_blockUsed;
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    m_blockUsed += text.size();
    return std::string_view(copy, text.size());
}

void TextPool::grow()
{
    std::vector<std::uint32_t> slots(std::max(FirstSlots, 2 * m_slots.size()), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t number = 0; number < m_texts.size(); ++number) {
        std::size_t slot = std::hash<std::string_view>()(m_texts[number]) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = number + 1;
    }
    m_slots = std::move(slots);
}

} // namespace quillet
