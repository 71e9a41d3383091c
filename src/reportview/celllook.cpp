/*
 * Chooses the colours and alignment of a data cell and works out where its text starts, purely
 * from the values passed in, so the caller measures the text first and does the drawing.
 */
#include "reportview/celllook.h"

#include "report/reportcolumns.h"
#include "report/texttomoney.h"
#include "reportview/viewcolors.h"

namespace quillet {

namespace {

constexpr int TextMargin = 2;

} // namespace

CellLook DataCellLook(int row, int column, std::string_view text, const ViewColors& colors,
                      std::optional<bool> negativeAmount)
{
    CellLook look{.fill = row % 2 != 0 ? colors.oddRow : colors.evenRow,
                  .text = colors.rowText,
                  .rightAligned = ReportColumns::isAmount(column) || negativeAmount.has_value()};
    // The text is parsed only when negativeAmount is absent. Zero is not negative, and text that
    // is no money keeps the row's colour.
    if (negativeAmount)
        look.text = *negativeAmount ? colors.negative : colors.notNegative;
    else if (const auto amount = TextToMoney(text))
        look.text = *amount >= 0 ? colors.notNegative : colors.negative;
    return look;
}

int DataTextLeft(int left, int right, int textWidth, bool rightAligned)
{
    return rightAligned ? right - textWidth - TextMargin : left + TextMargin;
}

int HeaderTextLeft(int left, int right, int textWidth)
{
    // A text 30 wide in [0, 100) starts at 35; one 110 wide starts at -5 and overhangs both sides.
    return left + (right - left - textWidth) / 2;
}

int TextTop(int top, int bottom, int textHeight)
{
    return top + (bottom - top - textHeight) / 2;
}

} // namespace quillet
