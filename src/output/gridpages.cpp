/*
 * Lays a PrintableGrid out as pages of placed bands and items. GridPrintout shares the value
 * columns out with GridColumnPages and cuts the lines into runs of GridLinesPerPage; page() works
 * out which columns and lines a page number stands for and gives them to a PageMaker. That chooses
 * the type size and column width first, then stacks page header, column header, one band per line
 * and footer. The placed bands and items point to designs held as constants, while their texts are
 * their own.
 */
#include "output/gridpages.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr PrintFont CourierNew10Bold{"Courier New", 10, true};

// Cells sit in their band as the report's do.
constexpr Mm100 CellTop = 53;
// With CellTop, a cell ends at 53 + 450 = 503, inside its band of 529.
constexpr Mm100 CellHeight = 450;
constexpr Mm100 LabelLeft = PageMargin + 53;
constexpr Mm100 LabelWidth = 4100;
// The label box ends at 53 + 4100 = 4153 from the margin, 47 short of the first value column.
constexpr Mm100 ValuesLeft = PageMargin + 4200;
constexpr Mm100 ValueWidth = 1560;
// A page of few columns spreads them up to this width each, in the larger type.
constexpr Mm100 WideValueWidth = 3000;
constexpr int ColumnsInLargerType = 8;
constexpr Mm100 SubLineIndent = 400;
constexpr Mm100 RightEdge = PageMargin + BandWidth - 53;

// Left, top and width stay zero in the design; Placed supplies them for each cell, and takes the
// height from here.
constexpr TemplateItem Item(const char* name, ItemSource source, PrintColumn column, Align align,
                            PrintFont font, bool growing = false, unsigned frames = FrameNone)
{
    return {name, source, "", column, 0, 0, 0, CellHeight, align, font, growing, false, frames, Silver};
}

// The items of the grid's cells in one size of type. A money item is drawn
// whole on one line, smaller when it is too wide; any other is wrapped to its box.
struct GridType
{
    // Courier's characters are 0.6 of its size wide: the gap left after an amount.
    Mm100 characterWidth;
    TemplateItem columns;
    TemplateItem labelTitle;
    TemplateItem valueTitle;
    TemplateItem label;
    TemplateItem amount;
    TemplateItem totalLabel;
    TemplateItem totalAmount;
};

// The width is converted from points at 2540 units to 72 points and rounded: 7 points give 148.17,
// stored as 148, and 8 points give 169.33, stored as 169.
constexpr GridType TypeOf(int points)
{
    const PrintFont regular{"Courier New", points, false};
    const PrintFont bold{"Courier New", points, true};
    return {
        static_cast<Mm100>(points * 0.6 * 2540 / 72 + 0.5),
        Item("gridColumns", ItemSource::Caption, PrintColumn::Transdate, Align::Right, regular, true),
        Item("gridLabelTitle", ItemSource::Caption, PrintColumn::Transdate, Align::Left, bold),
        Item("gridValueTitle", ItemSource::Caption, PrintColumn::Transdate, Align::Right, bold),
        Item("gridLabel", ItemSource::Field, PrintColumn::Categname, Align::Left, regular, false, FrameRight),
        Item("gridAmount", ItemSource::Field, PrintColumn::Realamount, Align::Right, regular),
        Item("gridTotalLabel", ItemSource::Caption, PrintColumn::Transdate, Align::Left, bold),
        Item("gridTotalAmount", ItemSource::Total, PrintColumn::Realamount, Align::Right, bold)};
}

// Both sizes must be lasting constants, since m_type and the placed items keep pointers into them.
constexpr GridType SmallType = TypeOf(7);
constexpr GridType LargerType = TypeOf(8);

constexpr TemplateItem TitleItem =
    Item("gridTitle", ItemSource::Title, PrintColumn::Transdate, Align::Left, CourierNew10Bold, true);
constexpr TemplateItem PageNumberItem = {"gridPageNumber",
                                         ItemSource::PageNumber,
                                         "",
                                         PrintColumn::Transdate,
                                         0,
                                         0,
                                         0,
                                         423,
                                         Align::Right,
                                         {"Courier New", 8, false},
                                         true,
                                         false,
                                         FrameNone,
                                         Black};

const TemplateBand HeaderBand{"gridPageHeader", BandKind::PageHeader, 1058, White, FrameNone, {}};
const TemplateBand ColumnHeaderBand{"gridColumnHeader", BandKind::ColumnHeader, 529, Silver, FrameNone, {}};
const TemplateBand LineBand{"gridLine", BandKind::Detail, 529, White, FrameTop, {}};
const TemplateBand TotalBand{"gridTotal", BandKind::Summary, 529, MoneyGreen, FrameBottom, {}};
const TemplateBand FooterBand{"gridPageFooter", BandKind::PageFooter, 529, White, FrameTop, {}};

