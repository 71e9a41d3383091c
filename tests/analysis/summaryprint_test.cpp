#include "analysis/summaryprint.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

std::string PagesText(std::size_t lines)
{
    std::string text;
    for (const SummaryPageLines& page : SummaryPages(lines))
        text += std::to_string(page.first) + "+" + std::to_string(page.count) + " ";
    return text;
}

TEST(SummaryPages, FirstPageLeavesRoomForTheChart)
{
    struct Case
    {
        std::size_t lines;
        const char* pages;
    };
    const Case cases[] = {
        {1, "0+1 "}, {17, "0+17 "}, {18, "0+17 17+1 "}, {52, "0+17 17+35 "}, {53, "0+17 17+35 52+1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(PagesText(c.lines), c.pages);
    }
}

} // namespace
} // namespace quillet::test
