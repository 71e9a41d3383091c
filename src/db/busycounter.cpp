/*
 * Keeps the nesting depth in one unsynchronized count for the whole program, so counters must be
 * made and destroyed on one thread.
 */
#include "db/busycounter.h"

#include <utility>

namespace quillet {

namespace {
std::function<void(bool)> busyHook;
int busyDepth = 0;
} // namespace

void BusyCounter::setHook(std::function<void(bool busy)> hook)
{
    busyHook = std::move(hook);
}

int BusyCounter::depth()
{
    return busyDepth;
}

BusyCounter::BusyCounter()
{
    if (busyDepth++ == 0 && busyHook)
        busyHook(true);
}

BusyCounter::~BusyCounter()
{
    if (--busyDepth == 0 && busyHook)
        busyHook(false);
}

} // namespace quillet
