#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quillet {

inline bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters in a UTF-8 text: every byte that does not continue a character starts one.
inline std::size_t Utf8Length(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

// Bytes of the character that starts the text; 0 for the empty text.
inline std::size_t Utf8FirstCharSize(std::string_view text)
{
    if (text.empty())
        return 0;
    std::size_t size = 1;
    while (size < text.size() && IsUtf8Continuation(text[size]))
        ++size;
    return size;
}

// Bytes of the character that ends the text; 0 for the empty text.
inline std::size_t Utf8LastCharSize(std::string_view text)
{
    if (text.empty())
        return 0;
    std::size_t size = 1;
    while (size < text.size() && IsUtf8Continuation(text[text.size() - size]))
        ++size;
    return size;
}

} // namespace quillet
