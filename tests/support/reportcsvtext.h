#pragma once

#include "output/reportcsv.h"

#include <QBuffer>

#include <string>

namespace quillet::test {

// What the export writes for the table.
inline std::string ReportCsvText(const ReportTable& table, CsvAmounts amounts = CsvAmounts::AsShown)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteReportCsv(table, amounts, buffer);
    return bytes.toStdString();
}

} // namespace quillet::test
