/*
 * Views a fuzzer's raw bytes as text without copying, valid only while they last.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

} // namespace quillet::fuzz
