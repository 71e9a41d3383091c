#pragma once

#include <atomic>
#include <string>

namespace quillet {

class Sheet;

// What one view of a report puts in a workbook: a sheet of its own. A new view
// gets a writer of its own; WriteWorkbook puts any of them in one file.
class SheetWriter
{
public:
    virtual ~SheetWriter() = default;
    // The sheet's tab name.
    virtual std::string name() const = 0;
    // Writes the sheet, its columns first and then its rows top to bottom; false
    // when stop was set meanwhile.
    virtual bool write(Sheet& sheet, const std::atomic<bool>& stop) const = 0;
};

} // namespace quillet
