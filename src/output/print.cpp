#include "output/print.h"

#include "output/printpainter.h"
#include "output/printrows.h"
#include "text/moneytext.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>

namespace quillet {

namespace {

DateValue CurrentMoment()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    return EncodeDate(date.year(), date.month(), date.day()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

// A long report takes a while: a busy pointer, and a progress window that shows
// itself when the production lasts and whose Cancel stops it.
class ProductionProgress
{
public:
    ProductionProgress(const QString& activity, std::size_t rows)
        : m_dialog(activity, QStringLiteral("Cancel"), 0, static_cast<int>(rows),
                   QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(QString::fromLatin1(ReportTitle));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ProductionProgress() { QApplication::restoreOverrideCursor(); }
    ProductionProgress(const ProductionProgress&) = delete;
    ProductionProgress& operator=(const ProductionProgress&) = delete;

    // False once the user has cancelled.
    bool update(const Page& page)
    {
        m_dialog.setValue(static_cast<int>(page.rowsPlaced));
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

void ShowPrintPreview(TfrmPrint& form)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(ReportTitle));
    SetReportPageLayout(printer);
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPaperSource(QPrinter::Auto);

    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromLatin1(ReportTitle));
    // The screen's size as well, for a desktop whose window manager ignores the maximised state.
    dialog.setGeometry(dialog.screen()->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &form,
                     [&form, &dialog](QPrinter* target) {
                         // Page set-up and orientation produce the pages again while the old ones are already
                         // gone; the progress window lets the window system repaint the preview meanwhile, so
                         // it stays hidden until the new pages are there.
                         auto* pages = dialog.findChild<QPrintPreviewWidget*>();
                         const bool shown = pages && pages->isVisible();
                         if (shown)
                             pages->hide();
                         form.Render(*target);
                         if (shown)
                             pages->show();
                     });
    dialog.exec();
}

} // namespace

TfrmPrint::TfrmPrint(QWidget* parent) : QWidget(parent), m_preview(ShowPrintPreview), m_clock(CurrentMoment)
{
    setObjectName(QStringLiteral("frmPrint"));
}

void TfrmPrint::Print(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate,
                      DateValue endDate)
{
    if (Prepare(std::move(rows), total, startDate, endDate))
        m_preview(*this);
}

bool TfrmPrint::Prepare(std::shared_ptr<const ShownRows> rows, Money total, DateValue startDate,
                        DateValue endDate, std::string footnote)
{
    m_dataSet = std::move(rows);
    m_texts.total = MoneyText(total, 9, 2);
    // One line in the footer: it cannot change the number of pages.
    m_texts.footnote = std::move(footnote);
    // The counting pass: its pages only give their number.
    const std::optional<int> pages =
        produce(QStringLiteral("Counting pages..."), [](const Page&) { return true; });
    if (!pages)
        return false;
    m_texts.numOfPages = " of " + IntegerText(*pages);
    m_texts.title = "Start date: " + ShortDateText(startDate) + ", End date: " + ShortDateText(endDate);
    return true;
}

int TfrmPrint::Render(QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PagePainter pagePainter(painter, PaintOriginMm(device));
    const std::optional<int> painted = produce(QStringLiteral("Producing pages..."), [&](const Page& page) {
        if (page.number > 1)
            device.newPage();
        pagePainter.paint(page);
        return true;
    });
    return painted.value_or(0);
}

std::optional<int> TfrmPrint::produce(const QString& activity, const PageSink& sink)
{
    const ShownPrintRows rows(m_dataSet);
    ProductionProgress progress(activity, rows.rowCount());
    bool stopped = false;
    const int pages = ProducePages(rows, m_texts, m_clock, [&](const Page& page) {
        stopped = !sink(page) || !progress.update(page);
        return !stopped;
    });
    if (stopped)
        return std::nullopt;
    return pages;
}

} // namespace quillet
