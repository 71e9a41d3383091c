#pragma once

#include "db/processfolder.h"
#include "spreadsheet/pointdecimals.h"
#include "spreadsheet/sheet.h"

#include <ctime>
#include <map>
#include <string>

struct lxw_workbook;
class QIODevice;

namespace quillet {

// What a workbook says about itself, where spreadsheet programs show a file's properties.
struct WorkbookProperties
{
    std::string title;
    std::string subject;
    std::string creator;
    std::time_t created = 0;
};

// A workbook file being made in a temporary folder of its own, its sheets in
// constant memory: each row goes to a temporary file as soon as the next one
// begins, so a sheet of a million rows takes no more memory than one of ten.
// The folder and all in it go with the object; one that a killed process left is
// removed by the next workbook made. It is made, written and freed on one
// thread, whose numbers it writes with a point meanwhile. A failure throws
// EFileError with the library's text for it.
class Workbook
{
public:
    explicit Workbook(const WorkbookProperties& properties);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A new sheet after the others; valid as long as the workbook.
    Sheet addSheet(const std::string& name);
    // The same look gives the same format.
    CellFormat format(const CellLook& look);

    // Completes the file and copies it into the device; no sheet may be written after.
    void writeTo(QIODevice& device);

private:
    // First made and last gone: the library prints numbers until the workbook is freed.
    PointDecimals m_pointDecimals;
    ProcessFolder m_folder;
    std::string m_folderPath;
    lxw_workbook* m_book = nullptr;
    std::map<CellLook, CellFormat> m_formats;
};

} // namespace quillet
