/*
 * Writes a two-column sheet of bold labels and their values under a title. The column widths are
 * measured first from the labels and texts, then the lines are written from top to bottom with a
 * running row number.
 */
#include "spreadsheet/aboutsheet.h"

#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"
#include "text/moneytext.h"

namespace quillet {

namespace {

// The made moment as the spreadsheet counts time: days since 30 December 1899 and the fraction of the day.
double SheetTime(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // The time is a share of the day's 86400000 milliseconds: 18:00 adds 64800000 / 86400000 =
    // 0.75.
    return EncodeDate(date.year(), date.month(), date.day()) + time.msecsSinceStartOfDay() / 86400000.0;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

} // namespace

bool AboutSheet::write(Sheet& sheet, const std::atomic<bool>&) const
{
    const std::string accounts = Joined(m_about.accounts);
    // Measured apart from the writing below, so a line added there needs its label and text here
    // too.
    ColumnWidths widths(2);
    for (const char* label : {"Database", "From", "To", "Accounts", "Filter", "Search", "Made"})
        widths.text(0, label);
    if (!m_about.conversion.empty())
        widths.text(0, "Converted");
    for (const std::string* text : {&m_about.database, &accounts, &m_about.filter, &m_about.search, &m_about.conversion})
        widths.text(1, *text);
    widths.characters(1, std::char_traits<char>::length(DateTimeNumberFormat));
    widths.apply(sheet, TMoneyFormat());

    const CellFormat bold = sheet.format({{}, true});
    const CellFormat date = sheet.format({DateNumberFormat});
    // The title runs on over the empty cells beside it.
    sheet.writeText(0, 0, m_about.title, bold);
    int row = 2;
    // Writes the label and returns its row for the value beside it, then moves on. Rows start at
    // 2, so "Made" lands on row 9 with a "Converted" line and on row 8 without one.
    const auto line = [&](const char* label) {
        sheet.writeText(row, 0, label, bold);
        return row++;
    };
    sheet.writeText(line("Database"), 1, m_about.database);
    sheet.writeNumber(line("From"), 1, m_about.from, date);
    sheet.writeNumber(line("To"), 1, m_about.to, date);
    sheet.writeText(line("Accounts"), 1, accounts);
    sheet.writeText(line("Filter"), 1, m_about.filter);
    sheet.writeText(line("Search"), 1, m_about.search);
    if (!m_about.conversion.empty())
        sheet.writeText(line("Converted"), 1, m_about.conversion);
    sheet.writeNumber(line("Made"), 1, SheetTime(m_about.made), sheet.format({DateTimeNumberFormat}));
    return true;
}

} // namespace quillet
