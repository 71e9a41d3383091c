#pragma once

#include "text/money.h"

#include <QString>

#include <string>

class QDate;
class QWidget;

namespace quillet {

class TQVReport;

// The name every report carries in its tab.
inline constexpr const char* ReportName = "QVReport";

// Set on a tab captioned with the name of the saved report it was opened from.
inline constexpr const char* SavedReportNameProperty = "savedReportName";

// The tab's child named "QVReport" in any letter case; null when there is none.
TQVReport* ReportOfTab(const QWidget& tab);

// A tab's caption: the report's date range as created, "dd/mm/yyyy-dd/mm/yyyy"
// with the locale's date mark.
QString ReportTabCaption(DateValue from, DateValue to);

DateValue ToDateValue(const QDate& date);
QDate ToQDate(DateValue value);

} // namespace quillet
