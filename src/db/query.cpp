/*
 * Runs a statement to its end, stores all rows, and walks them through a list of passing row
 * numbers. Open and OpenWithRows both fill m_rows and then call applyFilter, which builds that
 * list and returns to the first passing row. The field methods go from m_position through the list
 * to the stored row, so a filter change needs no new read.
 */
#include "db/query.h"

#include "db/busycounter.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/statementrows.h"
#include "text/moneytext.h"

#include <sqlite3.h>

#include <charconv>
#include <numeric>
#include <stdexcept>

namespace quillet {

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
    // Takes effect at the next Open that runs the statement; rows already stored stay as they are.
    m_intParams[name] = value;
}

Connection& Query::connection() const
{
    if (!m_connection)
        throw std::logic_error("query has no connection");
    return *m_connection;
}

void Query::Open()
{
    if (IsOpen())
        return;
    connection().Open();

    BusyCounter busy;
    const Statement statement = PrepareReading(m_connection->handle(), m_sql);
    if (m_paramCheck && statement) {
        for (const auto& [name, value] : m_intParams) {
            // Names are kept without the colon, which is added here. Values whose name the
            // statement lacks give index 0 and are skipped.
            const int index = sqlite3_bind_parameter_index(statement.get(), (":" + name).c_str());
            if (index > 0)
                sqlite3_bind_int64(statement.get(), index, value);
        }
    }
    m_rows = ReadRows(statement.get());
    applyFilter();
}

void Query::OpenWithRows(std::shared_ptr<const RowSet> rows)
{
    // Closing first replaces the rows of a query that is already open. The new rows must not be
    // null, as applyFilter reads them at once.
    Close();
    m_rows = std::move(rows);
    applyFilter();
}

void Query::Close()
{
    m_rows.reset();
    // A fresh empty list instead of clearing the old one, which others may still share. It also
    // makes Eof true while closed.
    m_passing = std::make_shared<const std::vector<std::uint32_t>>();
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
    // Needs stored rows. If only rows 1 and 4 of five pass, the list is {1, 4} and position 1
    // means row 4.
    const std::size_t count = m_rows->rowCount();
    std::vector<std::uint32_t> passing;
    if (!m_filter) {
        passing.resize(count);
        std::iota(passing.begin(), passing.end(), 0u);
    } else {
        for (std::size_t row = 0; row < count; ++row)
            if (m_filter(*m_rows, row))
                passing.push_back(static_cast<std::uint32_t>(row));
    }
    m_passing = std::make_shared<const std::vector<std::uint32_t>>(std::move(passing));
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
    return m_position >= m_passing->size();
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
    return m_rows->text((*m_passing)[m_position], index);
}

std::int64_t Query::FieldInt(std::string_view name) const
{
    const std::string_view text = FieldText(name);
    std::int64_t value = 0;
    // Reads the leading integer only: "12.50" gives 12. Empty text, text without a leading number
    // and values beyond 64 bits leave the 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Money Query::FieldMoney(std::string_view name) const
{
    return MoneyFromField(FieldText(name));
}

std::optional<Money> TryMoneyFromField(std::string_view text)
{
    // Up to this many whole digits, a plain decimal's floating value scaled to
    // Money rounds back to the decimal's own value, which is read directly.
    constexpr std::size_t ExactWholeDigits = 11;
    // Plain decimals are settled here without floating point; other forms, such as "1e3", go
    // through a double below.
    if (const std::optional<Money> value = ReadPlainDecimal(text, ExactWholeDigits))
        return value;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return TryFloatToMoney(value);
}

Money MoneyFromField(std::string_view text)
{
    if (const std::optional<Money> value = TryMoneyFromField(text))
        return *value;
    throw NotValidMoney(text);
}

} // namespace quillet
