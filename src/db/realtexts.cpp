#include "db/realtexts.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>

namespace quillet {

namespace {

// Writes the engine's text of a magnitude that is the double nearest to a whole
// count of hundredths below 10^14, as most amounts are, and returns its size; 0
// for any other. The engine writes 15 significant digits and drops trailing
// zeros but one after the point; such a count has at most 14 digits.
std::size_t WriteHundredths(double magnitude, std::span<char> out)
{
    const double count = std::nearbyint(magnitude * 100);
    if (!(count > 0 && count < 1e14) || count / 100 != magnitude)
        return 0;
    // The count with at least three digits: one whole digit and two decimals.
    std::array<char, 20> digits{'0', '0'};
    char* const end =
        std::to_chars(digits.data() + 2, digits.data() + digits.size(), static_cast<std::uint64_t>(count))
            .ptr;
    const char* const first = std::min(end - 3, digits.data() + 2);
    const char* const point = end - 2;
    const std::ptrdiff_t decimals = end[-1] == '0' ? 1 : 2;
    const auto size = static_cast<std::size_t>(point - first + 1 + decimals);
    if (size > out.size())
        return 0;
    char* const afterWhole = std::copy(first, point, out.data());
    *afterWhole = '.';
    std::copy_n(point, decimals, afterWhole + 1);
    return size;
}

} // namespace

std::string_view RealTexts::fromEngine(sqlite3_stmt* statement, int column, bool negative, std::uint64_t bits,
                                       Entry& entry)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const std::string_view engineText(text,
                                      static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    const std::string_view magnitudeText =
        negative && engineText.starts_with('-') ? engineText.substr(1) : engineText;
    if (magnitudeText.size() > entry.text.size() || (negative && magnitudeText.size() == engineText.size()))
        return engineText;
    entry.magnitudeBits = bits;
    entry.size = static_cast<std::uint8_t>(magnitudeText.size());
    std::memcpy(entry.text.data(), magnitudeText.data(), magnitudeText.size());
    return engineText;
}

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
        const std::size_t size = WriteHundredths(magnitude, entry.text);
        if (size == 0)
            return fromEngine(statement, column, negative, bits, entry);
        entry.magnitudeBits = bits;
        entry.size = static_cast<std::uint8_t>(size);
    }
    if (!negative)
        return std::string_view(entry.text.data(), entry.size);
    m_signed[0] = '-';
    std::memcpy(m_signed.data() + 1, entry.text.data(), entry.size);
    return std::string_view(m_signed.data(), entry.size + 1u);
}

} // namespace quillet
