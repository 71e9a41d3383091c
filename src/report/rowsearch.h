#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The words of a typed search, folded (see FoldText). A row passes when every
// word occurs in some cell of it; no words let every row pass.
class RowSearch
{
public:
    explicit RowSearch(std::string_view text = {});

    bool isEmpty() const { return m_words.empty(); }
    const std::vector<std::string>& words() const { return m_words; }

    // True when every row this search passes also passes 'other': typing on
    // only narrows, so the next keystroke need look only at the last result.
    bool narrows(const RowSearch& other) const;

private:
    std::string m_folded;
    std::vector<std::string> m_words;
};

} // namespace quillet
