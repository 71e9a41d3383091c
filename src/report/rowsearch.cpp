#include "report/rowsearch.h"

#include "db/memoryblock.h"
#include "db/rowset.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/textfold.h"
#include "text/moneytext.h"

#include <algorithm>
#include <thread>

namespace quillet {

namespace {

// Fewer rows than this are folded on the calling thread alone.
constexpr std::size_t RowsPerThread = 20'000;
// The rows whose folded size sets aside room for a part's text.
constexpr std::size_t SizingRows = 1'000;
// Rows folded between two looks at whether the index is still wanted.
constexpr std::size_t CancelCheckRows = 4'096;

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

SearchIndex::SearchIndex(const Source& source, const std::atomic<bool>& cancelled)
{
    // The rows are folded in as many parts as the machine has cores. Nothing
    // here reads the program's settings, so the index can be made while the
    // window goes on.
    const std::size_t rowCount = source.rows.rowCount();
    const std::size_t partCount =
        rowCount < RowsPerThread ? 1
                                 : std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                                         rowCount / RowsPerThread);
    m_parts.resize(partCount);
    std::vector<std::thread> threads;
    for (std::size_t part = 0; part < partCount; ++part) {
        m_parts[part].firstRow = rowCount * part / partCount;
        const std::size_t end = rowCount * (part + 1) / partCount;
        const auto fold = [&, part, end] { foldRows(m_parts[part], source, end, cancelled); };
        if (part + 1 == partCount)
            fold();
        else
            threads.emplace_back(fold);
    }
    for (std::thread& thread : threads)
        thread.join();
}

void SearchIndex::foldRows(Part& part, const Source& source, std::size_t end,
                           const std::atomic<bool>& cancelled)
{
    // Fresh memory is written once, in order: huge pages spare most of the faults on it.
    ReserveLarge(part.rowEnds, end - part.firstRow);
    for (std::size_t row = part.firstRow; row < end; ++row) {
        if (row % CancelCheckRows == 0 && cancelled)
            return;
        for (int column = 0; column < ReportColumns::Count; ++column) {
            if (column == ReportColumns::AmountColumn) {
                AppendFoldedText(part.text,
                                 MoneyText(source.format, source.columns.amount(source.rows, row)));
            } else if (column == ReportColumns::RealAmountColumn) {
                const std::optional<Money> realAmount =
                    source.realAmounts.at(static_cast<std::uint32_t>(row));
                AppendFoldedText(part.text, realAmount
                                                ? MoneyText(source.format, *realAmount)
                                                : std::string(source.columns.text(source.rows, row, column)));
            } else {
                AppendFoldedText(part.text, source.columns.text(source.rows, row, column));
            }
            part.text += RowSearch::CellEnd;
        }
        part.rowEnds.push_back(part.text.size());
        // Room for the rest at the size of the first rows, instead of the text growing by copies.
        if (row - part.firstRow + 1 == SizingRows) {
            part.text.reserve(part.text.size() / SizingRows * (end - part.firstRow) * 9 / 8);
            AdviseHugePages(part.text.data(), part.text.capacity());
        }
    }
}

std::string_view SearchIndex::row(std::size_t row) const
{
    const auto after = std::upper_bound(m_parts.begin(), m_parts.end(), row,
                                        [](std::size_t r, const Part& part) { return r < part.firstRow; });
    const Part& part = *(after - 1);
    const std::size_t index = row - part.firstRow;
    const std::size_t begin = index == 0 ? 0 : part.rowEnds[index - 1];
    return std::string_view(part.text).substr(begin, part.rowEnds[index] - begin);
}

} // namespace quillet
