/*
 * Joins three parts into one window: a document that paints its pages, a store of page images that
 * draws through it, and a scrolling view onto that store. Toolbar actions call slots of the view
 * or of the dialog, and the view's signals come back to refresh the page number, the buttons and
 * the zoom text. One page layout serves the screen, the printer and the PDF writer: setPageLayout
 * passes a change on to the first two, and the PDF writer reads it at each save. Both ways to a
 * PDF end in writePdf.
 */
#include "preview/previewdialog.h"

#include "output/printpainter.h"
#include "output/savefile.h"
#include "preview/pageview.h"
#include "preview/reportdocument.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillet {

namespace {

QSizeF PaperSizeMm(const QPageLayout& layout)
{
    // fullRect follows the orientation and ignores the margins, so A4 turned to landscape gives
    // 297 x 210.
    return layout.fullRect(QPageLayout::Millimeter).size();
}

} // namespace

// Members are initialised in the order the header declares them, so the document and the layout
// must stay declared ahead of m_pages, which reads both. The paint callback holds a bare pointer
// to the document; that holds because members are destroyed in reverse order, the document last.
PreviewDialog::PreviewDialog(std::unique_ptr<PreviewDocument> document, QWidget* parent)
    : QDialog(parent), m_document(std::move(document)), m_pageLayout(ReportPageLayout()),
      m_pages(
          m_document->pageCount(),
          [document = m_document.get()](QPainter& painter, int number) {
              document->paintSheet(painter, number);
          },
          PaperSizeMm(m_pageLayout)),
      m_view(new PageView(m_pages, this)), m_pageNumber(new QSpinBox(this)), m_zoomText(new QLabel(this))
{
    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(m_document->title());
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [&](const QString& text, const char* name, const QKeySequence& shortcut,
                         void (PageView::*slot)()) {
        QAction* action = addAction(text, QString::fromLatin1(name), shortcut);
        connect(action, &QAction::triggered, m_view, slot);
        toolBar->addAction(action);
        return action;
    };
    m_firstPage =
        add(tr("First"), "actionFirstPage", QKeySequence(Qt::CTRL | Qt::Key_Home), &PageView::showFirstPage);
    // Window-wide, so they turn the page whichever of the preview's controls has the focus.
    m_previousPage =
        add(tr("Previous"), "actionPreviousPage", QKeySequence(Qt::Key_PageUp), &PageView::showPreviousPage);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    // A typed number cannot leave this range. With no pages the range would end before it starts,
    // and the spin box then accepts only 1.
    m_pageNumber->setRange(1, m_pages.pageCount());
    // The value is reported once the entry is finished; otherwise typing 12 would go to page 1 on
    // the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageNumber->setToolTip(tr("Current page"));
    toolBar->addWidget(m_pageNumber);
    auto* pageCount = new QLabel(tr(" of %1 ").arg(m_pages.pageCount()), this);
    pageCount->setObjectName(QStringLiteral("pageCount"));
    toolBar->addWidget(pageCount);
    m_nextPage = add(tr("Next"), "actionNextPage", QKeySequence(Qt::Key_PageDown), &PageView::showNextPage);
    m_lastPage =
        add(tr("Last"), "actionLastPage", QKeySequence(Qt::CTRL | Qt::Key_End), &PageView::showLastPage);
    toolBar->addSeparator();
    m_fitWidth = add(tr("Fit width"), "actionFitWidth", {}, &PageView::fitWidth);
    m_fitPage = add(tr("Fit page"), "actionFitPage", {}, &PageView::fitPage);
    // Checkable so that showZoom can mark the fitting mode in use; at a custom zoom neither is
    // checked.
    m_fitWidth->setCheckable(true);
    m_fitPage->setCheckable(true);
    add(tr("Zoom out"), "actionZoomOut", QKeySequence::ZoomOut, &PageView::zoomOut);
    m_zoomText->setObjectName(QStringLiteral("zoomText"));
    // Room for the longest percentage, so the buttons beside it stay put when 99% becomes 100%.
    m_zoomText->setMinimumWidth(m_zoomText->fontMetrics().horizontalAdvance(QStringLiteral(" 1000% ")));
    m_zoomText->setAlignment(Qt::AlignCenter);
    toolBar->addWidget(m_zoomText);
    add(tr("Zoom in"), "actionZoomIn", QKeySequence::ZoomIn, &PageView::zoomIn);
    toolBar->addSeparator();
    const auto command = [&](const QString& text, const char* name, const QKeySequence& shortcut,
                             void (PreviewDialog::*slot)()) {
        QAction* action = addAction(text, QString::fromLatin1(name), shortcut);
        connect(action, &QAction::triggered, this, slot);
        toolBar->addAction(action);
    };
    command(tr("Page setup..."), "actionPageSetup", {}, &PreviewDialog::pageSetup);
    command(tr("Print..."), "actionPrint", QKeySequence::Print, &PreviewDialog::print);
    command(tr("PDF..."), "actionPdf", {}, &PreviewDialog::savePdf);
    toolBar->addSeparator();
    // reject ends in the virtual done, so this button also drops the page images.
    command(tr("Close"), "actionClose", {}, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_view, 1);

    // Both slots use the actions and widgets made above, so they are connected only now. The
    // signals tell of later changes; the first page and zoom are filled in by the direct calls
    // below.
    connect(m_view, &PageView::currentPageChanged, this, &PreviewDialog::showCurrentPage);
    connect(m_view, &PageView::zoomChanged, this, &PreviewDialog::showZoom);
    connect(m_pageNumber, &QSpinBox::valueChanged, m_view, &PageView::setCurrentPage);
    showCurrentPage(m_view->currentPage());
    showZoom();
    // With the focus in the view, the arrow keys do not step the page number.
    m_view->setFocus();

    // The screen's size as well, for a desktop whose window manager ignores the maximised state.
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The document made here keeps a reference to the form, which must therefore outlive the dialog.
PreviewDialog::PreviewDialog(TfrmPrint& form, QWidget* parent)
    : PreviewDialog(std::make_unique<ReportDocument>(form), parent)
{
}

// Defined here because the header only forward-declares QPrinter, and destroying the unique_ptr
// needs the complete type.
PreviewDialog::~PreviewDialog() = default;

QAction* PreviewDialog::addAction(const QString& text, const QString& name, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (!shortcut.isEmpty())
        action->setToolTip(QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    // Qualified because this class's own addAction hides the base one. Adding the action to the
    // dialog ties its shortcut to the window and not just to the toolbar.
    QWidget::addAction(action);
    return action;
}

QPrinter& PreviewDialog::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setDocName(m_document->title());
        // Picks up a layout chosen before the printer existed, which setPageLayout could not hand
        // to it.
        m_printer->setPageLayout(m_pageLayout);
        m_printer->setCopyCount(1);
        m_printer->setDuplex(QPrinter::DuplexNone);
        m_printer->setPrintRange(QPrinter::AllPages);
        m_printer->setPaperSource(QPrinter::Auto);
    }
    return *m_printer;
}

