#include "text/shortlist.h"

namespace quillet {

namespace {

constexpr std::size_t Shown = 10;
// A list only a little longer is shown whole: "and 1 more" saves nothing.
constexpr std::size_t LongestWhole = Shown + 2;

// 19990 as "19,990": the messages are in English.
std::string CountText(std::size_t count)
{
    std::string digits = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

} // namespace

std::string ShortList(const std::vector<std::string>& names)
{
    const std::size_t shown = names.size() > LongestWhole ? Shown : names.size();
    std::string list;
    for (std::size_t i = 0; i < shown; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (shown < names.size())
        list += ", \u2026 and " + CountText(names.size() - shown) + " more";
    return list;
}

} // namespace quillet
