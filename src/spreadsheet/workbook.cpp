/*
 * Makes an xlsx file with libxlsxwriter inside a temporary folder and copies the finished file
 * into a Qt device. The constructor opens the library's workbook there, sheets and formats are
 * then added to it, and writeTo closes it and reads the file back. All of them share m_book, which
 * writeTo sets to null, so it can run only once and nothing can be added after it.
 */
#include "spreadsheet/workbook.h"

#include "db/processfolder.h"
#include "output/fileerror.h"
#include "spreadsheet/workbookerror.h"

#include <QFile>
#include <QIODevice>

#include <xlsxwriter.h>

#include <vector>

namespace quillet {

namespace {

constexpr lxw_color_t HeaderColour = 0xC0DCC0;
// The copy goes in blocks of 1 MiB, so a file of 2.5 MiB takes three reads with data and a fourth
// that returns 0 and ends the loop.
constexpr qint64 CopyBytes = 1 << 20;

const char* FileName = "workbook.xlsx";
// Named after the process, so that the next workbook removes one a killed process left.
const char* FolderPrefix = "quillet-workbook-";

} // namespace

Workbook::Workbook(const WorkbookProperties& properties) : m_folder(FolderPrefix)
{
    if (!m_folder.isValid())
        throw EFileError(StreamWriteError);
    m_folderPath = m_folder.path();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_folderPath.data();
    m_book = workbook_new_opt((m_folderPath + "/" + FileName).c_str(), &options);
    if (!m_book)
        throw EFileError(StreamWriteError);
    // The library's property fields are pointers to non-const char, which the const properties
    // cannot give, hence the copies.
    std::string title = properties.title;
    std::string subject = properties.subject;
    std::string creator = properties.creator;
    lxw_doc_properties described{};
    described.title = title.data();
    described.subject = subject.data();
    described.author = creator.data();
    described.created = properties.created;
    CheckWorkbook(workbook_set_properties(m_book, &described));
}

Workbook::~Workbook()
{
    // A workbook given up on is freed without being written.
    if (m_book)
        lxw_workbook_free(m_book);
}

Sheet Workbook::addSheet(const std::string& name)
{
    // The library returns null for a name it refuses, such as one already used or longer than 31
    // characters.
    lxw_worksheet* sheet = workbook_add_worksheet(m_book, name.c_str());
    if (!sheet)
        throw EFileError(StreamWriteError);
    return Sheet(*this, sheet);
}

CellFormat Workbook::format(const CellLook& look)
{
    const auto found = m_formats.find(look);
    if (found != m_formats.end())
        return found->second;
    lxw_format* made = workbook_add_format(m_book);
    if (!made)
        throw EFileError(StreamWriteError);
    if (!look.numberFormat.empty())
        format_set_num_format(made, look.numberFormat.c_str());
    if (look.bold)
        format_set_bold(made);
    if (look.lines)
        format_set_text_wrap(made);
    if (look.header) {
        format_set_bg_color(made, HeaderColour);
        format_set_align(made, LXW_ALIGN_CENTER);
    }
    // The map holds only the pointer; the library owns the format and frees it with the workbook.
    m_formats.emplace(look, made);
    return made;
}

void Workbook::writeTo(QIODevice& device)
{
    lxw_workbook* book = m_book;
    // Closing frees the workbook, also when it fails.
    m_book = nullptr;
    CheckWorkbook(workbook_close(book));
    // The complete file exists only once the library has closed the workbook, so it is opened here
    // and not earlier.
    QFile file(QString::fromStdString(m_folderPath + "/" + FileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(StreamWriteError);
    std::vector<char> block(CopyBytes);
    for (;;) {
        const qint64 read = file.read(block.data(), CopyBytes);
        if (read < 0)
            throw EFileError(StreamWriteError);
        if (read == 0 || device.write(block.data(), read) != read)
            return;
    }
}

} // namespace quillet
