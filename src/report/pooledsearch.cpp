#include "report/pooledsearch.h"

#include "db/query.h"
#include "db/rowset.h"
#include "db/rowstore.h"
#include "report/parallelparts.h"
#include "report/realamounts.h"
#include "report/reportcolumns.h"
#include "report/rowcurrencies.h"
#include "report/rowsearch.h"
#include "report/textfold.h"
#include "text/moneytext.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace quillet {

namespace {

// Each part of a search that runs on a thread of its own holds at least this many rows.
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
    // The two amounts of a row, as kept for their digits.
    static constexpr std::size_t AmountDigits = 0;
    static constexpr std::size_t RealAmountDigits = 1;

    const Source& source;
    const std::vector<std::string>& words;
    // By store, result column and word: whether each pooled text holds the word.
    const std::vector<std::vector<std::vector<std::vector<bool>>>>& hits;
    // How each word can occur in an amount, under the source's format and,
    // with own currencies, under the format of each currency of the book.
    const std::vector<MoneyWord>& moneyWords;
    const std::vector<std::vector<MoneyWord>>& currencyMoneyWords;
    // Each word's digits alone, for the words that can occur only in digits.
    const std::vector<std::string>& plainWords;

    // The row in hand: its number, store and cells, and whether its amounts read as money.
    std::uint32_t row = 0;
    std::size_t store = 0;
    std::vector<RowStore::StoredCell> cells{};
    bool amountRead = false;
    bool realAmountRead = false;
    std::optional<Money> rowAmount{};
    // The format its amounts are written in, how the words can occur in them,
    // and the amount it received when it shows that in its own currency.
    const TMoneyFormat* format = &source.format;
    const std::vector<MoneyWord>* rowMoneyWords = &moneyWords;
    const RowCurrencies::Received* received = nullptr;
    std::array<std::string, ReportColumns::MaxCount> folded{};
    std::array<bool, ReportColumns::MaxCount> made{};
    // The amount's and the real amount's digits: folded, and without marks.
    std::array<std::string, 2> digits{};
    std::array<bool, 2> digitsMade{};
    std::array<std::string, 2> plainDigits{};
    std::array<bool, 2> plainDigitsMade{};

    void startRow(std::uint32_t number)
    {
        row = number;
        const auto [rowStore, storeRow] = source.rows.storeOf(row);
        store = rowStore;
        source.rows.store(store).readRow(storeRow, cells.data());
        amountRead = source.realAmounts.amountRead(row);
        realAmountRead = source.realAmounts.isRead(row);
        rowAmount.reset();
        if (source.ownCurrencies)
            useRowCurrency();
        made.fill(false);
        digitsMade.fill(false);
        plainDigitsMade.fill(false);
    }

    void useRowCurrency()
    {
        const std::uint32_t currency = source.ownCurrencies->shownCurrency(row);
        format = &source.ownCurrencies->format(currency);
        rowMoneyWords = &currencyMoneyWords[currency];
        received = source.ownCurrencies->received(row);
        if (received)
            rowAmount = received->amount;
    }

    std::string_view stored(int column) const
    {
        const auto resultColumn = static_cast<std::size_t>(source.columns.source(column));
        const RowStore::StoredCell& cell = cells[resultColumn];
        return cell.pooled ? source.rows.store(store).pool(resultColumn).text(cell.poolNumber) : cell.text;
    }

    // Only a word that can occur in an amount looks at the amounts.
    Money realAmount() const { return received ? received->amount : *source.realAmounts.at(row); }

    Money amount()
    {
        if (!rowAmount)
            rowAmount = TryMoneyFromField(stored(ReportColumns::AmountColumn));
        return *rowAmount;
    }

    // An amount without a Money value is looked at as the text it is stored as.
    bool readsAsMoney(int column) const
    {
        return (column == ReportColumns::AmountColumn && amountRead) ||
               (column == ReportColumns::RealAmountColumn && realAmountRead);
    }

