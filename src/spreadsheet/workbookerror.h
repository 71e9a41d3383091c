#pragma once

#include <xlsxwriter/common.h>

namespace quillet {

// Throws EFileError StreamWriteError for any result but success: the library
// tells no more than that one of its files could not be written.
void CheckWorkbook(lxw_error result);

} // namespace quillet
