#include "output/csvamounts.h"

namespace quillet {

namespace {

constexpr int PlainNumbersFilter = 1;

} // namespace

std::vector<std::pair<std::string, std::string>> CsvExportFilters()
{
    return {{"CSV Files (*.csv)", "*.csv"},
            {"CSV with plain numbers (*.csv)", "*.csv"},
            {"All files (*.*)", "*.*"}};
}

CsvAmounts CsvAmountsOfFilter(int filterIndex)
{
    return filterIndex == PlainNumbersFilter ? CsvAmounts::Plain : CsvAmounts::AsShown;
}

} // namespace quillet
