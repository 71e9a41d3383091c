#include "report/rowsearch.h"

#include "db/rowset.h"
#include "report/reportcolumns.h"
#include "report/textfold.h"
#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

RowSearch::RowSearch(std::string_view text) : m_folded(FoldText(text))
{
    auto begin = m_folded.begin();
    while (begin != m_folded.end()) {
        begin = std::find_if_not(begin, m_folded.end(), IsBlank);
        const auto end = std::find_if(begin, m_folded.end(), IsBlank);
        if (begin != end)
            m_words.emplace_back(begin, end);
        begin = end;
    }
}

bool RowSearch::matches(std::string_view foldedRow) const
{
    return std::all_of(m_words.begin(), m_words.end(), [foldedRow](const std::string& word) {
        return foldedRow.find(word) != std::string_view::npos;
    });
}

bool RowSearch::narrows(const RowSearch& other) const
{
    // Each word of the other search must lie inside one of ours.
    return std::all_of(other.m_words.begin(), other.m_words.end(), [this](const std::string& wider) {
        return std::any_of(m_words.begin(), m_words.end(), [&wider](const std::string& word) {
            return word.find(wider) != std::string::npos;
        });
    });
}

SearchIndex::SearchIndex(const RowSet& rows, const ReportColumns& columns)
{
    m_rowEnds.reserve(rows.rowCount());
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        for (int column = 0; column < ReportColumns::Count; ++column) {
            if (column == ReportColumns::AmountColumn) {
                AppendFoldedText(m_text, MoneyText(columns.amount(rows, row)));
            } else if (column == ReportColumns::RealAmountColumn) {
                const std::optional<Money> realAmount = columns.tryRealAmount(rows, row);
                AppendFoldedText(m_text, realAmount ? MoneyText(*realAmount)
                                                    : std::string(columns.text(rows, row, column)));
            } else {
                AppendFoldedText(m_text, columns.text(rows, row, column));
            }
            m_text += RowSearch::CellEnd;
        }
        m_rowEnds.push_back(m_text.size());
    }
}

std::string_view SearchIndex::row(std::size_t row) const
{
    const std::size_t begin = row == 0 ? 0 : m_rowEnds[row - 1];
    return std::string_view(m_text).substr(begin, m_rowEnds[row] - begin);
}

} // namespace quillet
