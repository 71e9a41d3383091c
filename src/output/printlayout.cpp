/*
 * Breaks the report's rows into pages of placed bands and hands each finished page to a sink,
 * which can end the pass. PageProducer moves a position down the sheet and starts a new page when
 * a band would reach into the footer. PageCount and FirstRowOfPage work out the same breaks from
 * the band heights alone, which lets a pass start at any page without laying out those before it.
 * The two ways must agree: a change to the bands placed or to the test for room needs the same
 * change in the arithmetic.
 */
#include "output/printlayout.h"

#include "output/printrows.h"
#include "text/moneytext.h"

#include <algorithm>
#include <optional>

namespace quillet {

namespace {

// The footer's top: every other band must end above it.
Mm100 FooterTop()
{
    return PaperHeight - PageMargin - ReportBand(BandKind::PageFooter).height;
}

// Where the detail bands of the first and of every later page start.
Mm100 FirstPageRowsTop()
{
    return PageMargin + ReportBand(BandKind::PageHeader).height + ReportBand(BandKind::Title).height +
           ReportBand(BandKind::ColumnHeader).height;
}

Mm100 LaterPageRowsTop()
{
    return PageMargin + ReportBand(BandKind::PageHeader).height + ReportBand(BandKind::ColumnHeader).height;
}

// Detail bands that fit between 'top' and the footer.
std::size_t RowsBelow(Mm100 top)
{
    // A band that would fit only in part does not count; one that ends exactly at the footer's top
    // does, as in place().
    return static_cast<std::size_t>((FooterTop() - top) / ReportBand(BandKind::Detail).height);
}

// One pass over the rows. beginPage and endPage frame a page, place() finds room for a band, and
// put() sets it at the current position. Once the sink returns false, m_stopped keeps further
// bands from being placed.
class PageProducer
{
public:
    PageProducer(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                 const PageSink& sink)
        : m_rows(rows), m_texts(texts), m_now(now), m_sink(sink),
          m_rowCount(IntegerText(static_cast<std::int32_t>(rows.rowCount())))
    {
    }

    int run(int firstPage)
    {
        const std::size_t count = m_rows.rowCount();
        std::size_t row = 0;
        if (firstPage > 1) {
            // As a pass from the first page leaves it: the previous page just ended.
            row = FirstRowOfPage(count, firstPage);
            m_page.number = firstPage - 1;
            m_page.rowsPlaced = row;
        } else {
            place(ReportBand(BandKind::Title));
            // Without rows, a detail band with no row behind it, its fields blank, stands in place
            // of the column header.
            place(band(count == 0 ? BandKind::Detail : BandKind::ColumnHeader));
        }
        for (; row < count && !m_stopped; ++row) {
            place(band(BandKind::Detail), row);
            // Set after placing, since place() may first hand over the page before: if row 40
            // opens a new page, that page goes out with 40, for rows 0 to 39.
            m_page.rowsPlaced = row + 1;
        }
        if (!m_stopped)
            place(band(BandKind::Summary));
        // Placing the summary may have ended the page the sink stopped at.
        if (!m_stopped)
            endPage();
        // After a stop no further page is begun, so this is the number of the page the sink
        // stopped at.
        return m_page.number;
    }

private:
    // The arithmetic in PageCount takes its heights from ReportBand, so it holds only while the
    // variants chosen here are as high.
    const TemplateBand& band(BandKind kind) const
    {
        // Converted amounts take the room an added column would: the pages show them alone.
        if (m_rows.converts())
            return ConvertedReportBand(kind, m_rows.holdsTags());
        return PrintedReportBand(kind, m_rows.holdsTags(), m_rows.holdsAdded());
    }

    void beginPage()
    {
        m_page.bands.clear();
        ++m_page.number;
        m_position = PageMargin;
        // Taken once per page, so all items that show the moment agree within it.
        m_moment = DateTimeText(m_now());
        m_open = true;
        put(ReportBand(BandKind::PageHeader));
        // On page 1 the column header comes after the title, so run() places it there.
        if (m_page.number > 1)
            put(band(BandKind::ColumnHeader));
    }

    void endPage()
    {
        m_position = FooterTop();
        put(ReportBand(BandKind::PageFooter));
        if (!m_texts.footnote.empty())
            putItem(m_page.bands.back(), FootnoteItem(), std::nullopt);
        m_open = false;
        // The next beginPage clears this same page, so a sink that keeps it must copy it.
        if (!m_sink(m_page))
            m_stopped = true;
    }

    // Opens a page if none is open, and changes pages if the room left is less than the band's
    // height. When the sink stops at that change, the band is dropped.
    void place(const TemplateBand& band, std::optional<std::size_t> row = std::nullopt)
    {
        if (!m_open) {
            beginPage();
        } else if (FooterTop() - m_position < band.height) {
            endPage();
            if (m_stopped)
                return;
            beginPage();
        }
        put(band, row);
    }

    void put(const TemplateBand& band, std::optional<std::size_t> row = std::nullopt)
    {
        PlacedBand& placed = m_page.bands.emplace_back();
        // Only a pointer is kept, here and for the items, so the template must outlive the pages,
        // copies included.
        placed.design = &band;
        placed.top = m_position;
        placed.items.reserve(band.items.size());
        for (const TemplateItem& design : band.items)
            putItem(placed, design, row);
        m_position += band.height;
    }

