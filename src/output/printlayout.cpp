#include "output/printlayout.h"

#include "output/printrows.h"
#include "text/moneytext.h"

#include <optional>

namespace quillet {

namespace {

class PageProducer
{
public:
    PageProducer(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                 const PageSink& sink)
        : m_rows(rows), m_texts(texts), m_now(now), m_sink(sink),
          m_rowCount(IntegerText(static_cast<std::int32_t>(rows.rowCount())))
    {
    }

    int run()
    {
        const std::size_t count = m_rows.rowCount();
        place(ReportBand(BandKind::Title));
        if (count == 0) {
            place(ReportBand(BandKind::Detail));
        } else {
            place(ReportBand(BandKind::ColumnHeader));
            for (std::size_t row = 0; row < count && !m_stopped; ++row) {
                place(ReportBand(BandKind::Detail), row);
                m_page.rowsPlaced = row + 1;
            }
        }
        if (!m_stopped) {
            place(ReportBand(BandKind::Summary));
            endPage();
        }
        return m_page.number;
    }

private:
    // The footer's top: every other band must end above it.
    static Mm100 footerTop() { return PaperHeight - PageMargin - ReportBand(BandKind::PageFooter).height; }

    void beginPage()
    {
        m_page.bands.clear();
        ++m_page.number;
        m_position = PageMargin;
        m_moment = DateTimeText(m_now());
        m_open = true;
        put(ReportBand(BandKind::PageHeader));
        if (m_page.number > 1)
            put(ReportBand(BandKind::ColumnHeader));
    }

    void endPage()
    {
        m_position = footerTop();
        put(ReportBand(BandKind::PageFooter));
        if (!m_texts.footnote.empty())
            putItem(m_page.bands.back(), FootnoteItem(), std::nullopt);
        m_open = false;
        if (!m_sink(m_page))
            m_stopped = true;
    }

    void place(const TemplateBand& band, std::optional<std::size_t> row = std::nullopt)
    {
        if (!m_open) {
            beginPage();
        } else if (footerTop() - m_position < band.height) {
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
        if (design.source == ItemSource::Field && design.column == PrintColumn::Realamount &&
            !item.text.empty())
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
        }
        return {};
    }

    const PrintRows& m_rows;
    const PrintTexts& m_texts;
    const std::function<DateValue()>& m_now;
    const PageSink& m_sink;
    const std::string m_rowCount;
    Page m_page;
    bool m_open = false;
    bool m_stopped = false;
    Mm100 m_position = 0;
    std::string m_moment;
};

} // namespace

int ProducePages(const PrintRows& rows, const PrintTexts& texts, const std::function<DateValue()>& now,
                 const PageSink& sink)
{
    return PageProducer(rows, texts, now, sink).run();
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

} // namespace quillet
