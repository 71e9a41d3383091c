#include "output/pdfwriter.h"

#include "output/printpainter.h"

#include <QCoreApplication>
#include <QPdfWriter>

namespace quillet {

void SetUpPdfWriter(QPdfWriter& writer, const QString& title)
{
    writer.setTitle(title);
    // The program, as a workbook names it.
    writer.setCreator(QCoreApplication::applicationName());
    SetReportPageLayout(writer);
}

} // namespace quillet
