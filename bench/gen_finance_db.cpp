// Writes a synthetic finance database for benchmarks and demonstrations.
//   gen_finance_db OUTPUT [TRANSACTIONS] [YEARS]
#include "financegenerator.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s OUTPUT [TRANSACTIONS] [YEARS]\n", argv[0]);
        return 2;
    }
    quillet::bench::FinanceFileOptions options;
    try {
        if (argc > 2)
            options.transactions = std::stoll(argv[2]);
        if (argc > 3)
            options.years = std::stoi(argv[3]);
        quillet::bench::WriteFinanceFile(argv[1], options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
