#pragma once

#include <functional>

namespace quillet {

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
