/*
 * Holds what one print of the report needs, and lays out single pages or paints a run of them onto
 * a device. setCurrencies and setAddedColumn come before Prepare, which fixes the texts and the
 * page count from what they left; Print prepares and then opens the preview. page() and Render
 * build their view of the rows anew, so another result set after Prepare reaches the rows but not
 * the texts.
 */
#include "output/print.h"

#include "output/printpainter.h"
#include "output/printrows.h"
#include "report/currencynotice.h"
#include "report/reportresult.h"
#include "text/moneytext.h"

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quillet {

namespace {

DateValue CurrentMoment()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    // The day is the whole part and the time its fraction: noon is 43,200,000 ms, which adds 0.5.
    return EncodeDate(date.year(), date.month(), date.day()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

TfrmPrint::TfrmPrint(QObject* parent) : QObject(parent), m_clock(CurrentMoment)
{
    setObjectName(QStringLiteral("frmPrint"));
}

void TfrmPrint::Print(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate,
                      DateValue endDate, std::string footnote)
{
    Prepare(std::move(rows), total, startDate, endDate, std::move(footnote));
    if (m_preview)
        m_preview(*this);
}

void TfrmPrint::Prepare(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate,
                        DateValue endDate, std::string footnote)
{
    // Bound first, because pageCount() below counts these rows.
    m_dataSet = std::move(rows);
    // An empty currency total is still a set one and prints blank; 'total' is written only when
    // none is set.
    m_texts.total = m_currencyTotals.value_or(MoneyText(total, 9, 2));
    m_texts.numOfPages = " of " + IntegerText(pageCount());
    m_texts.title = "Start date: " + ShortDateText(startDate) + ", End date: " + ShortDateText(endDate);
    m_texts.footnote = FootnoteWithNotice(std::move(footnote), m_currencyNotice, FootnoteCharacters);
    m_texts.convertedTitle = m_convertedTitle;
    m_texts.convertedTotal = m_convertedTotal;
}

// 'result' must not be null. It is moved into its member last, after the steps that read it.
void TfrmPrint::setCurrencies(std::shared_ptr<const ReportResult> result)
{
    m_currencyTotals = CurrencyTotalsText(*result, 9, 2);
    m_convertedTitle.clear();
    m_convertedTotal.clear();
    if (const RowConversion* conversion = result->conversion()) {
        m_convertedTitle = "In " + conversion->rates().base().label();
        m_convertedTotal = MoneyText(conversion->format(), result->convertedTotal(), 9, 2);
        // Amounts of several currencies are not added as one beside the converted total.
        if (!m_currencyTotals && result->currencies())
            m_currencyTotals = std::string();
    }
    m_currencyNotice = NoticeOf(*result);
    m_currencyResult = std::move(result);
}

ShownPrintRows TfrmPrint::printRows() const
{
    return ShownPrintRows(m_dataSet, m_currencyResult, m_addedResult);
}

int TfrmPrint::pageCount() const
{
    return PageCount(printRows().rowCount());
}

Page TfrmPrint::page(int number) const
{
    // Each call asks the clock again, so the same page laid out twice can bear different times.
    return LayoutPage(printRows(), m_texts, m_clock, number);
}

int TfrmPrint::Render(QPagedPaintDevice& device, int firstPage, int lastPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PagePainter pagePainter(painter, PaintOriginMm(device));
    int painted = 0;
    const ShownPrintRows rows = printRows();
    const int pages = PageCount(rows.rowCount());
    firstPage = std::clamp(firstPage, 1, pages);
    // A last page before the first is raised to it: of 5 pages, 4 to 2 paints page 4 alone.
    lastPage = lastPage <= 0 ? pages : std::clamp(lastPage, firstPage, pages);
    const std::unique_ptr<PageProgress> progress =
        m_progress ? m_progress(FirstRowOfPage(rows.rowCount(), firstPage),
                                FirstRowOfPage(rows.rowCount(), lastPage + 1))
                   : nullptr;
    ProducePages(
        rows, m_texts, m_clock,
        [&](const Page& page) {
            // The device starts with a sheet ready, so a new one is asked for only between pages.
            if (painted > 0)
                device.newPage();
            pagePainter.paint(page);
            ++painted;
            // The progress is not asked after the last page, so a stop cannot come once the run is
            // complete.
            return page.number < lastPage && (!progress || progress->update(page.rowsPlaced));
        },
        firstPage);
    return painted;
}

} // namespace quillet