    const std::string& foldedCell(int column)
    {
        const auto index = static_cast<std::size_t>(column);
        std::string& text = folded[index];
        if (made[index])
            return text;
        made[index] = true;
        text.clear();
        if (column == ReportColumns::AmountColumn && amountRead) {
            AppendFoldedText(text, MoneyText(*format, amount()));
        } else if (column == ReportColumns::RealAmountColumn && realAmountRead) {
            // Deposits show the same amount twice; it is written once.
            if (amountRead && realAmount() == amount())
                text = foldedCell(ReportColumns::AmountColumn);
            else
                AppendFoldedText(text, MoneyText(*format, realAmount()));
        } else {
            AppendFoldedText(text, stored(column));
        }
        return text;
    }

    Money amountOf(std::size_t index) { return index == AmountDigits ? amount() : realAmount(); }

    const std::string& foldedDigits(std::size_t index)
    {
        if (!digitsMade[index]) {
            digitsMade[index] = true;
            digits[index].clear();
            AppendFoldedText(digits[index], MoneyDigitsText(*format, amountOf(index)));
        }
        return digits[index];
    }

    const std::string& plainDigitsOf(std::size_t index)
    {
        if (!plainDigitsMade[index]) {
            plainDigitsMade[index] = true;
            plainDigits[index] = MoneyPlainDigits(*format, amountOf(index));
        }
        return plainDigits[index];
    }

    bool digitsHold(std::size_t index, std::size_t word)
    {
        // An amount and its negation show the same digits, already looked at.
        if (index == RealAmountDigits && amountRead && Magnitude(realAmount()) == Magnitude(amount()))
            return false;
        // Marks aside, a word's digits stand together in the digits it occurs in,
        // so most amounts are ruled out without writing their marks and folding them.
        return Contains(plainDigitsOf(index), plainWords[word]) && Contains(foldedDigits(index), words[word]);
    }

    bool amountHolds(int column, std::size_t word)
    {
        switch ((*rowMoneyWords)[word]) {
        case MoneyWord::Never:
            return false;
        case MoneyWord::Anywhere:
            return Contains(foldedCell(column), words[word]);
        case MoneyWord::InDigits:
            break;
        }
        return digitsHold(column == ReportColumns::AmountColumn ? AmountDigits : RealAmountDigits, word);
    }

    bool holds(std::size_t word)
    {
        const auto& storeHits = hits[store];
        for (int column = 0; column < source.columns.count(); ++column) {
            if (readsAsMoney(column)) {
                if (amountHolds(column, word))
                    return true;
                continue;
            }
            const auto resultColumn = static_cast<std::size_t>(source.columns.source(column));
            const RowStore::StoredCell& cell = cells[resultColumn];
            if (cell.pooled ? storeHits[resultColumn][word][cell.poolNumber]
                            : Contains(foldedCell(column), words[word]))
                return true;
        }
        return false;
    }

    void run(const std::vector<std::uint32_t>& from, std::size_t begin, std::size_t end,
             std::vector<std::uint32_t>& passed)
    {
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t row = from[i];
            startRow(row);
            bool all = true;
            for (std::size_t word = 0; word < words.size() && all; ++word)
                all = holds(word);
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
    std::vector<std::vector<MoneyWord>> currencyMoneyWords;
    if (source.ownCurrencies)
        for (std::uint32_t currency = 0; currency < source.ownCurrencies->book().currencyCount(); ++currency)
            currencyMoneyWords.push_back(MoneyWords(source.ownCurrencies->format(currency), words));
    std::vector<std::string> plainWords;
    for (const std::string& word : words) {
        std::string& digits = plainWords.emplace_back();
        std::copy_if(word.begin(), word.end(), std::back_inserter(digits),
                     [](char c) { return c >= '0' && c <= '9'; });
    }

    // The rows are searched in as many parts as the machine has cores.
    const std::size_t partCount = PartCount(from.size(), RowsPerThread);
    std::vector<std::vector<std::uint32_t>> passed(partCount);
    RunInParts(partCount, [&](std::size_t part) {
        Scan state{.source = source,
                   .words = words,
                   .hits = hits,
                   .moneyWords = moneyWords,
                   .currencyMoneyWords = currencyMoneyWords,
                   .plainWords = plainWords};
        state.cells.resize(source.rows.storeCount() == 0 ? 0 : source.rows.store(0).columnCount());
        state.run(from, from.size() * part / partCount, from.size() * (part + 1) / partCount, passed[part]);
    });

    std::vector<std::uint32_t> rows;
    for (const std::vector<std::uint32_t>& part : passed)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace quillet
