#pragma once

namespace quillet {

// Sizes of the report grid's cells in pixels. A section of the grid is a cell
// and the grid line after it, so it is one pixel longer than its cell.
constexpr int GridLineWidth = 1;
constexpr int DefaultColumnWidth = 64;
constexpr int DefaultRowHeight = 18;

constexpr int SectionSize(int cellSize)
{
    return cellSize + GridLineWidth;
}

constexpr int CellSize(int sectionSize)
{
    return sectionSize - GridLineWidth;
}

} // namespace quillet
