#pragma once

#include <cstddef>
#include <functional>

namespace quillet {

// How far a read has got: the rows read so far and about how many it will
// read, 0 when that cannot be told cheaply.
struct ReadProgress
{
    std::size_t rowsRead = 0;
    std::size_t expectedRows = 0;
};

// What the thread that asks for a report's rows does while other threads read
// them. A window keeps itself painted and lets the user cancel; a program
// without one just waits.
class ReadWait
{
public:
    virtual ~ReadWait() = default;
    // Called once the read has begun. It may return before finish has been
    // called: the caller then blocks until the rows are in. cancel stops the read.
    virtual void run(std::function<void()> cancel) = 0;
    // Called before run with what tells, from the waiting thread, how far the
    // read has got; a wait that shows nothing ignores it.
    virtual void follow(std::function<ReadProgress()> /*progress*/) {}
    // Called once, from a thread of the read, when it has ended; also before run.
    virtual void finish() = 0;
};

// Waits without doing anything else, so the caller blocks until the rows are in.
class PlainReadWait final : public ReadWait
{
public:
    void run(std::function<void()>) override {}
    void finish() override {}
};

} // namespace quillet