constexpr Mm100 FooterTop = PaperHeight - PageMargin - 529;
// Repeats the heights of HeaderBand and ColumnHeaderBand, so a change to either has to be made
// here as well, or the lines overlap the headers or leave a gap.
constexpr Mm100 LinesTop = PageMargin + 1058 + 529;
// Stops the build when a full page of lines would run into the footer, or a full set of small-type
// columns would pass the band's right end. Raising either per-page count is checked here.
static_assert(LinesTop + GridLinesPerPage * 529 <= FooterTop);
static_assert(ValuesLeft + GridColumnsPerPage * ValueWidth <= PageMargin + BandWidth);

// Keeps the address of design, which must therefore outlive the page; the text is moved in and
// belongs to the item.
PlacedItem Placed(const TemplateItem& design, Mm100 left, Mm100 top, Mm100 width, std::string text,
                  Rgb colour = Black)
{
    return {&design, left, top, width, design.height, std::move(text), colour};
}

class PageMaker
{
public:
    PageMaker(const PrintableGrid& grid, const GridPageTexts& texts) : m_grid(grid), m_texts(texts) {}

    Page page(int number, int pageCount, const GridColumnPage& columns, int columnPage, int columnPageCount,
              const std::vector<int>& lines)
    {
        // A page of few columns is set in the larger type and spread wider; every
        // amount keeps a character's gap to the next.
        const bool few = columns.count <= ColumnsInLargerType;
        // Set before any band is built, because the methods below read m_type and m_valueWidth.
        m_type = few ? &LargerType : &SmallType;
        // Columns get 3000 each while that fits, otherwise equal shares of the room up to
        // RightEdge, rounded down so that the last one does not pass it. The lower limit of 1
        // avoids a division by zero for a grid without value columns.
        m_valueWidth =
            few ? std::min<Mm100>(WideValueWidth, (RightEdge - ValuesLeft) / std::max(1, columns.count))
                : ValueWidth;
        Page page;
        page.number = number;
        page.bands.push_back(header(columns, columnPage, columnPageCount));
        page.bands.push_back(columnHeader(columns));
        Mm100 top = LinesTop;
        for (const int line : lines) {
            page.bands.push_back(gridLine(line, columns, top));
            // Strong lines use TotalBand but advance by the same step, so both bands must keep the
            // same height.
            top += LineBand.height;
        }
        page.bands.push_back(footer(number, pageCount));
        return page;
    }

private:
    PlacedBand header(const GridColumnPage& columns, int columnPage, int columnPageCount) const
    {
        PlacedBand band{&HeaderBand, PageMargin, {}};
        const Mm100 top = PageMargin + 317;
        band.items.push_back(Placed(TitleItem, LabelLeft, top, 0, m_texts.title));
        // The range is left out when all columns fit on one column page.
        if (columnPageCount > 1) {
            const int last = columns.first + columns.count - 1;
            // Value columns from periodColumnCount() on are totals and are not named in the range.
            // With 12 period columns and a page of first 7 and count 6, last is 12 and lastPeriod
            // 11, so the range runs from column 7 to column 11 and "and totals" is added.
            const int lastPeriod = std::min(last, m_grid.periodColumnCount() - 1);
            std::string range =
                "Columns " + std::to_string(columnPage) + " of " + std::to_string(columnPageCount) + ": " +
                m_grid.valueColumnName(columns.first) + " to " + m_grid.valueColumnName(lastPeriod);
            if (last >= m_grid.periodColumnCount())
                range += " and totals";
            band.items.push_back(Placed(m_type->columns, RightEdge, top + 100, 0, std::move(range)));
        }
        return band;
    }

    PlacedBand columnHeader(const GridColumnPage& columns) const
    {
        const Mm100 top = PageMargin + HeaderBand.height;
        PlacedBand band{&ColumnHeaderBand, top, {}};
        band.items.push_back(
            Placed(m_type->labelTitle, LabelLeft, top + CellTop, LabelWidth, m_grid.labelTitle()));
        for (int index = 0; index < columns.count; ++index)
            band.items.push_back(Placed(m_type->valueTitle, valueLeft(index), top + CellTop, valueBox(),
                                        m_grid.valueColumnName(columns.first + index)));
        return band;
    }

    PlacedBand gridLine(int line, const GridColumnPage& columns, Mm100 top) const
    {
        const bool strong = m_grid.strongLine(line);
        PlacedBand band{strong ? &TotalBand : &LineBand, top, {}};
        if (strong) {
            band.items.push_back(
                Placed(m_type->totalLabel, LabelLeft, top + CellTop, LabelWidth, m_grid.lineText(line)));
        } else {
            // The indent also comes off the width, so the box and its right frame end at the same
            // place at every depth: depth 2 starts 800 further right and narrows 4100 to 3300.
            const Mm100 indent = SubLineIndent * m_grid.lineDepth(line);
            band.items.push_back(Placed(m_type->label, LabelLeft + indent, top + CellTop, LabelWidth - indent,
                                        m_grid.lineText(line)));
        }
        for (int index = 0; index < columns.count; ++index) {
            const std::optional<PrintableGrid::Value> value = m_grid.value(line, columns.first + index);
            // A cell without a value gets no item and stays blank, which differs from a value of
            // zero.
            if (!value)
                continue;
            // The colour follows the negative flag, so the text need not be parsed.
            band.items.push_back(Placed(strong ? m_type->totalAmount : m_type->amount, valueLeft(index),
                                        top + CellTop, valueBox(), value->text,
                                        value->negative ? AmountRed : AmountGreen));
        }
        return band;
    }

