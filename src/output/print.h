#pragma once

#include "output/printlayout.h"
#include "text/money.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace quillet {

struct ShownRows;

// The print form: holds the report template with the query it is bound to and
// the texts the print flow sets, and runs the print flow. Never shown itself.
class TfrmPrint : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPrint(QWidget* parent = nullptr);

    // Binds the rows the report shows (null for none), sets the total, counts the
    // pages, sets the page count and the title, and shows the preview. The texts
    // keep their values until the next print, so the counting pass runs with the
    // previous ones; they cannot change the number of pages. The rows stay bound,
    // and alive, until the next print.
    void Print(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate, DateValue endDate);
    // The print flow up to the preview: binds the rows, sets the total, counts the
    // pages and sets the page count and the title; 'footnote' goes on every page
    // of the passes that follow. False when the user stopped the counting.
    bool Prepare(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate, DateValue endDate,
                 std::string footnote = {});

    // A pass over the bound rows painted onto 'device', one sheet per page, with
    // a busy cursor and a progress window that can stop it. Returns the pages
    // painted, or 0 when the user stopped the pass.
    int Render(QPagedPaintDevice& device);

    const std::shared_ptr<const ShownRows>& dataSet() const { return m_dataSet; }
    const PrintTexts& texts() const { return m_texts; }

    // Shows the pages; the default is the modal print preview, which calls Render.
    using Preview = std::function<void(TfrmPrint&)>;
    void setPreview(Preview preview) { m_preview = std::move(preview); }
    // The moment each page is produced; the default is the current local time.
    void setClock(std::function<DateValue()> clock) { m_clock = std::move(clock); }

private:
    // The pages of one pass, or nothing when the user stopped it.
    std::optional<int> produce(const QString& activity, const PageSink& sink);

    std::shared_ptr<const ShownRows> m_dataSet;
    PrintTexts m_texts;
    Preview m_preview;
    std::function<DateValue()> m_clock;
};

} // namespace quillet
