/*
 * Words an uncaught exception's message for the fatal box and shows it there.
 */
#include "app/lastresort.h"

#include "ui/dialogs.h"

namespace quillet {

std::string LastResortText(const std::string& message)
{
    // Unsigned, so that a UTF-8 byte of 0x80 or more also sorts after the full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

void ShowUnhandled(const std::exception& failure)
{
    dialogs().fatal(LastResortText(failure.what()));
}

} // namespace quillet
