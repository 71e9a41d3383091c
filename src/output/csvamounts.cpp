/*
 * Lists the caption and pattern pairs for a CSV export.
 */
#include "output/csvamounts.h"

namespace quillet {

std::vector<std::pair<std::string, std::string>> CsvExportFilters()
{
    return {{"CSV Files (*.csv)", "*.csv"}, {"All files (*.*)", "*.*"}};
}

} // namespace quillet
