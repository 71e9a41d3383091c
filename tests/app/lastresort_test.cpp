/*
 * Checks when the last-resort text gets a full stop added, and that an unhandled exception's
 * message reaches the fatal box in that form.
 */
#include "app/lastresort.h"
#include "support/fakedialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillet {
namespace {

TEST(LastResort, AddsAFullStopAfterCharactersSortingAfterIt)
{
    struct Case
    {
        std::string message;
        std::string shown;
    };
    // The last byte decides: comma (0x2C), dash (0x2D) and blank (0x20) sort before the full stop
    // (0x2E) and get none, while slash (0x2F) and 7 (0x37) do. The UTF-8 case ends in 0xA9, which
    // has to count as 169, not as a negative char.
    const Case cases[] = {
        {"Cannot open file /opt/qvreports.ini", "Cannot open file /opt/qvreports.ini."},
        {"Already ends.", "Already ends."},
        {"Ends in a comma,", "Ends in a comma,"},
        {"Ends in a dash-", "Ends in a dash-"},
        {"Ends in a blank ", "Ends in a blank "},
        {"Ends in a slash/", "Ends in a slash/."},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Ends in a UTF-8 letter \xC3\xA9", "Ends in a UTF-8 letter \xC3\xA9."},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(LastResortText(c.message), c.shown);
    }
}

TEST(LastResort, ShowsTheFailureInTheFatalBox)
{
    test::FakeDialogs fake;
    ShowUnhandled(std::runtime_error("Cannot create file /x/qvreports.ini"));
    EXPECT_EQ(fake.log, std::vector<std::string>{"fatal: Cannot create file /x/qvreports.ini."});
}

} // namespace
} // namespace quillet
