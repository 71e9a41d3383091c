#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quillet {

// Keeps one copy of each distinct text and numbers them in the order they first
// came. Texts that repeat row after row (dates, accounts, payees, categories)
// then cost a small number per row instead of their bytes.
class TextPool
{
public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    // The number of text, added when it is new.
    std::uint32_t add(std::string_view text);
    std::string_view text(std::uint32_t number) const { return m_texts[number]; }
    std::size_t size() const { return m_texts.size(); }
    // Frees the lookup; the texts stay readable, and add must not be called again.
    void closeLookup();

private:
    std::uint32_t lookUp(std::string_view text);
    std::string_view store(std::string_view text);
    void grow();

    std::vector<std::string_view> m_texts;
    // Open addressing: number + 1 of the text, 0 for a free slot.
    std::vector<std::uint32_t> m_slots;
    // The number add gave last.
    std::uint32_t m_last = 0;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_blockUsed = 0;
    std::size_t m_blockSize = 0;
};

} // namespace quillet
