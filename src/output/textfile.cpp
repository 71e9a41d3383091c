#include "output/textfile.h"

namespace quillet {

void WriteLines(const std::vector<std::string>& lines, const std::string& path)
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
    WriteBlock(block, path);
}

} // namespace quillet
