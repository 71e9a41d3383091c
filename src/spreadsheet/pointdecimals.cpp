#include "spreadsheet/pointdecimals.h"

namespace quillet {

PointDecimals::PointDecimals()
{
    // The thread's locale with the C rules for numbers alone, so texts keep theirs.
    const locale_t current = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (!current)
        return;
    m_point = newlocale(LC_NUMERIC_MASK, "C", current);
    if (!m_point) {
        freelocale(current);
        return;
    }
    m_before = uselocale(m_point);
}

PointDecimals::~PointDecimals()
{
    if (!m_point)
        return;
    uselocale(m_before);
    freelocale(m_point);
}

} // namespace quillet
