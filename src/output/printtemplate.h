#pragma once

#include "text/money.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

// Lengths in hundredths of a millimetre, so that page breaks compare exactly.
using Mm100 = int;

struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb MoneyGreen{192, 220, 192};
inline constexpr Rgb AmountGreen{0, 128, 0};
inline constexpr Rgb AmountRed{255, 0, 0};

// A4 landscape with 10 mm margins on every side.
inline constexpr Mm100 PaperWidth = 29700;
inline constexpr Mm100 PaperHeight = 21000;
inline constexpr Mm100 PageMargin = 1000;
inline constexpr Mm100 BandWidth = 27702;
// A frame line is 1 pt thick.
inline constexpr double FrameLineMm = 25.4 / 72.0;
// Text of an item with a top or left frame line starts this far in.
inline constexpr Mm100 FramedTextIndent = 40;

// The report title: the preview's caption and the print job's name.
inline constexpr const char* ReportTitle = "Quillet Transactions Report";
// The report title with the range, "Quillet Transactions Report, 01/01/2024 - 31/01/2024":
// the title a PDF and a workbook of the report give in their properties.
std::string ReportTitleOfRange(DateValue startDate, DateValue endDate);

enum class BandKind { PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter };
enum class Align { Left, Centre, Right };

// Frame line sides of a band or an item.
enum Frame : unsigned { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8 };

// The columns of the report's query that the detail band prints.
enum class PrintColumn {
    Transdate,
    Realamount,
    Transcode,
    Fromaccount,
    Toaccount,
    Payeename,
    Categname,
    Subcategname,
    Notes,
    // Printed only for rows that carry tags.
    Tags,
    // Printed only while the report has a column added after its own.
    Added
};
inline constexpr std::size_t PrintColumnCount = 11;
// The query's column name of each PrintColumn, in enum order.
extern const std::array<const char*, PrintColumnCount> PrintColumnNames;

// Where an item's text comes from.
// Converted: a row's amount in the base currency; its column is headed by
// ConvertedTitle and totalled by ConvertedTotal.
enum class ItemSource {
    Caption,
    Title,
    Total,
    NumOfPages,
    DateTime,
    RowCount,
    PageNumber,
    Field,
    Footnote,
    Converted,
    ConvertedTitle,
    ConvertedTotal
};

struct PrintFont
{
    const char* family;
    int points;
    bool bold;
};

struct TemplateItem
{
    const char* name;
    ItemSource source;
    const char* caption; // the text of a Caption item
    PrintColumn column;  // the column of a Field item
    // Relative to the band. A growing item has no width of its own: it takes its
    // text's width from its left edge (left-aligned) or back from its right edge
    // (right-aligned), and 'left' holds that edge.
    Mm100 left;
    Mm100 top;
    Mm100 width;
    Mm100 height;
    Align align;
    PrintFont font;
    bool growing;
    bool opaque;
    unsigned frames;
    Rgb frameColour;
};

struct TemplateBand
{
    const char* name;
    BandKind kind;
    Mm100 height;
    Rgb fill;
    unsigned frame; // FrameTop or FrameBottom, silver
    std::vector<TemplateItem> items;
};

// A line in the page footer's free space left of the page number, for what the
// report holds (accounts, filter, search); placed only when there is such a line.
const TemplateItem& FootnoteItem();
// The characters of the footnote that fit the item's box in its monospaced font.
inline constexpr std::size_t FootnoteCharacters = 135;
// The total and the amount cells: money texts, printed whole on one line.
bool ShowsMoney(const TemplateItem& item);

// The six bands of the report template, in the order of BandKind.
const std::array<TemplateBand, 6>& ReportBands();
const TemplateBand& ReportBand(BandKind kind);
// The same for rows that carry tags: the notes' room is shared with a Tags column.
const TemplateBand& TaggedReportBand(BandKind kind);
// Either of them with the last column's room shared with the amounts converted
// to the base currency, and their total under them.
const TemplateBand& ConvertedReportBand(BandKind kind, bool tagged);
// The band of rows with or without tags and with a column added after the
// report's own, such as "Balance", which takes the right end of the last column's room.
const TemplateBand& PrintedReportBand(BandKind kind, bool tags, bool added);

// The texts that the print flow sets; they start with their design texts.
struct PrintTexts
{
    std::string title = "qrlblTitle";
    std::string total = "$0000.00";
    std::string numOfPages = "qrlblNumOfPages";
    // Empty: no footnote on the pages.
    std::string footnote;
    // With converted amounts: their column's title, "In EUR", and their total.
    std::string convertedTitle;
    std::string convertedTotal;
};

// The amount field's print handler: a text that reads as money is shown in the
// width-9 money form, green from zero up and red below; any other text stays as
// it is, in black. The database writes '.' as the decimal point, which is read
// as the DecimalMark, as the report table reads it.
void qrTextRealamountPrint(std::string& value, Rgb& fontColour);
// The same for an amount written in its own currency's format.
void OwnCurrencyAmountPrint(Money amount, const TMoneyFormat& format, std::string& value, Rgb& fontColour);

} // namespace quillet
