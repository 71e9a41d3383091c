/*
 * Joins items into comma-separated lines and quotes just the items that need it. The public
 * functions share appendJoined, a template so that it takes both strings and views; AppendCsvLine
 * alone adds a line end.
 */
#include "output/csv.h"

#include <algorithm>

namespace quillet {

namespace {

bool needsQuotes(std::string_view item)
{
    // Bytes of multi-byte characters are all 128 and above, so they never match.
    return std::any_of(item.begin(), item.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0 is outside the range, so it causes no quoting by itself.
        return (byte >= 1 && byte <= 32) || c == '"' || c == ',';
    });
}

void appendItem(std::string& out, std::string_view item)
{
    if (!needsQuotes(item)) {
        out.append(item);
        return;
    }
    out.push_back('"');
    for (const char c : item) {
        // The item 5" pipe comes out as "5"" pipe".
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

template <class Items> void appendJoined(std::string& out, const Items& items)
{
    // One empty item would otherwise give the same empty line as no items at all. Two empty items
    // need no such mark, as their comma shows them.
    if (items.size() == 1 && std::string_view(items[0]).empty()) {
        out.append("\"\"");
        return;
    }
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out.push_back(',');
        first = false;
        appendItem(out, item);
    }
}

} // namespace

std::string JoinCommaText(const std::vector<std::string>& items)
{
    std::string line;
    appendJoined(line, items);
    return line;
}

void AppendCommaText(std::string& out, std::span<const std::string_view> items)
{
    appendJoined(out, items);
}

void AppendCsvLine(std::string& out, const std::vector<std::string>& cells)
{
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    appendJoined(out, views);
    out += "\r\n";
}

} // namespace quillet
