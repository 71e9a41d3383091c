#pragma once

namespace quillet {

class RowSet;
class TQVRCategories;

// Empties categories, then adds the categories and sub-categories of every row,
// each once, in the order of its first row; a row without a category adds the
// empty-named category.
// Throws std::runtime_error when the rows lack CATEGNAME or SUBCATEGNAME.
void CollectCategories(const RowSet& rows, TQVRCategories& categories);

} // namespace quillet
