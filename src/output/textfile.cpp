/*
 * Joins lines into one string of file text, adding up the final size first so that the appends
 * need no reallocation.
 */
#include "output/textfile.h"

namespace quillet {

std::string LinesBlock(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string block;
    block.reserve(size);
    for (const std::string& line : lines) {
        block.append(line);
        block.append("\r\n");
    }
    return block;
}

} // namespace quillet
