#pragma once

#include <cstddef>
#include <string_view>

namespace quillet {

// Characters in a UTF-8 text: every byte that does not continue a character starts one.
inline std::size_t Utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace quillet
