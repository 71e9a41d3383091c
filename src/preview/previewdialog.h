#pragma once

#include "preview/pageimages.h"
#include "preview/previewdocument.h"

#include <QDialog>
#include <QPageLayout>

#include <memory>
#include <string>

class QAction;
class QLabel;
class QPrinter;
class QSpinBox;

namespace quillet {

class PageView;
class TfrmPrint;

// The print preview of a document: its pages are drawn only as they come into
// view, so it opens at once for a report of any length. From here the user sets
// up the page, prints, or saves the pages as a PDF file.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewDialog(std::unique_ptr<PreviewDocument> document, QWidget* parent = nullptr);
    // The preview of the report the form is bound to.
    explicit PreviewDialog(TfrmPrint& form, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    PageView& view() const { return *m_view; }
    const PageImages& pages() const { return m_pages; }
    QPageLayout pageLayout() const { return m_pageLayout; }
    // Made on first use: finding the printers can take a moment.
    QPrinter& printer();

    // The paper the pages are shown and printed on, as page setup or the print
    // dialog chose it; the pages stay landscape, which their layout needs.
    void setPageLayout(const QPageLayout& layout);
    void pageSetup();
    // A printer that writes to a file saves a PDF there, as savePdf does.
    void print();
    void savePdf();

    // Closing lets go of every page drawn.
    void done(int result) override;

private:
    QAction* addAction(const QString& text, const QString& name, const QKeySequence& shortcut = {});
    // Pages first to last (0: to the end) through the one save; a failure is told in an error box.
    void writePdf(const std::string& path, int first, int last);
    void showCurrentPage(int number);
    void showZoom();

    std::unique_ptr<PreviewDocument> m_document;
    QPageLayout m_pageLayout;
    std::unique_ptr<QPrinter> m_printer;
    PageImages m_pages;
    PageView* m_view;
    QSpinBox* m_pageNumber;
    QLabel* m_zoomText;
    QAction* m_firstPage;
    QAction* m_previousPage;
    QAction* m_nextPage;
    QAction* m_lastPage;
    QAction* m_fitWidth;
    QAction* m_fitPage;
    std::string m_pdfPath;
};

// Shows the document's pages in the modal preview, maximised; returns when it closes.
void ShowDocumentPreview(std::unique_ptr<PreviewDocument> document);
void ShowPreview(TfrmPrint& form);

} // namespace quillet
