// Writes a synthetic finance database for benchmarks and demonstrations.
//   gen_finance_db OUTPUT [TRANSACTIONS] [YEARS] [ACCOUNTS]
#include "financegenerator.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: %s OUTPUT [TRANSACTIONS] [YEARS] [ACCOUNTS]\n", argv[0]);
        return 2;
    }
    quillet::bench::FinanceFileOptions options;
    try {
        if (argc > 2)
            options.transactions = std::stoll(argv[2]);
        if (argc > 3)
            options.years = std::stoi(argv[3]);
        if (argc > 4)
            options.accounts = std::stoi(argv[4]);
        quillet::bench::WriteFinanceFile(argv[1], options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
