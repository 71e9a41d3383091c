/*
 * Finds the report control on a tab page and converts between the program's date values, Qt dates
 * and the caption text of a date range.
 */
#include "app/reporttabs.h"

#include "reportview/qvreport.h"
#include "text/moneytext.h"

#include <QDate>
#include <QWidget>

namespace quillet {

TQVReport* ReportOfTab(const QWidget& tab)
{
    // Looks at direct children only. The first one with the name decides, so a child of another
    // class under that name gives null.
    for (QObject* child : tab.children())
        if (child->objectName().compare(QLatin1String(ReportName), Qt::CaseInsensitive) == 0)
            return qobject_cast<TQVReport*>(child);
    return nullptr;
}

QString ReportTabCaption(DateValue from, DateValue to)
{
    return QString::fromStdString(DateText(from, "dd/mm/yyyy") + "-" + DateText(to, "dd/mm/yyyy"));
}

DateValue ToDateValue(const QDate& date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

QDate ToQDate(DateValue value)
{
    const CalendarDate date = DecodeDate(value);
    return QDate(date.year, date.month, date.day);
}

} // namespace quillet
