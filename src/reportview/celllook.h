#pragma once

#include "reportview/viewcolors.h"

#include <optional>
#include <string_view>

namespace quillet {

// How one data cell of table row `row` (1 onward) is drawn.
struct CellLook
{
    QColor fill;
    QColor text;
    bool rightAligned;
};

// Any cell whose text reads as money is green or red, in every column; only
// the amount columns are right-aligned. An amount written in its own currency,
// or converted, is not read from its text: negativeAmount says whether it is
// negative, and its cell is right-aligned.
CellLook DataCellLook(int row, int column, std::string_view text, const ViewColors& colors,
                      std::optional<bool> negativeAmount = std::nullopt);

// The left edge of a text of the given width in the cell [left, right), right
// exclusive: 2 pixels in from the side the text is aligned to.
int DataTextLeft(int left, int right, int textWidth, bool rightAligned);
// The left edge of a header text, centred; a fraction of a pixel is dropped toward zero.
int HeaderTextLeft(int left, int right, int textWidth);
// The top edge of a text of the given height, centred the same way.
int TextTop(int top, int bottom, int textHeight);

} // namespace quillet
