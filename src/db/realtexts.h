#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace quillet {

// The engine's text for REAL cells, made once per magnitude. Turning a REAL into
// text is the costliest step of reading a report row, and a row's amounts are
// usually one number and its negation, with the same amounts recurring month
// after month. The engine writes a negative number as "-" and the text of its
// magnitude, so one text serves both signs. A whole count of hundredths, as
// most amounts are, is written here; the engine writes any other.
class RealTexts
{
public:
    // The text of a cell whose type is SQLITE_FLOAT, exactly as sqlite3_column_text gives it;
    // valid until the next call.
    std::string_view text(sqlite3_stmt* statement, int column);

private:
    struct Entry
    {
        std::uint64_t magnitudeBits = 0;
        std::uint8_t size = 0; // 0: empty
        std::array<char, 30> text{};
    };
    // The engine's own text, kept in entry unless it is too long.
    std::string_view fromEngine(sqlite3_stmt* statement, int column, bool negative, std::uint64_t bits,
                                Entry& entry);

    static constexpr std::size_t EntryCount = 1024;
    static_assert(std::has_single_bit(EntryCount));

    std::array<Entry, EntryCount> m_entries{};
    std::array<char, 32> m_signed{};
};

} // namespace quillet
