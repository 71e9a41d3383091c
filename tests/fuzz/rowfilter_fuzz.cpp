// Any filter text is read or refused with EFilterError, and a filter that reads
// can be applied to every row.
#include "db/rowset.h"
#include "fuzzinput.h"
#include "report/rowfilter.h"

using namespace quillet;

namespace {

// Built on the first call and shared by all later runs, so each input costs only the filter. The
// set is never deleted and lives until the process ends.
const RowSet& sampleRows()
{
    static const RowSet* rows = [] {
        auto* built = new RowSet({"TRANSCODE", "CATEGNAME", "SUBCATEGNAME", "NOTES"});
        // Some cells hold an apostrophe, "=" or "OR", which look like parts of a filter.
        const char* const cells[][4] = {{"Withdrawal", "Food", "Snacks", "it's"},
                                        {"Deposit", "", "", ""},
                                        {"Transfer", "Kid's", "a=b", "x OR y"}};
        for (const auto& row : cells) {
            for (const char* cell : row)
                built->addCell(cell);
            built->endRow();
        }
        // A last row of nulls, so that filters meet them too.
        built->addNull();
        built->addNull();
        built->addNull();
        built->addNull();
        built->endRow();
        return built;
    }();
    return *rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RowSet& rows = sampleRows();
    try {
        // Only EFilterError counts as a refusal; another exception leaves the function and ends
        // the run.
        const RowFilter filter(fuzz::AsText(data, size), rows);
        for (std::size_t row = 0; row < rows.rowCount(); ++row)
            filter.matches(rows, row);
    } catch (const EFilterError&) {
    }
    return 0;
}
