// The Report button's menu: the saved reports and the options every report
// follows, each with its keys; the options are on the report tabs' menu too.
#include "app/mainwindow.h"

#include <QAction>
#include <QMenu>

namespace quillet {

void TfrmMain::addReportOption(QAction* option)
{
    m_reportOptions.push_back(option);
    PopupMenu1->addAction(option);
    // Its keys work wherever the keyboard is in the window.
    addAction(option);
}

void TfrmMain::fillReportMenu()
{
    mnuReport->clear();
    mnuReport->addAction(actSaveReport);
    mnuReport->addAction(actOpenReport);
    addRecentReports(*mnuReport);
    mnuReport->addSeparator();
    for (QAction* option : m_reportOptions)
        mnuReport->addAction(option);
}

} // namespace quillet
