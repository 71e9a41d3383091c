/*
 * Checks that an exception thrown in a slot wrapped by Guarded ends in the last-resort box, and
 * that the connection still works for the next signal.
 */
#include "app/guardedslot.h"
#include "support/fakedialogs.h"

#include <QAction>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quillet {
namespace {

TEST(GuardedSlot, AFailureStopsAtTheSlotInTheLastResortBox)
{
    test::FakeDialogs fake;
    QAction action;
    action.setCheckable(true);
    std::vector<bool> seen;
    QObject::connect(&action, &QAction::triggered, &action, Guarded<bool>([&seen](bool checked) {
        seen.push_back(checked);
        if (checked)
            throw std::runtime_error("Cannot create file /x/y.csv");
    }));
    // Each trigger flips the check: the first passes true and throws, the second passes false and
    // returns.
    action.trigger();
    action.trigger();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(fake.log, std::vector<std::string>{"fatal: Cannot create file /x/y.csv."});
}

} // namespace
} // namespace quillet
