#pragma once

#include "spreadsheet/sheetwriter.h"
#include "text/money.h"

#include <QDateTime>

#include <string>
#include <vector>

namespace quillet {

// What a workbook of a report tells about where it comes from.
struct WorkbookAbout
{
    // The report's name and range.
    std::string title;
    // The program that made it.
    std::string creator;
    // The finance file's name.
    std::string database;
    DateValue from = 0;
    DateValue to = 0;
    std::vector<std::string> accounts;
    std::string filter;
    std::string search;
    // How the amounts were converted to the base currency; empty when they were not.
    std::string conversion;
    QDateTime made;
};

// The last sheet, "About": the title, then one line each for the database, the
// range, the accounts, the filter, the search, how the amounts were converted
// (only where they were) and when the workbook was made.
class AboutSheet : public SheetWriter
{
public:
    explicit AboutSheet(WorkbookAbout about) : m_about(std::move(about)) {}

    std::string name() const override { return "About"; }
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    WorkbookAbout m_about;
};

} // namespace quillet
