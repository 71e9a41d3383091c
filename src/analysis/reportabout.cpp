/*
 * Gathers what an exported file tells about the report it came from: its title, database, dates,
 * accounts, filter and search. The values are copied from the report at the moment of the call, so
 * later changes to the report do not reach them.
 */
#include "analysis/reportabout.h"

#include "db/connection.h"
#include "report/qvreport.h"
#include "ui/apptitle.h"

#include <QFileInfo>

namespace quillet {

std::vector<std::string> SelectedAccountNames(const TQVReport& report)
{
    std::vector<std::string> names;
    for (int i = 0; i < report.FAccounts->count(); ++i)
        if (const TQVRAccount* account = report.FAccounts->GetAccount(i); account->Selected)
            names.push_back(account->AccountName);
    return names;
}

WorkbookAbout AboutReport(const TQVReport& report, std::string title)
{
    WorkbookAbout about;
    about.title = std::move(title);
    about.creator = ApplicationTitle;
    // Only the file name is kept; the folders of the path stay out of the file.
    about.database =
        QFileInfo(QString::fromStdString(report.DataSet().connection().path())).fileName().toStdString();
    about.from = report.FStartDate;
    about.to = report.FEndDate;
    about.accounts = SelectedAccountNames(report);
    about.filter = report.Filter();
    about.search = report.searchText();
    about.made = QDateTime::currentDateTime();
    return about;
}

} // namespace quillet