void PreviewDialog::setPageLayout(const QPageLayout& layout)
{
    // The report's columns span a landscape page; on a portrait one they were cut off.
    m_pageLayout = layout;
    m_pageLayout.setOrientation(QPageLayout::Landscape);
    if (m_printer)
        m_printer->setPageLayout(m_pageLayout);
    // The pages must have the new paper size before the view is told to lay out again.
    m_pages.setPaperSizeMm(PaperSizeMm(m_pageLayout));
    m_view->paperChanged();
}

void PreviewDialog::pageSetup()
{
    // The dialog edits the printer itself, so an accepted layout is read back from there.
    // setPageLayout then turns it to landscape again, on the printer too.
    QPageSetupDialog dialog(&printer(), this);
    if (dialog.exec() == QDialog::Accepted)
        setPageLayout(printer().pageLayout());
}

void PreviewDialog::print()
{
    QPrinter& target = printer();
    if (!dialogs().print(target, m_pages.pageCount()))
        return;
    // The print dialog can choose another paper as well.
    setPageLayout(target.pageLayout());
    // 1 and 0 stand for the whole document, as render reads a last page of 0 as the end; this
    // stays so unless a range or the current page was chosen.
    int first = 1;
    int last = 0;
    if (target.printRange() == QPrinter::PageRange) {
        first = target.fromPage();
        last = target.toPage();
    } else if (target.printRange() == QPrinter::CurrentPage) {
        first = last = m_view->currentPage();
    }
    // Left to the printer, its PDF engine would open the file itself, past every check of the save.
    const QString file = target.outputFileName();
    if (!file.isEmpty()) {
        writePdf(file.toStdString(), first, last);
        return;
    }
    // Only 0 pages counts as a failure; fewer than asked for means that the user stopped the job,
    // which needs no message.
    if (m_document->render(target, first, last) == 0)
        dialogs().message(MessageKind::Error, "The report could not be printed.");
}

