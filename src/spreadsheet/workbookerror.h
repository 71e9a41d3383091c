#pragma once

#include <xlsxwriter/common.h>

namespace quillet {

// Throws EFileError for any result but success: "Stream write error" where the
// library's files could not be written, else the library's text.
void CheckWorkbook(lxw_error result);

} // namespace quillet
