// Any list of texts joined by JoinCommaText is read back as the same list by a
// plain reader of comma-separated text.
#include "fuzzinput.h"
#include "output/csv.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace quillet;

namespace {

std::vector<std::string> split(std::string_view line)
{
    std::vector<std::string> items(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                items.back() += line[++i];
            else if (c == '"')
                quoted = false;
            else
                items.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Items are separated by NUL bytes in the input.
    std::vector<std::string> items(1);
    for (const char c : fuzz::AsText(data, size)) {
        if (c == '\0')
            items.emplace_back();
        else
            items.back() += c;
    }
    if (split(JoinCommaText(items)) != items)
        std::abort();
    return 0;
}
