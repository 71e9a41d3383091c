#pragma once

#include <cstdint>
#include <string>

namespace quillet::bench {

// How the transactions of a file are spread.
enum class FinanceShape {
    // Payees chosen evenly, a short note on three rows in four, amounts up to 5,000.
    Even,
    // Most rows to one payee, a note of a sentence or two on one row in twenty,
    // mostly small amounts with a few salaries and some very large ones, forty accounts.
    Lopsided,
    // The even shape in the layout files are written in today: categories nested
    // three deep, split transactions, times of day, deleted rows, a third of the
    // rows not reconciled, and 64-bit time-based ids from 2025 on.
    Current,
};

struct FinanceFileOptions
{
    std::int64_t transactions = 1'000'000;
    int years = 20;
    // Past ten, the accounts are named "Account N"; 0 takes the shape's own number.
    int accounts = 0;
    FinanceShape shape = FinanceShape::Even;
    std::uint32_t seed = 20240601;
};

// Writes a synthetic finance database of the companion application's schema:
// ten accounts by default (one closed) in two currencies, a few hundred payees, thirty
// categories with sub-categories, withdrawals, deposits and transfers, about a
// tenth unreconciled, notes with commas, quotes, line breaks and non-ASCII text,
// and some rows without category or payee, indexed by date; the shape decides
// how payees, notes and amounts are spread, and in which layout they are
// written. Replaces an existing file.
void WriteFinanceFile(const std::string& path, const FinanceFileOptions& options);

} // namespace quillet::bench
