/*
 * Parses a filter text once into a list of conditions, then tests rows against that list. The
 * constructor drives FilterReader through column name, "=" or WITHIN, quoted value and connective
 * until the text ends, and throws EFilterError at the first thing it cannot read. matches() finds
 * cells by the column numbers resolved while parsing, so it needs rows with the same column layout
 * as the set given to the constructor.
 */
#include "report/rowfilter.h"

#include "report/categorytree.h"

namespace quillet {

namespace {

// Reads a filter text token by token; every failure names the whole text.
class FilterReader
{
public:
    explicit FilterReader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }

    // Returns whether at least one blank was skipped.
    bool skipBlanks()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
        return m_pos > start;
    }

    // Stops before a blank, "=" or apostrophe without consuming it, so the caller can still test
    // for " WITHIN " or "=". The result points into the filter text and owns nothing.
    std::string_view columnName()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != '=' && m_text[m_pos] != ' ' && m_text[m_pos] != '\'')
            ++m_pos;
        if (m_pos == start)
            fail("a column name expected");
        return m_text.substr(start, m_pos - start);
    }

    void expect(char c, const char* what)
    {
        if (atEnd() || m_text[m_pos] != c)
            fail(what);
        ++m_pos;
    }

    // A value between apostrophes, each doubled apostrophe inside standing for one.
    std::string quotedValue()
    {
        // Remembered so that an unclosed value is reported where it opens, not at a later doubled
        // apostrophe.
        const std::size_t open = m_pos;
        expect('\'', "an apostrophe expected after \"=\"");
        std::string value;
        for (;;) {
            const std::size_t quote = m_text.find('\'', m_pos);
            if (quote == std::string_view::npos)
                fail("no closing apostrophe for the value", open);
            value.append(m_text.substr(m_pos, quote - m_pos));
            m_pos = quote + 1;
            // A second apostrophe right after this one means the pair was data: 'O''Hara' gives O,
            // then one apostrophe, then Hara, and ends at the last one.
            if (atEnd() || m_text[m_pos] != '\'')
                return value;
            value.push_back('\'');
            ++m_pos;
        }
    }

    // True for AND, false for OR.
    bool connective()
    {
        if (take("AND"))
            return true;
        if (take("OR"))
            return false;
        fail("OR or AND expected");
    }

    // Moves on only after a full match, so on false the caller can try another word at the same
    // position. What follows is not checked: "ORx" passes here as OR and fails at the blank the
    // constructor asks for next.
    bool take(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    [[noreturn]] void fail(const std::string& reason) const { fail(reason, m_pos); }

    [[noreturn]] void fail(const std::string& reason, std::size_t pos) const
    {
        throw EFilterError("Cannot read the filter \"" + std::string(m_text) + "\": " + reason +
                           " at position " + std::to_string(pos + 1));
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

RowFilter::RowFilter(std::string_view text, const RowSet& rows, std::string_view pathDelimiter)
    : m_pathDelimiter(pathDelimiter)
{
    FilterReader reader(text);
    reader.skipBlanks();
    bool andWithPrevious = false;
    while (!reader.atEnd()) {
        const std::string_view name = reader.columnName();
        // The blanks belong to the word, so exactly one must stand on either side of WITHIN. This
        // has to be tried before "=", which would fail at the blank.
        const bool within = reader.take(" WITHIN ");
        if (!within)
            reader.expect('=', "\"=\" expected after the column name");
        std::string value = reader.quotedValue();
        const int column = rows.columnIndex(name);
        if (column < 0)
            throw EFilterError("Unknown column \"" + std::string(name) + "\" in the filter \"" +
                               std::string(text) + "\"");
        m_conditions.push_back({column, std::move(value), andWithPrevious, within});
        const bool blankBefore = reader.skipBlanks();
        // Blanks after the last condition are accepted; after a connective, the end of the text is
        // an error.
        if (reader.atEnd())
            break;
        if (!blankBefore)
            reader.fail("a blank expected before OR or AND");
        andWithPrevious = reader.connective();
        if (!reader.skipBlanks())
            reader.fail("a blank expected after OR or AND");
        if (reader.atEnd())
            reader.fail("a condition expected after OR or AND");
    }
}

bool RowFilter::matches(const RowSet& rows, std::size_t row) const
{
    if (m_conditions.empty())
        return true;
    const auto holds = [&](const Condition& condition) {
        const std::string_view cell = rows.text(row, condition.column);
        // A WITHIN condition tries the path test only for a cell that differs from the value; an
        // equal cell takes the same way as "=".
        if (cell != condition.value)
            return condition.within && AtOrBelow(cell, condition.value, m_pathDelimiter);
        // Only an empty value needs the NULL check: NULL reads as empty text too.
        return !condition.value.empty() || !rows.isNull(row, condition.column);
    };
    bool result = holds(m_conditions.front());
    // With a='1' OR b='2' AND c='3', a row where a holds skips b, yet c is still read and decides:
    // the text means (a OR b) AND c. The first condition's andWithPrevious is not looked at.
    for (std::size_t i = 1; i < m_conditions.size(); ++i) {
        const Condition& condition = m_conditions[i];
        // Equal rank, left to right: a settled result skips the cell read.
        if (condition.andWithPrevious ? result : !result)
            result = holds(condition);
    }
    return result;
}

} // namespace quillet
