#pragma once

#include "db/rowset.h"
#include "text/money.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Connection;

// A read-only query bound to a connection. Open runs the statement and keeps
// all its rows; First/Next/Eof walk the rows that pass the row filter.
class Query
{
public:
    explicit Query(Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSql(std::string sql) { m_sql = std::move(sql); }
    const std::string& sql() const { return m_sql; }
    // When on, ":NAME" in the statement is a parameter; when off, a colon is an ordinary character.
    void setParamCheck(bool on) { m_paramCheck = on; }
    void setIntParam(const std::string& name, std::int64_t value);

    // Does nothing when open. Opens the connection first when it is closed (its
    // AfterConnect included). Throws EDatabaseError; the query then stays closed.
    // A statement that would write to the database is refused.
    void Open();
    // Opens with rows of this statement that were read elsewhere (on connections of
    // their own to the same file), as if Open had read them.
    void OpenWithRows(std::shared_ptr<const RowSet> rows);
    void Close();
    bool IsOpen() const { return m_rows != nullptr; }

    // A client-side row filter over the stored rows; an empty function lets every row pass.
    using RowPredicate = std::function<bool(const RowSet&, std::size_t row)>;
    void setRowFilter(RowPredicate predicate);

    void First();
    void Next();
    bool Eof() const;

    // Fields of the current row by column name (any letter case). NULL gives "" or 0.
    // Throws std::runtime_error for a column the result lacks.
    std::string_view FieldText(std::string_view name) const;
    std::int64_t FieldInt(std::string_view name) const;
    Money FieldMoney(std::string_view name) const;

    // Throws std::logic_error once the connection is gone.
    Connection& connection() const;
    // The stored rows, shared so that a table can keep them after Close; null while closed.
    std::shared_ptr<const RowSet> rows() const { return m_rows; }
    // Row numbers of the passing rows, in result order.
    const std::vector<std::uint32_t>& passingRows() const { return *m_passing; }
    // The same list to keep: it never changes, a new filter or result makes a new one.
    using PassingRows = std::shared_ptr<const std::vector<std::uint32_t>>;
    const PassingRows& sharedPassingRows() const { return m_passing; }

private:
    int column(std::string_view name) const;
    void applyFilter();

    friend class Connection;
    Connection* m_connection; // null once the connection is gone
    std::string m_sql;
    bool m_paramCheck = true;
    std::map<std::string, std::int64_t> m_intParams;
    std::shared_ptr<const RowSet> m_rows;
    RowPredicate m_filter;
    PassingRows m_passing = std::make_shared<const std::vector<std::uint32_t>>();
    std::size_t m_position = 0;
};

// A stored value's text read as money: as a floating value, then FloatToMoney.
// A text that is not a number reads as 0. A number without a Money value (beyond
// the Money range, infinite, NaN) fails with the EConvertError of ParseMoney
// for the text.
Money MoneyFromField(std::string_view text);
// The same reading, empty where MoneyFromField fails.
std::optional<Money> TryMoneyFromField(std::string_view text);

} // namespace quillet
