#include "db/query.h"

#include "db/busycounter.h"
#include "db/connection.h"
#include "db/dberror.h"

#include <sqlite3.h>

#include <charconv>
#include <numeric>
#include <stdexcept>

namespace quillet {

namespace {

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Prepare and step report no message of their own, so the code's standard text is used.
[[noreturn]] void fail(int rc)
{
    throw EDatabaseError(rc & 0xFF, std::string());
}

std::shared_ptr<RowSet> readAll(sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    std::vector<std::string> names;
    names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        names.emplace_back(sqlite3_column_name(statement, c));
    auto rows = std::make_shared<RowSet>(std::move(names));
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                rows->addNull();
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            rows->addCell(std::string_view(text, sqlite3_column_bytes(statement, c)));
        }
        rows->endRow();
    }
    if (rc != SQLITE_DONE)
        fail(rc);
    return rows;
}

} // namespace

Query::Query(Connection& connection) : m_connection(&connection)
{
    m_connection->bind(this);
}

Query::~Query()
{
    if (m_connection)
        m_connection->unbind(this);
}

void Query::setIntParam(const std::string& name, std::int64_t value)
{
    m_intParams[name] = value;
}

void Query::Open()
{
    if (IsOpen())
        return;
    if (!m_connection)
        throw std::logic_error("query has no connection");
    m_connection->Open();

    BusyCounter busy;
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(m_connection->handle(), m_sql.c_str(), -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK)
        fail(rc);
    if (statement && !sqlite3_stmt_readonly(statement.get()))
        fail(SQLITE_READONLY);
    if (m_paramCheck) {
        for (const auto& [name, value] : m_intParams) {
            const int index = sqlite3_bind_parameter_index(statement.get(), (":" + name).c_str());
            if (index > 0)
                sqlite3_bind_int64(statement.get(), index, value);
        }
    }
    m_rows = statement ? readAll(statement.get()) : std::make_shared<RowSet>(std::vector<std::string>());
    applyFilter();
}

void Query::Close()
{
    m_rows.reset();
    m_passing.clear();
    m_passing.shrink_to_fit();
    m_position = 0;
}

void Query::setRowFilter(RowPredicate predicate)
{
    m_filter = std::move(predicate);
    if (IsOpen())
        applyFilter();
}

void Query::applyFilter()
{
    const std::size_t count = m_rows->rowCount();
    m_passing.clear();
    if (!m_filter) {
        m_passing.resize(count);
        std::iota(m_passing.begin(), m_passing.end(), 0u);
    } else {
        for (std::size_t row = 0; row < count; ++row)
            if (m_filter(*m_rows, row))
                m_passing.push_back(static_cast<std::uint32_t>(row));
    }
    m_position = 0;
}

void Query::First()
{
    m_position = 0;
}

void Query::Next()
{
    if (!Eof())
        ++m_position;
}

bool Query::Eof() const
{
    return m_position >= m_passing.size();
}

int Query::column(std::string_view name) const
{
    if (!IsOpen() || Eof())
        throw std::runtime_error("no current row");
    const int index = m_rows->columnIndex(name);
    if (index < 0)
        throw std::runtime_error(std::string(name) + ": field not found");
    return index;
}

std::string_view Query::FieldText(std::string_view name) const
{
    const int index = column(name);
    return m_rows->text(m_passing[m_position], index);
}

std::int64_t Query::FieldInt(std::string_view name) const
{
    const std::string_view text = FieldText(name);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Money Query::FieldMoney(std::string_view name) const
{
    return MoneyFromField(FieldText(name));
}

Money MoneyFromField(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return FloatToMoney(value);
}

} // namespace quillet
