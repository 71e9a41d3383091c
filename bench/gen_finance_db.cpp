// Writes a synthetic finance database for benchmarks and demonstrations.
//   gen_finance_db OUTPUT [TRANSACTIONS] [YEARS]
#include "financegenerator.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace {

constexpr const char* Usage = "usage: %s OUTPUT [TRANSACTIONS] [YEARS]\n"
                              "Writes a synthetic finance database to OUTPUT, replacing any file there.\n"
                              "  TRANSACTIONS  number of transactions (default 1000000)\n"
                              "  YEARS         years they are spread over, up to today (default 20)\n"
                              "  -h, --help    show this text\n";

// A whole non-negative number, nothing before or after it.
template <typename Number> std::optional<Number> wholeNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::printf(Usage, argv[0]);
            return 0;
        }
        // An option is never taken for a file name: "--help" once wrote a file of that name.
        if (argument.size() > 1 && argument.front() == '-') {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
            std::fprintf(stderr, Usage, argv[0]);
            return 2;
        }
    }
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, Usage, argv[0]);
        return 2;
    }
    quillet::bench::FinanceFileOptions options;
    if (argc > 2) {
        const auto transactions = wholeNumber<std::int64_t>(argv[2]);
        if (!transactions) {
            std::fprintf(stderr, "%s: TRANSACTIONS must be a whole number, not %s\n", argv[0], argv[2]);
            return 2;
        }
        options.transactions = *transactions;
    }
    if (argc > 3) {
        const auto years = wholeNumber<int>(argv[3]);
        if (!years || *years == 0) {
            std::fprintf(stderr, "%s: YEARS must be a whole number above 0, not %s\n", argv[0], argv[3]);
            return 2;
        }
        options.years = *years;
    }
    try {
        quillet::bench::WriteFinanceFile(argv[1], options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