void PreviewDialog::savePdf()
{
    FileDialogRequest request;
    request.title = "Save as PDF";
    request.filters = {{"PDF files (*.pdf)", "*.pdf"}};
    request.defaultSuffix = "pdf";
    request.fileName = m_pdfPath;
    const std::optional<FileChoice> choice = dialogs().saveFile(request);
    if (!choice)
        return;
    // Remembered before writing, so the next save in this window proposes the same path even if
    // this one fails.
    m_pdfPath = choice->path;
    writePdf(choice->path, 1, 0);
}

void PreviewDialog::writePdf(const std::string& path, int first, int last)
{
    const int count = m_pages.pageCount();
    // The number of pages a complete file must hold. Of 10 pages, 3 to 5 gives 3, 3 to 0 gives 10
    // - 3 + 1 = 8, and 8 to 12 is cut to 3. A first page of 12 gives -1, which any count would
    // meet, so the callback also asks for at least one painted page.
    const int wanted = (last <= 0 ? count : std::min(last, count)) - std::max(first, 1) + 1;
    int painted = 0;
    try {
        SaveFile(path, [&](QIODevice& file) {
            // The writer lives only inside the callback, so it is gone before SaveFile goes on
            // with the file.
            QPdfWriter writer(&file);
            writer.setTitle(m_document->title());
            writer.setCreator(QApplication::applicationName());
            writer.setPageLayout(m_pageLayout);
            painted = m_document->render(writer, first, last);
            // Stopped by the user: a part of the report is no report.
            return painted > 0 && painted >= wanted;
        });
    } catch (const EFileError& failure) {
        dialogs().message(MessageKind::Error, failure.what());
        return;
    }
    // Reached without an exception. A count above 0 but below the wanted one is a stop by the user
    // and passes silently.
    if (painted == 0)
        dialogs().message(MessageKind::Error,
                          "The PDF file could not be written:" + std::string(MessageLineBreak) + path);
}

void PreviewDialog::done(int result)
{
    // Cleared before the trim below, which can only give back memory that is already free.
    m_pages.clear();
#ifdef __GLIBC__
    // Page images of several sizes leave the heap in pieces that the allocator keeps for itself.
    malloc_trim(0);
#endif
    QDialog::done(result);
}

void PreviewDialog::showCurrentPage(int number)
{
    // Without the blocker setValue would emit valueChanged and send the number back to the view as
    // a request to go to that page.
    const QSignalBlocker blocker(m_pageNumber);
    m_pageNumber->setValue(number);
    const bool notFirst = number > 1;
    const bool notLast = number < m_pages.pageCount();
    m_firstPage->setEnabled(notFirst);
    m_previousPage->setEnabled(notFirst);
    m_nextPage->setEnabled(notLast);
    m_lastPage->setEnabled(notLast);
}

void PreviewDialog::showZoom()
{
    m_zoomText->setText(QStringLiteral("%1%").arg(qRound(m_view->zoom() * 100)));
    m_fitWidth->setChecked(m_view->zoomMode() == PageView::ZoomMode::FitWidth);
    m_fitPage->setChecked(m_view->zoomMode() == PageView::ZoomMode::FitPage);
}

void ShowDocumentPreview(std::unique_ptr<PreviewDocument> document)
{
    // activeWindow can be null, and the dialog then simply has no parent. The document is
    // destroyed with the dialog on return.
    PreviewDialog dialog(std::move(document), QApplication::activeWindow());
    dialog.exec();
}

void ShowPreview(TfrmPrint& form)
{
    ShowDocumentPreview(std::make_unique<ReportDocument>(form));
}

} // namespace quillet