    PlacedBand footer(int number, int pageCount) const
    {
        PlacedBand band{&FooterBand, FooterTop, {}};
        const Mm100 top = FooterTop + 53;
        if (!m_texts.footnote.empty())
            band.items.push_back(
                Placed(FootnoteItem(), LabelLeft, top, FootnoteItem().width, m_texts.footnote));
        band.items.push_back(Placed(PageNumberItem, RightEdge, top, 0,
                                    "Page " + std::to_string(number) + " of " + std::to_string(pageCount)));
        return band;
    }

    Mm100 valueLeft(int index) const { return ValuesLeft + index * m_valueWidth; }
    // The amount's box, a character short of the next column.
    Mm100 valueBox() const { return m_valueWidth - m_type->characterWidth; }

    // Both are references, so a PageMaker must not outlive the grid and texts it was given;
    // GridPrintout::page uses it within one expression.
    const PrintableGrid& m_grid;
    const GridPageTexts& m_texts;
    const GridType* m_type = &SmallType;
    Mm100 m_valueWidth = ValueWidth;
};

} // namespace

// Shares the columns out evenly instead of filling each page in turn, so page sizes differ by one
// at most. Ten columns over three pages give counts 4, 3 and 3, starting at 0, 4 and 7.
std::vector<GridColumnPage> GridColumnPages(int valueColumns)
{
    // Rounded up, and at least one, so a grid without value columns still has a page for its
    // labels.
    const int pages = std::max(1, (valueColumns + GridColumnsPerPage - 1) / GridColumnsPerPage);
    std::vector<GridColumnPage> columnPages;
    int first = 0;
    for (int page = 0; page < pages; ++page) {
        // The first pages take one more when the columns do not share out evenly.
        const int count = valueColumns / pages + (page < valueColumns % pages ? 1 : 0);
        columnPages.push_back({first, count});
        first += count;
    }
    return columnPages;
}

// The column pages are computed from m_grid, as the parameter has been moved from by then. This
// needs a grid that is not null, and m_grid declared before m_columnPages, since members are
// initialised in declaration order.
GridPrintout::GridPrintout(std::shared_ptr<const PrintableGrid> grid, std::vector<int> lines,
                           GridPageTexts texts)
    : m_grid(std::move(grid)), m_lines(std::move(lines)), m_texts(std::move(texts)),
      m_columnPages(GridColumnPages(m_grid->valueColumnCount()))
{
}

int GridPrintout::rowPageCount() const
{
    // Rounded up, so a partly filled last page counts; no lines give 0, and then pageCount() is 0
    // too.
    return static_cast<int>((m_lines.size() + GridLinesPerPage - 1) / GridLinesPerPage);
}

int GridPrintout::pageCount() const
{
    return static_cast<int>(m_columnPages.size()) * rowPageCount();
}

// Takes a number from 1 to pageCount(); without lines there is no valid number, as the divisions
// below need at least one row page.
Page GridPrintout::page(int number) const
{
    // The rows of each column page first, then the next column page.
    const int columnPage = (number - 1) / rowPageCount();
    // With 3 row pages and 2 column pages, number 5 gives 4 / 3 = 1 and 4 % 3 = 1: the second
    // column page with the second run of lines.
    const auto firstLine = static_cast<std::size_t>((number - 1) % rowPageCount()) * GridLinesPerPage;
    // The last run may be shorter than a full page.
    const std::size_t lastLine = std::min(m_lines.size(), firstLine + GridLinesPerPage);
    const std::vector<int> lines(m_lines.begin() + static_cast<std::ptrdiff_t>(firstLine),
                                 m_lines.begin() + static_cast<std::ptrdiff_t>(lastLine));
    // A new PageMaker for each call keeps the chosen type and width from carrying over, so pages
    // can be made in any order.
    return PageMaker(*m_grid, m_texts)
        .page(number, pageCount(), m_columnPages[static_cast<std::size_t>(columnPage)], columnPage + 1,
              static_cast<int>(m_columnPages.size()), lines);
}

std::vector<Page> GridPrintout::pages() const
{
    std::vector<Page> pages;
    // With no lines the loop does not run, so page() is not reached and the result is empty.
    for (int number = 1; number <= pageCount(); ++number)
        pages.push_back(page(number));
    return pages;
}

} // namespace quillet