    void putItem(PlacedBand& band, const TemplateItem& design, std::optional<std::size_t> row)
    {
        PlacedItem& item = band.items.emplace_back();
        item.design = &design;
        item.left = PageMargin + design.left;
        item.top = band.top + design.top;
        item.width = design.width;
        item.height = design.height;
        item.text = text(design, row);
        if (design.source == ItemSource::Converted) {
            // Without a row, or without a converted amount for it, the item stays blank.
            if (const std::optional<OwnCurrencyAmount> converted =
                    row ? m_rows.convertedAmount(*row) : std::nullopt)
                OwnCurrencyAmountPrint(converted->amount, converted->format, item.text, item.colour);
            return;
        }
        if (design.source != ItemSource::Field || design.column != PrintColumn::Realamount)
            return;
        // An amount in the row's own currency replaces the cell's text; otherwise the cell's text
        // is used, and an empty one is left alone.
        if (const std::optional<OwnCurrencyAmount> own = row ? m_rows.ownCurrencyAmount(*row) : std::nullopt)
            OwnCurrencyAmountPrint(own->amount, own->format, item.text, item.colour);
        else if (!item.text.empty())
            qrTextRealamountPrint(item.text, item.colour);
    }

    std::string text(const TemplateItem& design, std::optional<std::size_t> row) const
    {
        switch (design.source) {
        case ItemSource::Caption:
            return design.caption;
        case ItemSource::Title:
            return m_texts.title;
        case ItemSource::Total:
            return m_texts.total;
        case ItemSource::NumOfPages:
            return m_texts.numOfPages;
        case ItemSource::DateTime:
            return m_moment;
        case ItemSource::RowCount:
            return m_rowCount;
        case ItemSource::PageNumber:
            return IntegerText(m_page.number);
        case ItemSource::Field:
            return row ? std::string(m_rows.cell(*row, design.column)) : std::string();
        case ItemSource::Footnote:
            return m_texts.footnote;
        case ItemSource::Converted:
            return {};
        case ItemSource::ConvertedTitle:
            return m_texts.convertedTitle;
        case ItemSource::ConvertedTotal:
            return m_texts.convertedTotal;
        }
        return {};
    }

    // These refer to the arguments of ProducePages, so the producer must not outlive that call.
    const PrintRows& m_rows;
    const PrintTexts& m_texts;
    const std::function<DateValue()>& m_now;
    const PageSink& m_sink;
    const std::string m_rowCount;
    Page m_page;
    bool m_open = false;
    bool m_stopped = false;
    // How far down the sheet the next band goes.
    Mm100 m_position = 0;
    std::string m_moment;
};

} // namespace

int ProducePages(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                 const PageSink& sink, int firstPage)
{
    // PageCount is at least 1, so the range is valid even without rows, and a number past the end
    // gives the last page.
    return PageProducer(rows, texts, now, sink).run(std::clamp(firstPage, 1, PageCount(rows.rowCount())));
}

std::vector<Page> LayoutPages(const PrintRows& rows, const PrintTexts& texts,
                              const std::function<DateValue()>& now)
{
    std::vector<Page> pages;
    ProducePages(rows, texts, now, [&](const Page& page) {
        pages.push_back(page);
        return true;
    });
    return pages;
}

int PageCount(std::size_t rowCount)
{
    if (rowCount == 0)
        return 1;
    const std::size_t onFirst = RowsBelow(FirstPageRowsTop());
    const std::size_t onLater = RowsBelow(LaterPageRowsTop());
    std::size_t pages = 1;
    std::size_t onLast = rowCount;
    Mm100 lastTop = FirstPageRowsTop();
    if (rowCount > onFirst) {
        // Rounds up. With 30 rows on the first page and 35 on later ones, 70 rows leave 40, so (40
        // + 34) / 35 = 2 later pages, the last holding 70 - 30 - 35 = 5.
        const std::size_t later = (rowCount - onFirst + onLater - 1) / onLater;
        pages += later;
        onLast = rowCount - onFirst - (later - 1) * onLater;
        lastTop = LaterPageRowsTop();
    }
    const Mm100 summaryTop = lastTop + static_cast<Mm100>(onLast) * ReportBand(BandKind::Detail).height;
    // The summary moves to a page of its own when the rows leave too little room for it.
    if (FooterTop() - summaryTop < ReportBand(BandKind::Summary).height)
        ++pages;
    return static_cast<int>(pages);
}

std::size_t FirstRowOfPage(std::size_t rowCount, int number)
{
    if (number <= 1)
        return 0;
    // With 30 rows on the first page and 35 on later ones, page 3 starts at row 30 + 1 * 35 = 65.
    // The row count is the upper limit, which covers a last page with only the summary and the
    // page after the last.
    const std::size_t laterPagesBefore = static_cast<std::size_t>(number - 2);
    return std::min(rowCount,
                    RowsBelow(FirstPageRowsTop()) + laterPagesBefore * RowsBelow(LaterPageRowsTop()));
}

Page LayoutPage(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                int number)
{
    Page laidOut;
    ProducePages(
        rows, texts, now,
        [&](const Page& page) {
            laidOut = page;
            // Stops the pass after the page asked for, so the rows of other pages are not laid
            // out.
            return false;
        },
        number);
    return laidOut;
}

} // namespace quillet
