#pragma once

#include "text/money.h"

class QLocale;

namespace quillet {

// The text settings that 'locale' writes its currency, numbers and dates with; an item the locale does not
// give keeps the start value of TMoneyFormat.
TMoneyFormat MoneyFormatFromLocale(const QLocale& locale);

} // namespace quillet
