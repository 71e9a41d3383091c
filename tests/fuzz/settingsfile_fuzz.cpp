// Any settings text gives a value that is the rest of one of its lines.
#include "app/settingsfile.h"
#include "fuzzinput.h"

#include <cstdlib>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const std::string value = ReadLastDb(text);
    if (!value.empty() && text.find(value) == std::string_view::npos)
        std::abort();
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        std::abort();
    return 0;
}
