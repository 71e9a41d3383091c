#pragma once

#include "app/lastresort.h"

#include <exception>
#include <utility>

namespace quillet {

// Wraps a handler for a signal connection: a failure the handler lets through
// stops at the slot's edge and goes to the last-resort box, so it never unwinds
// through Qt's own frames, which may carry no unwind tables.
// Args: the signal arguments the handler takes, none by default.
template <typename... Args, typename Handler> auto Guarded(Handler handler)
{
    return [handler = std::move(handler)](Args... args) {
        try {
            handler(std::forward<Args>(args)...);
        } catch (const std::exception& failure) {
            ShowUnhandled(failure);
        }
    };
}

} // namespace quillet
