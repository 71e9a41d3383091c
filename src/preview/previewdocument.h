#pragma once

#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace quillet {

// Something the preview shows, prints and saves as PDF: a number of pages, each
// of which can be painted on its own.
class PreviewDocument
{
public:
    virtual ~PreviewDocument() = default;

    // The window's, the print job's and the PDF file's title.
    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    // Paints page 'number' (from 1) on a sheet of paper whose corner is the painter's origin.
    virtual void paintSheet(QPainter& painter, int number) = 0;
    // Paints pages 'firstPage' to 'lastPage' (0: to the end) on a printer or PDF
    // writer, one sheet each. Returns the pages painted: none when the device
    // could not be painted on, fewer when the user stopped it.
    virtual int render(QPagedPaintDevice& device, int firstPage, int lastPage) = 0;
};

} // namespace quillet
