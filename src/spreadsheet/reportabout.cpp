/*
 * Collects what describes a report's last result, from its dates and accounts to its filter and
 * currency conversion, into one WorkbookAbout.
 */
#include "spreadsheet/reportabout.h"

#include "db/connection.h"
#include "report/currencynotice.h"
#include "report/reportdata.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillet {

WorkbookAbout AboutReport(const ReportData& report, std::string title)
{
    WorkbookAbout about;
    about.title = std::move(title);
    about.creator = QCoreApplication::applicationName().toStdString();
    // Only the file's name is kept, without its folders: "/data/home.db" becomes "home.db".
    about.database =
        QFileInfo(QString::fromStdString(report.DataSet().connection().path())).fileName().toStdString();
    // The report must already have a result, as it is read here without a check.
    about.from = report.result()->startDate();
    about.to = report.result()->endDate();
    about.accounts = SelectedAccountNames(report.accounts());
    about.filter = report.filterDescription();
    about.search = report.searchText();
    about.conversion = ConversionNote(*report.result());
    about.made = QDateTime::currentDateTime();
    return about;
}

} // namespace quillet
