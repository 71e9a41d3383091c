#pragma once

#include "output/pageprogress.h"

namespace quillet {

// A long report takes a while: a busy pointer, and a progress window that shows
// itself when the production lasts and whose Cancel stops it. For TfrmPrint::setProgress.
std::unique_ptr<PageProgress> ShowProductionProgress(std::size_t firstRow, std::size_t endRow);

} // namespace quillet
