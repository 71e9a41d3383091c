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

// How a word can occur in a money text under the format.
enum class MoneyWord {
    Never,
    // Made only of digits and marks, none of which the sign, symbol or brackets
    // hold: it can occur only in the digits, which are the same for an amount
    // and its negation.
    InDigits,
    Anywhere,
};

std::vector<MoneyWord> MoneyWords(const TMoneyFormat& format, const std::vector<std::string>& words)
{
    std::array<bool, 256> inDigits{}, inFrame{}, either{};
    for (const char c : FoldText("0123456789" + format.GroupMark + format.DecimalMark))
        inDigits[static_cast<unsigned char>(c)] = true;
    for (const Money value : {Money(-123456789), Money(123456789)}) {
        std::string text = MoneyText(format, value);
        const std::string digits = MoneyDigitsText(format, value);
        text.erase(text.find(digits), digits.size());
        for (const char c : FoldText(text))
            inFrame[static_cast<unsigned char>(c)] = true;
    }
    for (std::size_t b = 0; b < either.size(); ++b)
        either[b] = inDigits[b] || inFrame[b];
    std::vector<MoneyWord> kinds;
    for (const std::string& word : words) {
        const auto all = [&](const std::array<bool, 256>& set) {
            return std::all_of(word.begin(), word.end(),
                               [&](char c) { return set[static_cast<unsigned char>(c)]; });
        };
        const auto none = [&](const std::array<bool, 256>& set) {
            return std::none_of(word.begin(), word.end(),
                                [&](char c) { return set[static_cast<unsigned char>(c)]; });
        };
        kinds.push_back(all(inDigits) && none(inFrame) ? MoneyWord::InDigits
                        : all(either)                  ? MoneyWord::Anywhere
                                                       : MoneyWord::Never);
    }
    return kinds;
}

std::uint64_t Magnitude(Money value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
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
    const std::vector<MoneyWord>& moneyWords;

    std::vector<RowStore::StoredCell> cells;
    std::array<std::string, ReportColumns::Count> folded;
    std::array<bool, ReportColumns::Count> made{};
    // The amount's and the real amount's digits, folded.
    std::array<std::string, 2> digits;
    std::array<bool, 2> digitsMade{};
    std::optional<Money> rowAmount;

    void startRow()
    {
        made.fill(false);
        digitsMade.fill(false);
        rowAmount.reset();
    }

    std::string_view stored(int column) const
    {
        return cells[static_cast<std::size_t>(source.columns.source(column))].text;
    }

    Money amount()
    {
        if (!rowAmount)
            rowAmount = MoneyFromField(stored(ReportColumns::AmountColumn));
        return *rowAmount;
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
        } else if (column == ReportColumns::RealAmountColumn && source.realAmounts.at(row)) {
            const Money realAmount = *source.realAmounts.at(row);
            // Deposits show the same amount twice; it is written once.
            if (realAmount == amount())
                text = foldedCell(row, ReportColumns::AmountColumn);
            else
                AppendFoldedText(text, MoneyText(source.format, realAmount));
        } else {
            AppendFoldedText(text, stored(column));
        }
        return text;
    }

    const std::string& foldedDigits(Money value, std::size_t index)
    {
        if (!digitsMade[index]) {
            digitsMade[index] = true;
            digits[index].clear();
            AppendFoldedText(digits[index], MoneyDigitsText(source.format, value));
        }
        return digits[index];
    }

    bool amountHolds(std::uint32_t row, int column, std::size_t word)
    {
        switch (moneyWords[word]) {
        case MoneyWord::Never:
            return false;
        case MoneyWord::Anywhere:
            return Contains(foldedCell(row, column), words[word]);
        case MoneyWord::InDigits:
            break;
        }
        if (column == ReportColumns::AmountColumn)
            return Contains(foldedDigits(amount(), 0), words[word]);
        const Money realAmount = *source.realAmounts.at(row);
        // An amount and its negation have the same digits, already looked at.
        if (Magnitude(realAmount) == Magnitude(amount()))
            return false;
        return Contains(foldedDigits(realAmount, 1), words[word]);
    }

    bool holds(std::uint32_t row, std::size_t store, std::size_t word)
    {
        for (int column = 0; column < ReportColumns::Count; ++column) {
            const bool amount = column == ReportColumns::AmountColumn ||
                                (column == ReportColumns::RealAmountColumn && source.realAmounts.at(row));
            if (amount) {
                if (amountHolds(row, column, word))
                    return true;
                continue;
            }
            const auto resultColumn = static_cast<std::size_t>(source.columns.source(column));
            const RowStore::StoredCell& cell = cells[resultColumn];
            if (cell.pooled ? hits[store][resultColumn][word][cell.poolNumber]
                            : Contains(foldedCell(row, column), words[word]))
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
            startRow();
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
    const std::vector<MoneyWord> moneyWords = MoneyWords(source.format, words);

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
            Scan state{source, words, hits, moneyWords, {}, {}, {}, {}, {}, {}};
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
