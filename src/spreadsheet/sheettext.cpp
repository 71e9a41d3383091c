#include "spreadsheet/sheettext.h"

#include "text/utf8length.h"

#include <algorithm>
#include <cstdint>

namespace quillet {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// Bytes of the valid character at the start of a non-empty text; 0 when there is none.
std::size_t ValidCharSize(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    std::size_t size = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < size)
        return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (!IsUtf8Continuation(text[i]))
            return 0;
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are not characters; U+FFFE and U+FFFF may
    // not stand in an XML file.
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = code >= Smallest[size] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
                       code != 0xFFFE && code != 0xFFFF;
    return valid ? size : 0;
}

} // namespace

const std::string& SheetText(std::string_view text, std::string& buffer)
{
    buffer.clear();
    std::size_t characters = 0;
    while (!text.empty() && characters < MaxCellCharacters) {
        // Plain ASCII, the most of any text, is taken a run at a time.
        std::size_t run = 0;
        const std::size_t most = std::min(text.size(), MaxCellCharacters - characters);
        while (run < most && static_cast<unsigned char>(text[run]) - 1u < 0x7Fu)
            ++run;
        if (run > 0) {
            buffer.append(text.data(), run);
            text.remove_prefix(run);
            characters += run;
            continue;
        }
        const std::size_t size = ValidCharSize(text);
        if (size == 0)
            buffer += Replacement;
        else
            buffer.append(text.data(), size);
        text.remove_prefix(std::max<std::size_t>(size, 1));
        ++characters;
    }
    return buffer;
}

} // namespace quillet
