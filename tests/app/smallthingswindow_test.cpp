#include "analysis/summarypanel.h"
#include "app/statusbar.h"
#include "report/reportcolumns.h"
#include "reportview/qvreport.h"
#include "reportview/reportgrid.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/viewfont.h"
#include "windowtesting.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace quillet {
namespace {

using test::Control;
using test::Lines;

// A month of 1,200 rows, the first with a note of two lines and without a category.
const char* const ManyRowsSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES (1, 'Cheque', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1199)
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, CATEGID,
  TRANSDATE) SELECT 1, -1, 1, 'Withdrawal', 1, 'R', 1, '2024-01-15' FROM n;
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES,
  TRANSDATE) VALUES (1, -1, 1, 'Withdrawal', 2, 'R', 'a first line of the note' || char(10) || 'its second', '2024-01-01');
)sql";

class SmallThingsWindowTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        openWindow(ManyRowsSql);
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        click("btnNew");
    }
};

// A note of two lines is drawn on one, its lines joined as on paper: the
// column widens to the joined text.
TEST_F(SmallThingsWindowTest, ANoteOfTwoLinesReadsAsOnPaper)
{
    ReportGrid& grid = *Control<ReportGrid>(*report(), "FGrid");
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.grab();
    QApplication::processEvents();
    const int wanted =
        QFontMetrics(ViewFont()).horizontalAdvance(QStringLiteral("a first line of the note / its second")) +
        4;
    EXPECT_EQ(CellSize(grid.horizontalHeader()->sectionSize(ReportColumns::NotesColumn)), wanted);
}

// The summary counts its rows with the group mark the total bar uses, and its
// table reads at the size of the chart's words.
TEST_F(SmallThingsWindowTest, SummaryCountsWithGroupMarksAtTheChartsSize)
{
    EXPECT_EQ(Control<QLabel>(*report(), "FCountLabel")->text(), "1,200 transactions");
    Control<QTabBar>(*window, "reportViewSwitch")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* tree = Control<QTreeView>(*window, "summaryTree");
    Lines counts;
    for (int row = 0; row < tree->model()->rowCount(); ++row)
        counts.push_back(tree->model()->index(row, 1).data().toString().toStdString());
    EXPECT_EQ(counts, (Lines{"1", "1,199", "1,200"}));
    const QChart* chart = Control<QChartView>(*window, "summaryChart")->chart();
    ASSERT_FALSE(chart->axes().isEmpty());
    EXPECT_EQ(tree->font().pointSizeF(), chart->axes().first()->labelsFont().pointSizeF());
}

// The category without a name is drawn with the words a screen reader says for it.
TEST_F(SmallThingsWindowTest, TheBlankCategoryIsDrawnAsItIsRead)
{
    auto* categories = Control<QTreeWidget>(*window, "tviewCategories");
    ASSERT_EQ(categories->topLevelItemCount(), 2);
    const QModelIndex blank = categories->model()->index(0, 0);
    ASSERT_EQ(blank.data().toString(), "");
    QStyleOptionViewItem option;
    option.initFrom(categories);
    QFont italic = categories->font();
    italic.setItalic(true);
    EXPECT_GE(categories->itemDelegate()->sizeHint(option, blank).width(),
              QFontMetrics(italic).horizontalAdvance(QStringLiteral("(no category)")));
}

// Tab passes by the status line and the arrows of both tab bars.
TEST_F(SmallThingsWindowTest, TabPassesByTheStatusLineAndTheTabArrows)
{
    std::vector<QWidget*> passedBy{Control<QLabel>(*window, "lblStatusMessage")};
    for (QTabBar* bar :
         {Control<QTabWidget>(*window, "pcReports")->tabBar(), Control<QTabBar>(*window, "reportViewSwitch")})
        for (QToolButton* arrow : bar->findChildren<QToolButton*>())
            passedBy.push_back(arrow);
    EXPECT_GE(passedBy.size(), 5u);
    for (const QWidget* widget : passedBy)
        EXPECT_FALSE(widget->focusPolicy() & Qt::TabFocus) << widget->objectName().toStdString();
}

} // namespace
} // namespace quillet
