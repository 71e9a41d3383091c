#pragma once

#include <optional>

class QColor;
class QHeaderView;
class QPainter;
class QRect;
class QString;
class QTableView;

namespace quillet {

// Draws the cell (column, row) of the report grid, a header cell when `fixed`,
// into `cell` (the cell without its grid lines), and widens the column when
// the text is wider than it. The grid draws nothing of a cell itself.
// negativeAmount colours an amount written in its own currency (see DataCellLook).
void GridDrawCell(QPainter& painter, const QTableView& grid, int column, int row, const QRect& cell,
                  const QString& text, bool fixed, std::optional<bool> negativeAmount = std::nullopt);

// Draws a grid section: its cell by GridDrawCell, then the grid lines along
// its right and bottom edges, the section's last column and row of pixels.
void GridDrawSection(QPainter& painter, const QTableView& grid, int column, int row, const QRect& section,
                     const QString& text, bool fixed, const QColor& lineColor,
                     std::optional<bool> negativeAmount = std::nullopt);

// Widens the column to textWidth + 4 when the text with its margins of 2 pixels
// does not fit it. Columns never narrow by themselves. The resize waits for the event loop, since it
// is asked for while the grid paints.
void WidenToFit(QHeaderView& columns, int column, int textWidth);

} // namespace quillet
