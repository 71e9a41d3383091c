#pragma once

#include <cstdint>
#include <string>

namespace quillet::bench {

struct FinanceFileOptions
{
    std::int64_t transactions = 1'000'000;
    int years = 20;
    // Past ten, the accounts are named "Account N".
    int accounts = 10;
    std::uint32_t seed = 20240601;
};

// Writes a synthetic finance database of the companion application's schema:
// ten accounts by default (one closed) in two currencies, a few hundred payees, thirty
// categories with sub-categories, withdrawals, deposits and transfers, about a
// tenth unreconciled, notes with commas, quotes, line breaks and non-ASCII text,
// and some rows without category or payee, indexed by date. Replaces an existing file.
void WriteFinanceFile(const std::string& path, const FinanceFileOptions& options);

} // namespace quillet::bench
