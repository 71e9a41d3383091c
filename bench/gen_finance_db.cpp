// Writes a synthetic finance database for benchmarks and demonstrations.
//   gen_finance_db [--shape=even|lopsided|current] OUTPUT [TRANSACTIONS] [YEARS] [ACCOUNTS]
#include "financegenerator.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Serves as a printf format with one %s for the program name, so each use passes argv[0], and a
// literal percent sign added here has to be doubled.
constexpr const char* Usage =
    "usage: %s [--shape=even|lopsided|current] OUTPUT [TRANSACTIONS] [YEARS] [ACCOUNTS]\n"
    "Writes a synthetic finance database to OUTPUT, replacing any file there.\n"
    "  TRANSACTIONS      number of transactions (default 1000000)\n"
    "  YEARS             years they are spread over, up to today (default 20)\n"
    "  ACCOUNTS          number of accounts (default 10, lopsided 40)\n"
    "  --shape=even      payees chosen evenly, short notes on most rows (the default)\n"
    "  --shape=lopsided  most rows to one payee, long notes on few, some very large amounts\n"
    "  --shape=current   the even shape in today's layout: nested categories, split and\n"
    "                    deleted transactions, times, every status, 64-bit ids from 2025\n"
    "  -h, --help        show this text\n";

// A whole non-negative number, nothing before or after it.
template <typename Number> std::optional<Number> wholeNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports empty text and values too large for Number as errors; for "12x" it
    // succeeds but stops at the x, which the comparison with the end catches. It takes neither
    // leading spaces nor a plus sign, so those are refused as well.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Matches the whole argument, so a misspelt shape such as "--shape=evn" comes back empty and main
// reports it as an unknown option.
std::optional<quillet::bench::FinanceShape> ShapeNamed(std::string_view argument)
{
    using quillet::bench::FinanceShape;
    if (argument == "--shape=even")
        return FinanceShape::Even;
    if (argument == "--shape=lopsided")
        return FinanceShape::Lopsided;
    if (argument == "--shape=current")
        return FinanceShape::Current;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    quillet::bench::FinanceFileOptions options;
    std::vector<const char*> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::printf(Usage, argv[0]);
            return 0;
        }
        // Options may stand before, between or after the positional arguments; when a shape is
        // given twice, the last one counts.
        if (const auto shape = ShapeNamed(argument)) {
            options.shape = *shape;
            continue;
        }
        // An option is never taken for a file name: "--help" once wrote a file of that name.
        if (argument.size() > 1 && argument.front() == '-') {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
            std::fprintf(stderr, Usage, argv[0]);
            return 2;
        }
        // A lone "-" also arrives here, since the option test needs at least two characters.
        arguments.push_back(argv[i]);
    }
    if (arguments.empty() || arguments.size() > 4) {
        std::fprintf(stderr, Usage, argv[0]);
        return 2;
    }
    if (arguments.size() > 1) {
        // Zero passes here, unlike for the years and the accounts.
        const auto transactions = wholeNumber<std::int64_t>(arguments[1]);
        if (!transactions) {
            std::fprintf(stderr, "%s: TRANSACTIONS must be a whole number, not %s\n", argv[0], arguments[1]);
            return 2;
        }
        options.transactions = *transactions;
    }
    if (arguments.size() > 2) {
        const auto years = wholeNumber<int>(arguments[2]);
        if (!years || *years == 0) {
            std::fprintf(stderr, "%s: YEARS must be a whole number above 0, not %s\n", argv[0], arguments[2]);
            return 2;
        }
        options.years = *years;
    }
    if (arguments.size() > 3) {
        const auto accounts = wholeNumber<int>(arguments[3]);
        // Zero is refused because in FinanceFileOptions it means the shape's own number of
        // accounts; leaving the argument out gives that.
        if (!accounts || *accounts == 0) {
            std::fprintf(stderr, "%s: ACCOUNTS must be a whole number above 0, not %s\n", argv[0],
                         arguments[3]);
            return 2;
        }
        options.accounts = *accounts;
    }
    // Exit status 1 means that writing failed, 2 that the command line was wrong; GeneratedFile
    // treats either as a failure.
    try {
        quillet::bench::WriteFinanceFile(arguments[0], options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
