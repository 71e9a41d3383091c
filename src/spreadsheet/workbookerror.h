#pragma once

#include <xlsxwriter/common.h>

namespace quillet {

// Throws EFileError with the library's text for any result but success.
void CheckWorkbook(lxw_error result);

} // namespace quillet
