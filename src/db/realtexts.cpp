#include "db/realtexts.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace quillet {

std::string_view RealTexts::text(sqlite3_stmt* statement, int column)
{
    const double value = sqlite3_column_double(statement, column);
    const double magnitude = std::fabs(value);
    const bool negative = value < 0;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    // Zero is left to the engine: its sign is the one case where the rule above could differ.
    if (magnitude == 0) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    // The top bits of a multiplicative hash pick the entry.
    Entry& entry = m_entries[(bits * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(EntryCount))];
    if (entry.size == 0 || entry.magnitudeBits != bits) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const std::string_view engineText(text,
                                          static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        const std::string_view magnitudeText =
            negative && engineText.starts_with('-') ? engineText.substr(1) : engineText;
        if (magnitudeText.size() > entry.text.size() ||
            (negative && magnitudeText.size() == engineText.size()))
            return engineText;
        entry.magnitudeBits = bits;
        entry.size = static_cast<std::uint8_t>(magnitudeText.size());
        std::memcpy(entry.text.data(), magnitudeText.data(), magnitudeText.size());
        return engineText;
    }
    if (!negative)
        return std::string_view(entry.text.data(), entry.size);
    m_signed[0] = '-';
    std::memcpy(m_signed.data() + 1, entry.text.data(), entry.size);
    return std::string_view(m_signed.data(), entry.size + 1u);
}

} // namespace quillet
