#pragma once

#include <QDate>
#include <QStringView>

namespace quillet {

// The date written exactly as YYYY-MM-DD: four digits, a hyphen, two, a hyphen,
// two, nothing before or after, and a day that exists; an invalid date otherwise.
QDate IsoDateOf(QStringView text);

} // namespace quillet
