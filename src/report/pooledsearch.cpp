#include "report/pooledsearch.h"

#include "db/query.h"
#include "db/rowset.h"
#include "db/rowstore.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowsearch.h"
#include "report/textfold.h"
#include "text/moneytext.h"

#include <algorithm>
#include <array>
#include <optional>
#include <thread>

namespace quillet {

namespace {

// Fewer rows than this are searched on the calling thread alone.
constexpr std::size_t RowsPerThread = 20'000;

// Every byte that a folded money text can hold under the format: digits,
// marks, signs and brackets, and the currency symbol.
std::array<bool, 256> MoneyBytes(const TMoneyFormat& format)
{
    std::string samples = "0123456789";
    for (const Money value : {Money(-123456789), Money(123456789)})
        samples += MoneyText(format, value);
    std::array<bool, 256> bytes{};
    for (const char c : FoldText(samples))
        bytes[static_cast<unsigned char>(c)] = true;
    return bytes;
}

bool Contains(const std::string& folded, const std::string& word)
{
    return folded.find(word) != std::string::npos;
}

} // namespace

// One search over a run of rows: which pooled texts hold each word, and the
// folded texts of the row in hand, made as they are needed.
struct PooledSearch::Scan
{
    const Source& source;
    const std::vector<std::string>& words;
    // By store, result column and word: whether each pooled text holds the word.
    const std::vector<std::vector<std::vector<std::vector<bool>>>>& hits;
    const std::vector<bool>& moneyWords;

    std::vector<RowStore::StoredCell> cells;
    std::array<std::string, ReportColumns::Count> folded;
    std::array<bool, ReportColumns::Count> made{};

    Money amount() const
    {
        return MoneyFromField(
            cells[static_cast<std::size_t>(source.columns.source(ReportColumns::AmountColumn))].text);
    }

    const std::string& foldedCell(std::uint32_t row, int column)
    {
        const auto index = static_cast<std::size_t>(column);
        std::string& text = folded[index];
        if (made[index])
            return text;
        made[index] = true;
        text.clear();
        if (column == ReportColumns::AmountColumn) {
            AppendFoldedText(text, MoneyText(source.format, amount()));
        } else if (column == ReportColumns::RealAmountColumn) {
            const std::optional<Money> realAmount = source.realAmounts.at(row);
            // Deposits show the same amount twice; it is written once.
            if (realAmount && *realAmount == amount())
                text = foldedCell(row, ReportColumns::AmountColumn);
            else if (realAmount)
                AppendFoldedText(text, MoneyText(source.format, *realAmount));
            else
                AppendFoldedText(text, cells[static_cast<std::size_t>(source.columns.source(column))].text);
        } else {
            AppendFoldedText(text, cells[static_cast<std::size_t>(source.columns.source(column))].text);
        }
        return text;
    }

    bool holds(std::uint32_t row, std::size_t store, std::size_t word)
    {
        for (int column = 0; column < ReportColumns::Count; ++column) {
            const bool amount = column == ReportColumns::AmountColumn ||
                                (column == ReportColumns::RealAmountColumn && source.realAmounts.at(row));
            if (amount && !moneyWords[word])
                continue;
            const auto resultColumn = static_cast<std::size_t>(source.columns.source(column));
            const RowStore::StoredCell& cell = cells[resultColumn];
            if (!amount && cell.pooled) {
                if (hits[store][resultColumn][word][cell.poolNumber])
                    return true;
                continue;
            }
            if (Contains(foldedCell(row, column), words[word]))
                return true;
        }
        return false;
    }

    void run(const std::vector<std::uint32_t>& from, std::size_t begin, std::size_t end,
             std::vector<std::uint32_t>& passed)
    {
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t row = from[i];
            const auto [store, storeRow] = source.rows.storeOf(row);
            source.rows.store(store).readRow(storeRow, cells.data());
            made.fill(false);
            bool all = true;
            for (std::size_t word = 0; word < words.size() && all; ++word)
                all = holds(row, store, word);
            if (all)
                passed.push_back(row);
        }
    }
};

PooledSearch::PooledSearch(const RowSet& rows)
{
    m_folded.resize(rows.storeCount());
    for (std::size_t store = 0; store < rows.storeCount(); ++store) {
        const RowStore& kept = rows.store(store);
        m_folded[store].resize(kept.columnCount());
        for (std::size_t column = 0; column < kept.columnCount(); ++column) {
            const TextPool& pool = kept.pool(column);
            std::vector<std::string>& folded = m_folded[store][column];
            folded.reserve(pool.size());
            for (std::uint32_t number = 0; number < pool.size(); ++number)
                folded.push_back(FoldText(pool.text(number)));
        }
    }
}

std::vector<std::uint32_t> PooledSearch::matches(const Source& source, const RowSearch& search,
                                                 const std::vector<std::uint32_t>& from) const
{
    const std::vector<std::string>& words = search.words();
    if (words.empty())
        return from;

    std::vector<std::vector<std::vector<std::vector<bool>>>> hits(m_folded.size());
    for (std::size_t store = 0; store < m_folded.size(); ++store) {
        hits[store].resize(m_folded[store].size());
        for (std::size_t column = 0; column < m_folded[store].size(); ++column) {
            const std::vector<std::string>& texts = m_folded[store][column];
            for (const std::string& word : words) {
                std::vector<bool>& holds = hits[store][column].emplace_back(texts.size());
                for (std::size_t number = 0; number < texts.size(); ++number)
                    holds[number] = Contains(texts[number], word);
            }
        }
    }
    const std::array<bool, 256> moneyBytes = MoneyBytes(source.format);
    std::vector<bool> moneyWords;
    for (const std::string& word : words)
        moneyWords.push_back(std::all_of(word.begin(), word.end(),
                                         [&](char c) { return moneyBytes[static_cast<unsigned char>(c)]; }));

    // The rows are searched in as many parts as the machine has cores.
    const std::size_t partCount =
        from.size() < RowsPerThread ? 1
                                    : std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                                            from.size() / RowsPerThread);
    std::vector<std::vector<std::uint32_t>> passed(partCount);
    std::vector<std::thread> threads;
    for (std::size_t part = 0; part < partCount; ++part) {
        const std::size_t begin = from.size() * part / partCount;
        const std::size_t end = from.size() * (part + 1) / partCount;
        const auto scan = [&, part, begin, end] {
            Scan state{source, words, hits, moneyWords, {}, {}, {}};
            state.cells.resize(source.rows.storeCount() == 0 ? 0 : source.rows.store(0).columnCount());
            state.run(from, begin, end, passed[part]);
        };
        if (part + 1 == partCount)
            scan();
        else
            threads.emplace_back(scan);
    }
    for (std::thread& thread : threads)
        thread.join();

    std::vector<std::uint32_t> rows;
    for (const std::vector<std::uint32_t>& part : passed)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace quillet
