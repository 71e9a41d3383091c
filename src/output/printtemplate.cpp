/*
 * Holds the printed report's design as tables of bands and items, and derives the variants with
 * tag, converted and added columns from the plain one. Each variant starts from a copy of the
 * bands, narrows the last column and appends a new one in the room won, so the right end of the
 * rows stays where it was. The finished tables are function-local statics, built on first use and
 * handed out by reference. The functions at the end decide which items are money and how an amount
 * is written and coloured.
 */
#include "output/printtemplate.h"

#include "text/moneytext.h"

namespace quillet {

// The order must follow PrintColumn, because ShownPrintRows stores the index found for name i and
// reads it back by the enumerator's value. The last entry has no stored column behind it: cell
// answers PrintColumn::Added before it looks at the indexes.
const std::array<const char*, PrintColumnCount> PrintColumnNames = {
    "TRANSDATE", "REALAMOUNT",   "TRANSCODE", "FROMACCOUNT", "TOACCOUNT", "PAYEENAME",
    "CATEGNAME", "SUBCATEGNAME", "NOTES",     "QVTAGS",      ""};

namespace {

constexpr PrintFont CourierNew8{"Courier New", 8, false};
constexpr PrintFont CourierNew9Bold{"Courier New", 9, true};
constexpr PrintFont CourierNew10{"Courier New", 10, false};
constexpr PrintFont LucidaConsole12{"Lucida Console", 12, false};

// Column header and detail cells share their row: 0.53 mm down, 4.50 mm high.
constexpr Mm100 CellTop = 53;
// With the top at 53 a cell ends at 503, inside the 529 of its band.
constexpr Mm100 CellHeight = 450;

// An item as wide as its text: the width is 0 and the painter measures it when drawing. The edge
// is the left end of the text, or the right end with Align::Right. The column is only a filler, as
// the source is not Field.
TemplateItem growing(const char* name, ItemSource source, const char* caption, Mm100 edge, Mm100 top,
                     Mm100 height, Align align, PrintFont font)
{
    return {name, source,    caption, PrintColumn::Transdate, edge, top, 0, height, align, font, true,
            true, FrameNone, Black};
}

// The box is not filled, so the band's silver shows through and the white frame lines stand out as
// dividers.
TemplateItem columnLabel(const char* name, const char* caption, Mm100 left, Mm100 width, Align align,
                         unsigned frames)
{
    return {name,    ItemSource::Caption,
            caption, PrintColumn::Transdate,
            left,    CellTop,
            width,   CellHeight,
            align,   CourierNew8,
            false,   false,
            frames,  White};
}

// A cell of a detail row, filled white and framed in silver. Its text comes from the report
// column, so the caption stays empty.
TemplateItem field(const char* name, PrintColumn column, Mm100 left, Mm100 width, Align align,
                   unsigned frames)
{
    return {name,  ItemSource::Field, "",    column, left,   CellTop, width, CellHeight,
            align, CourierNew8,       false, true,   frames, Silver};
}

// Not filled, so that the summary band's green shows behind the text.
TemplateItem summaryLabel(const char* name, ItemSource source, const char* caption, Mm100 left, Mm100 width)
{
    return {name,      source,     caption,      PrintColumn::Transdate, left,  CellTop,
            width,     CellHeight, Align::Right, CourierNew9Bold,        false, false,
            FrameNone, Black};
}

} // namespace

std::string ReportTitleOfRange(DateValue startDate, DateValue endDate)
{
    return std::string(ReportTitle) + ", " + ShortDateText(startDate) + " - " + ShortDateText(endDate);
}

// The bands must stand in the order of BandKind, whose value is used as the index. In the column
// header and the detail band the last item must be the last column, since the variants below
// change items.back() and append after it. A column's left and width are given in both bands and
// have to be changed together. In the footer the page number grows left from 24739 and the number
// of pages grows right from 24765, so the two texts never meet however many digits they have.
const std::array<TemplateBand, 6>& ReportBands()
{
    static const std::array<TemplateBand, 6> bands = {
        TemplateBand{"PageHeaderBand1",
                     BandKind::PageHeader,
                     1058,
                     White,
                     FrameNone,
                     {growing("qrlblPageHeader", ItemSource::Caption, ReportTitle, 212, 317, 582, Align::Left,
                              LucidaConsole12),
                      {"qrSysDate", ItemSource::DateTime, "", PrintColumn::Transdate, 19050, 212, 8520, 582,
                       Align::Right, CourierNew8, false, true, FrameNone, Black}}},
        TemplateBand{
            "TitleBand1",
            BandKind::Title,
            1058,
            White,
            FrameNone,
            {growing("qrlblTitle", ItemSource::Title, "", 423, 370, 450, Align::Left, CourierNew10),
             growing("QRLabel10", ItemSource::Caption, "Number of transactions:", 19579, 265, 450,
                     Align::Left, CourierNew10),
             growing("QRSysData1", ItemSource::RowCount, "", 24553, 265, 450, Align::Left, CourierNew10)}},
        TemplateBand{"ColumnHeaderBand1",
                     BandKind::ColumnHeader,
                     529,
                     Silver,
                     FrameNone,
                     {columnLabel("QRLabel1", "Date", 53, 2011, Align::Centre, FrameRight),
                      columnLabel("QRLabel2", "Amount", 2090, 2249, Align::Centre, FrameNone),
                      columnLabel("QRLabel3", "Code", 4419, 2011, Align::Centre, FrameLeft | FrameRight),
                      columnLabel("QRLabel4", "From Acc.", 6482, 2646, Align::Centre, FrameRight),
                      columnLabel("QRLabel5", "To Acc.", 9181, 2646, Align::Centre, FrameRight),
                      columnLabel("QRLabel6", "Payee", 11880, 2646, Align::Centre, FrameRight),
                      columnLabel("QRLabel7", "Category", 14605, 2646, Align::Centre, FrameRight),
                      columnLabel("QRLabel8", "Sub Categ.", 17330, 2646, Align::Centre, FrameRight),
                      columnLabel("QRLabel9", "Notes", 20055, 2011, Align::Left, FrameNone)}},
        TemplateBand{
            "DetailBand1",
            BandKind::Detail,
            529,
            White,
            FrameTop,
            {field("qrTextTransdate", PrintColumn::Transdate, 53, 2011, Align::Left, FrameRight),
             field("qrTextRealamount", PrintColumn::Realamount, 2090, 2249, Align::Right, FrameNone),
             field("qrTextTranscode", PrintColumn::Transcode, 4419, 2011, Align::Left,
                   FrameLeft | FrameRight),
             field("qrTextFromaccount", PrintColumn::Fromaccount, 6482, 2646, Align::Left, FrameRight),
             field("qrTextToaccount", PrintColumn::Toaccount, 9181, 2646, Align::Left, FrameRight),
             field("qrTextPayeename", PrintColumn::Payeename, 11880, 2646, Align::Left, FrameRight),
             field("qrTextCategname", PrintColumn::Categname, 14605, 2646, Align::Left, FrameRight),
             field("qrTextSubcategname", PrintColumn::Subcategname, 17330, 2646, Align::Left, FrameRight),
             field("qrTextNotes", PrintColumn::Notes, 20055, 7488, Align::Left, FrameNone)}},
        TemplateBand{"SummaryBand1",
                     BandKind::Summary,
                     529,
                     MoneyGreen,
                     FrameBottom,
                     {summaryLabel("QRLabel11", ItemSource::Caption, "Total:", 53, 2011),
                      summaryLabel("qrlblTotal", ItemSource::Total, "", 2090, 2249)}},
        TemplateBand{
            "PageFooterBand1",
            BandKind::PageFooter,
            529,
            White,
            FrameTop,
            {growing("QRExpr1", ItemSource::PageNumber, "", 24739, 53, 423, Align::Right, CourierNew8),
             growing("qrlblNumOfPages", ItemSource::NumOfPages, "", 24765, 53, 423, Align::Left,
                     CourierNew8)}},
    };
    return bands;
}

// Has the top and height of the footer's page numbers and ends at 23053, which leaves 16.86 mm for
// the page number growing left from 24739. As its width is fixed, a longer text is wrapped and
// only the lines that fit its height are drawn.
const TemplateItem& FootnoteItem()
{
    static const TemplateItem item{"qrlblFootnote",
                                   ItemSource::Footnote,
                                   "",
                                   PrintColumn::Transdate,
                                   53,
                                   53,
                                   23000,
                                   423,
                                   Align::Left,
                                   CourierNew8,
                                   false,
                                   true,
                                   FrameNone,
                                   Black};
    return item;
}

const TemplateBand& ReportBand(BandKind kind)
{
    return ReportBands()[static_cast<std::size_t>(kind)];
}

namespace {

// The notes keep the left half of their room and the tags take the right half.
constexpr Mm100 TagsLeft = 23826;

// Splits the room of the notes, 20055 to 27543. The notes become 23826 - 20055 - 27 = 3744 wide
// and the tags get 27543 - 23826 = 3717. The 27 is the gap between the two columns.
std::array<TemplateBand, 6> TaggedBands()
{
    std::array<TemplateBand, 6> bands = ReportBands();
    TemplateBand& header = bands[static_cast<std::size_t>(BandKind::ColumnHeader)];
    header.items.back().frames = FrameRight;
    header.items.back().width = TagsLeft - header.items.back().left - 27;
    header.items.push_back(columnLabel("qrlblTags", "Tags", TagsLeft, 2011, Align::Left, FrameNone));
    TemplateBand& detail = bands[static_cast<std::size_t>(BandKind::Detail)];
    TemplateItem& notes = detail.items.back();
    // Taken before the notes are narrowed, as the tags must end where the notes ended.
    const Mm100 right = notes.left + notes.width;
    notes.width = TagsLeft - notes.left - 27;
    notes.frames = FrameRight;
    detail.items.push_back(
        field("qrTextTags", PrintColumn::Tags, TagsLeft, right - TagsLeft, Align::Left, FrameNone));
    return bands;
}

// The converted amounts take the right end of the last column's room, as wide as the amounts.
constexpr Mm100 ConvertedWidth = 2249;

// Works on whichever column is last, notes or tags. Both end at 27543, so the new column starts at
// 25294 either way; the notes shrink from 7488 to 5212, the tags from 3717 to 1441. The bands come
// by value, so the caller's table is left as it was.
std::array<TemplateBand, 6> WithConvertedColumn(std::array<TemplateBand, 6> bands)
{
    TemplateBand& detail = bands[static_cast<std::size_t>(BandKind::Detail)];
    TemplateItem& last = detail.items.back();
    // Must be worked out before the next line changes the width it is based on.
    const Mm100 left = last.left + last.width - ConvertedWidth;
    last.width -= ConvertedWidth + 27;
    last.frames |= FrameRight;
    TemplateItem amount =
        field("qrTextConverted", PrintColumn::Realamount, left, ConvertedWidth, Align::Right, FrameNone);
    // field() set the source to Field, which would print the row's stored amount; this source asks
    // for the converted one and also makes ShowsMoney true.
    amount.source = ItemSource::Converted;
    detail.items.push_back(amount);
    // The last title keeps its width, which ends well before the converted amounts.
    TemplateBand& header = bands[static_cast<std::size_t>(BandKind::ColumnHeader)];
    TemplateItem title = columnLabel("qrlblConverted", "", left, ConvertedWidth, Align::Centre, FrameLeft);
    // The caption is empty because the heading's text is supplied through this source.
    title.source = ItemSource::ConvertedTitle;
    header.items.push_back(title);
    TemplateBand& summary = bands[static_cast<std::size_t>(BandKind::Summary)];
    // Same left and width as the column above, so the total lines up with the amounts it sums.
    summary.items.push_back(
        summaryLabel("qrlblConvertedTotal", ItemSource::ConvertedTotal, "", left, ConvertedWidth));
    return bands;
}

} // namespace

const TemplateBand& TaggedReportBand(BandKind kind)
{
    static const std::array<TemplateBand, 6> bands = TaggedBands();
    return bands[static_cast<std::size_t>(kind)];
}

// Both variants are built at the first call, whichever is asked for, and live until the program
// ends.
const TemplateBand& ConvertedReportBand(BandKind kind, bool tagged)
{
    static const std::array<TemplateBand, 6> plain = WithConvertedColumn(ReportBands());
    static const std::array<TemplateBand, 6> withTags = WithConvertedColumn(TaggedBands());
    return (tagged ? withTags : plain)[static_cast<std::size_t>(kind)];
}

namespace {

// As wide as the amount's column, at the right end of the band.
constexpr Mm100 AddedWidth = 2249;

// Puts the added column at 25294 to 27543, in the last column's room. The header title and the
// last field start at the same left, so endBefore gives both the same new width: 25294 - 20055 -
// 27 = 5212 for the notes, 1441 for the tags. Both are narrowed before the push_back calls, which
// may move the items and leave references to them dangling.
std::array<TemplateBand, 6> WithAddedColumn(std::array<TemplateBand, 6> bands)
{
    TemplateBand& detail = bands[static_cast<std::size_t>(BandKind::Detail)];
    TemplateItem& lastField = detail.items.back();
    const Mm100 left = lastField.left + lastField.width - AddedWidth;
    // The last column ends a gap before it, with a line, in the header as in the rows.
    const auto endBefore = [left](TemplateItem& item) {
        item.width = left - item.left - 27;
        item.frames |= FrameRight;
    };
    endBefore(lastField);
    detail.items.push_back(
        field("qrTextAdded", PrintColumn::Added, left, AddedWidth, Align::Right, FrameNone));
    TemplateBand& header = bands[static_cast<std::size_t>(BandKind::ColumnHeader)];
    endBefore(header.items.back());
    header.items.push_back(columnLabel("qrlblAdded", "Balance", left, AddedWidth, Align::Centre, FrameNone));
    return bands;
}

} // namespace

// Covers the four combinations of tags and added column. The converted column is not among them;
// it comes from ConvertedReportBand.
const TemplateBand& PrintedReportBand(BandKind kind, bool tags, bool added)
{
    if (!added)
        return tags ? TaggedReportBand(kind) : ReportBand(kind);
    static const std::array<TemplateBand, 6> plain = WithAddedColumn(ReportBands());
    static const std::array<TemplateBand, 6> tagged = WithAddedColumn(TaggedBands());
    return (tags ? tagged : plain)[static_cast<std::size_t>(kind)];
}

// PagePainter keeps these items on one line and shrinks them to fit instead of wrapping. The
// column is checked only together with Field, as other items carry a column merely as a filler.
bool ShowsMoney(const TemplateItem& item)
{
    return item.source == ItemSource::Total || item.source == ItemSource::Converted ||
           item.source == ItemSource::ConvertedTotal ||
           (item.source == ItemSource::Field && item.column == PrintColumn::Realamount);
}

// value is both input and output: the stored text is parsed and replaced by the formatted amount.
// A text that is no amount stays as it is, in black.
void qrTextRealamountPrint(std::string& value, Rgb& fontColour)
{
    const std::optional<Money> amount = TryParseMoney(WithDecimalMark(value));
    if (!amount) {
        fontColour = Black;
        return;
    }
    OwnCurrencyAmountPrint(*amount, MoneyFormat, value, fontColour);
}

// Zero counts as positive and is printed in green. The old content of value is not read, so
// callers that already have the amount need no text to parse.
void OwnCurrencyAmountPrint(Money amount, const TMoneyFormat& format, std::string& value, Rgb& fontColour)
{
    fontColour = amount >= 0 ? AmountGreen : AmountRed;
    value = MoneyText(format, amount, 9, 2);
}

} // namespace quillet
