#pragma once

#include <QString>

#include <string_view>

namespace quillet {

// Texts are UTF-8 throughout; Qt wants them as QString.
inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace quillet
