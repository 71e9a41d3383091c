#pragma once

#include <functional>

namespace quillet {

// Nested uses of the database share one counter; the hook hears when the
// counter leaves 0 (true) and when it returns to 0 (false). The UI sets the hook.
class BusyCounter
{
public:
    static void setHook(std::function<void(bool busy)> hook);
    static int depth();

    BusyCounter();
    ~BusyCounter();
    BusyCounter(const BusyCounter&) = delete;
    BusyCounter& operator=(const BusyCounter&) = delete;
};

} // namespace quillet
