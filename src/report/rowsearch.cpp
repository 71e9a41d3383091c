/*
 * Folds a typed search, splits it at blanks into words, and tells whether one search narrows
 * another.
 */
#include "report/rowsearch.h"

#include "report/textfold.h"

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
        // Blanks at the end of the text leave an empty range here, which must not become a word.
        if (begin != end)
            m_words.emplace_back(begin, end);
        begin = end;
    }
}

// "food mar" narrows "foo", since any cell holding food also holds foo. Every search narrows the
// empty one.
bool RowSearch::narrows(const RowSearch& other) const
{
    // Each word of the other search must lie inside one of ours.
    return std::all_of(other.m_words.begin(), other.m_words.end(), [this](const std::string& wider) {
        return std::any_of(m_words.begin(), m_words.end(), [&wider](const std::string& word) {
            return word.find(wider) != std::string::npos;
        });
    });
}

} // namespace quillet
