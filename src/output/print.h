#pragma once

#include "output/pageprogress.h"
#include "output/printlayout.h"
#include "output/printrows.h"
#include "report/currencynotice.h"
#include "text/money.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPagedPaintDevice;

namespace quillet {

class ReportResult;
struct ShownRows;

// The print form: holds the report template with the query it is bound to and
// the texts the print flow sets, and runs the print flow. Never shown itself.
class TfrmPrint : public QObject
{
    Q_OBJECT
public:
    explicit TfrmPrint(QObject* parent = nullptr);

    // Binds the rows the report shows (null for none), sets the total, the page
    // count and the title, and shows the preview. The page count follows from the
    // number of rows, so no page is produced before the preview opens. The rows
    // stay bound, and alive, until the next print. 'footnote' is the pages' footer line.
    void Print(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate, DateValue endDate,
               std::string footnote = {});
    // The print flow up to the preview; 'footnote' goes on every page until the next one.
    void Prepare(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate, DateValue endDate,
                 std::string footnote = {});

    // The next print's total in each currency and its line on what the total
    // adds, when the result's rows hold several currencies; with each amount in
    // its own currency, the rows' amounts written so when the rows bound are the result's;
    // with converted amounts, their column and total.
    void setCurrencies(std::shared_ptr<const ReportResult> result);
    // The result whose column added after the report's own the next print shows last, when the rows bound are
    // its.
    void setAddedColumn(std::shared_ptr<const ReportResult> result) { m_addedResult = std::move(result); }

    // A pass over the bound rows painted onto 'device', one sheet per page, from
    // page 'firstPage' to 'lastPage' (0: to the end), followed by the progress
    // set, which can stop it. Returns the pages painted, none when the device
    // cannot be painted on.
    int Render(QPagedPaintDevice& device, int firstPage = 1, int lastPage = 0);

    const std::shared_ptr<const ShownRows>& dataSet() const { return m_dataSet; }
    const PrintTexts& texts() const { return m_texts; }
    // The pages of the bound rows, and any one of them laid out on its own.
    int pageCount() const;
    Page page(int number) const;

    // Shows the pages; nothing is shown until one is set.
    using Preview = std::function<void(TfrmPrint&)>;
    void setPreview(Preview preview) { m_preview = std::move(preview); }
    // Follows each Render; nothing follows it until one is set.
    void setProgress(PageProgressFactory progress) { m_progress = std::move(progress); }
    // The moment each page is produced; the default is the current local time.
    void setClock(std::function<DateValue()> clock) { m_clock = std::move(clock); }

private:
    ShownPrintRows printRows() const;

    std::shared_ptr<const ShownRows> m_dataSet;
    std::shared_ptr<const ReportResult> m_currencyResult;
    std::shared_ptr<const ReportResult> m_addedResult;
    std::optional<std::string> m_currencyTotals;
    CurrencyNotice m_currencyNotice;
    // With converted amounts: their column's title and total.
    std::string m_convertedTitle;
    std::string m_convertedTotal;
    PrintTexts m_texts;
    Preview m_preview;
    PageProgressFactory m_progress;
    std::function<DateValue()> m_clock;
};

} // namespace quillet
