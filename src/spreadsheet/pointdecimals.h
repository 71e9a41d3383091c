#pragma once

#include <locale.h>

namespace quillet {

// While it lives, the C library writes and reads numbers on this thread with a
// point, whatever the user's locale: the workbook library prints its numbers,
// widths and margins with the thread's locale, and a file format wants points.
// Other threads keep the process's locale.
class PointDecimals
{
public:
    PointDecimals();
    ~PointDecimals();
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    locale_t m_point = nullptr;
    locale_t m_before = nullptr;
};

} // namespace quillet
