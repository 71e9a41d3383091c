#include "balances/balancespages.h"

#include "balances/balancetexts.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

constexpr PrintFont Plain{"Courier New", 8, false};
constexpr PrintFont Bold{"Courier New", 8, true};
constexpr PrintFont Heading{"Courier New", 10, true};

constexpr Mm100 LineHeight = 529;
constexpr Mm100 CellInset = 53;
constexpr Mm100 CellHeight = 450;
constexpr Mm100 Left = PageMargin + CellInset;
constexpr Mm100 RightEdge = PageMargin + BandWidth - CellInset;
constexpr Mm100 HeaderHeight = 1058;
constexpr Mm100 LinesTop = PageMargin + HeaderHeight + LineHeight;
constexpr Mm100 FooterTop = PaperHeight - PageMargin - LineHeight;
// Account, currency, then the four amounts.
constexpr std::array<Mm100, BalanceColumns::Count> ColumnWidths{8000, 4500, 3800, 3800, 3800, 3800};
static_assert(LinesTop + BalanceLinesPerPage * LineHeight <= FooterTop);

constexpr TemplateItem Cell(const char* name, Align align, PrintFont font, bool growing = false)
{
    return {
        name,  ItemSource::Caption, "",    PrintColumn::Transdate, 0, 0, 0, CellHeight, align, font, growing,
        false, FrameNone,           Silver};
}

// Money items are drawn whole on one line, smaller when too wide.
constexpr TemplateItem TitleItem = Cell("balTitle", Align::Left, Heading, true);
constexpr TemplateItem TitleCell = Cell("balColumnTitle", Align::Left, Bold);
constexpr TemplateItem AmountTitleCell = Cell("balAmountTitle", Align::Right, Bold);
constexpr TemplateItem TextCell = Cell("balText", Align::Left, Plain);
constexpr TemplateItem NetWorthCell = Cell("balNetWorth", Align::Left, Bold);
constexpr TemplateItem AmountCell = {"balAmount",
                                     ItemSource::Field,
                                     "",
                                     PrintColumn::Realamount,
                                     0,
                                     0,
                                     0,
                                     CellHeight,
                                     Align::Right,
                                     Plain,
                                     false,
                                     false,
                                     FrameNone,
                                     Silver};
constexpr TemplateItem NetWorthAmountCell = {"balNetWorthAmount",
                                             ItemSource::Total,
                                             "",
                                             PrintColumn::Realamount,
                                             0,
                                             0,
                                             0,
                                             CellHeight,
                                             Align::Right,
                                             Bold,
                                             false,
                                             false,
                                             FrameNone,
                                             Silver};
constexpr TemplateItem PageNumberCell = Cell("balPageNumber", Align::Right, Plain, true);

const TemplateBand HeaderBand{"balPageHeader", BandKind::PageHeader, HeaderHeight, White, FrameNone, {}};
const TemplateBand ColumnHeaderBand{
    "balColumnHeader", BandKind::ColumnHeader, LineHeight, Silver, FrameNone, {}};
const TemplateBand LineBand{"balLine", BandKind::Detail, LineHeight, White, FrameTop, {}};
const TemplateBand NetWorthBand{"balNetWorthLine", BandKind::Summary, LineHeight,
                                MoneyGreen,        FrameBottom,       {}};
const TemplateBand FooterBand{"balPageFooter", BandKind::PageFooter, LineHeight, White, FrameTop, {}};

PlacedItem Placed(const TemplateItem& design, Mm100 left, Mm100 top, Mm100 width, std::string text,
                  Rgb colour = Black)
{
    return {&design, left, top, width, design.height, std::move(text), colour};
}

// The cells of one line, left to right; amounts right-aligned.
PlacedBand Row(const TemplateBand& band, Mm100 top,
               const std::array<std::string, BalanceColumns::Count>& texts, const TemplateItem& text,
               const TemplateItem& amount, const std::array<Rgb, BalanceColumns::Count>& colours)
{
    PlacedBand placed{&band, top, {}};
    Mm100 left = Left;
    for (int column = 0; column < BalanceColumns::Count; ++column) {
        const Mm100 width = ColumnWidths[static_cast<std::size_t>(column)];
        placed.items.push_back(Placed(column < BalanceColumns::Opening ? text : amount, left, top + CellInset,
                                      width - 2 * CellInset, texts[static_cast<std::size_t>(column)],
                                      colours[static_cast<std::size_t>(column)]));
        left += width;
    }
    return placed;
}

} // namespace

BalancesPrintout::BalancesPrintout(Balances balances, BalancePageTexts texts)
    : m_balances(std::move(balances)), m_texts(std::move(texts))
{
}

int BalancesPrintout::pageCount() const
{
    const int lines = static_cast<int>(m_balances.lines().size());
    return std::max(1, (lines + BalanceLinesPerPage - 1) / BalanceLinesPerPage);
}

Page BalancesPrintout::page(int number) const
{
    Page page;
    page.number = number;
    PlacedBand header{&HeaderBand, PageMargin, {}};
    header.items.push_back(Placed(TitleItem, Left, PageMargin + 317, 0, m_texts.title));
    page.bands.push_back(std::move(header));

    std::array<std::string, BalanceColumns::Count> texts;
    std::array<Rgb, BalanceColumns::Count> colours;
    colours.fill(Black);
    std::copy(BalanceColumnTitles.begin(), BalanceColumnTitles.end(), texts.begin());
    page.bands.push_back(
        Row(ColumnHeaderBand, PageMargin + HeaderHeight, texts, TitleCell, AmountTitleCell, colours));

    const std::vector<const BalanceLine*> lines = m_balances.lines();
    const std::size_t first = static_cast<std::size_t>(number - 1) * BalanceLinesPerPage;
    const std::size_t end = std::min(lines.size(), first + BalanceLinesPerPage);
    Mm100 top = LinesTop;
    for (std::size_t index = first; index < end; ++index, top += LineHeight) {
        const BalanceLine& line = *lines[index];
        texts[BalanceColumns::Account] = line.name;
        texts[BalanceColumns::Currency] = m_balances.currency(line.currency).name;
        for (int column = BalanceColumns::Opening; column < BalanceColumns::Count; ++column) {
            texts[static_cast<std::size_t>(column)] = BalanceAmountText(m_balances, line, column);
            colours[static_cast<std::size_t>(column)] =
                BalanceAmount(line, column) >= 0 ? AmountGreen : AmountRed;
        }
        page.bands.push_back(line.netWorth
                                 ? Row(NetWorthBand, top, texts, NetWorthCell, NetWorthAmountCell, colours)
                                 : Row(LineBand, top, texts, TextCell, AmountCell, colours));
    }

    PlacedBand footer{&FooterBand, FooterTop, {}};
    if (!m_texts.footnote.empty())
        footer.items.push_back(
            Placed(FootnoteItem(), Left, FooterTop + CellInset, FootnoteItem().width, m_texts.footnote));
    footer.items.push_back(Placed(PageNumberCell, RightEdge, FooterTop + CellInset, 0,
                                  "Page " + std::to_string(number) + " of " + std::to_string(pageCount())));
    page.bands.push_back(std::move(footer));
    return page;
}

} // namespace quillet
