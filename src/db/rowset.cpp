/*
 * Presents a chain of row stores as one table with continuous row numbers. Cells go left to right
 * into the last store, and endRow() makes them a row; append() takes over another result's stores
 * whole, so no record is copied. Reads turn a row number into a store and a row within it, and
 * that store decodes the cell.
 */
#include "db/rowset.h"

#include "db/rowstore.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quillet {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

RowSet::RowSet(std::vector<std::string> columnNames) : m_columns(std::move(columnNames)) {}

// Defaulted here because destroying the stores needs the complete RowStore, which the header only
// declares.
RowSet::~RowSet() = default;

int RowSet::columnIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (sameName(m_columns[i], name))
            return static_cast<int>(i);
    return -1;
}

RowStore& RowSet::building()
{
    if (m_stores.empty()) {
        m_stores.push_back(std::make_unique<RowStore>(m_columns.size()));
        m_firstRows.push_back(m_rowCount);
    }
    return *m_stores.back();
}

void RowSet::addCell(std::string_view text)
{
    building().addCell(text);
}

void RowSet::addNull()
{
    building().addNull();
}

void RowSet::endRow()
{
    building().endRow();
    ++m_rowCount;
}

void RowSet::finish()
{
    // Finishing can move the store's last block, so text views taken from it earlier must not be
    // used afterwards.
    if (!m_stores.empty())
        m_stores.back()->finish();
}

void RowSet::append(RowSet& other)
{
    if (other.m_columns.size() != m_columns.size())
        throw std::logic_error("appended rows have other columns");
    for (std::unique_ptr<RowStore>& store : other.m_stores) {
        // Recorded before the count grows, as it is the number of this store's first row.
        m_firstRows.push_back(m_rowCount);
        m_rowCount += store->rowCount();
        m_stores.push_back(std::move(store));
    }
    other.m_stores.clear();
    other.m_firstRows.clear();
    other.m_rowCount = 0;
}

std::pair<std::size_t, std::size_t> RowSet::storeOf(std::size_t row) const
{
    if (row >= m_rowCount)
        throw std::out_of_range("no such row");
    // Few stores (one per part read), so the search is short.
    const auto after = std::upper_bound(m_firstRows.begin(), m_firstRows.end(), row);
    // With first rows 0, 100, 100, row 100 gives 3 - 1 = store 2, row 0: the empty store 1 is
    // skipped.
    const auto store = static_cast<std::size_t>(after - m_firstRows.begin()) - 1;
    return {store, row - m_firstRows[store]};
}

std::string_view RowSet::cell(std::size_t row, int column, bool& null) const
{
    const auto [store, storeRow] = storeOf(row);
    return m_stores[store]->text(storeRow, column, null);
}

bool RowSet::isNull(std::size_t row, int column) const
{
    bool null = false;
    cell(row, column, null);
    return null;
}

std::string_view RowSet::text(std::size_t row, int column) const
{
    bool null = false;
    return cell(row, column, null);
}

} // namespace quillet
