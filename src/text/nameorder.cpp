/*
 * Compares names through one numeric-mode collator; UTF-8 texts become QStrings first, then take
 * the same path.
 */
#include "text/nameorder.h"

#include "text/utf8.h"

namespace quillet {

NameOrder::NameOrder()
{
    m_collator.setNumericMode(true);
}

int NameOrder::compare(std::string_view first, std::string_view second) const
{
    return compare(ToQString(first), ToQString(second));
}

} // namespace quillet
