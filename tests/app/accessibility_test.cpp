#include "analysis/summarypanel.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace quillet {
namespace {

using test::Control;
using test::Lines;

bool Interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTabList:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// Every control under the interface that a screen reader could not name, as "role objectName".
void CollectUnnamed(QAccessibleInterface* node, Lines& unnamed, int depth = 0)
{
    // The depth limit ends the walk at 40 levels below the root, so a tree that led back into
    // itself could not recurse without end.
    if (!node || depth > 40)
        return;
    const QAccessible::Role role = node->role();
    // A name of blanks counts as none, since there is nothing in it to speak.
    if (Interactive(role) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        // Parts such as the single tabs of a tab bar can have an interface without a QObject
        // behind it, so the object may be null here.
        const QObject* object = node->object();
        // The role is written as its number in the QAccessible::Role enumeration.
        unnamed.push_back(std::to_string(role) + " " +
                          (object
                               ? object->objectName().toStdString() + " " + object->metaObject()->className()
                               : std::string("(item)")));
    }
    // Rows and cells speak their own texts; the tables and trees themselves are what need names.
    if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List)
        return;
    for (int child = 0; child < node->childCount(); ++child)
        CollectUnnamed(node->child(child), unnamed, depth + 1);
}

class AccessibilityTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        openWindow(test::LedgerSql);
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        // The report must exist before a test looks, or the walk would miss the controls that come
        // with it.
        click("btnNew");
    }

    Lines unnamed() const
    {
        Lines found;
        CollectUnnamed(QAccessible::queryAccessibleInterface(window.get()), found);
        return found;
    }
};

// Both views of a report, the left panel, the toolbar with its search field and
// the status bar: no control that a screen reader would have to call nameless.
TEST_F(AccessibilityTest, EveryControlHasANameInBothViews)
{
    EXPECT_EQ(unnamed(), Lines{});
    Control<QTabBar>(*window, "reportViewSwitch")->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(unnamed(), Lines{});
}

TEST_F(AccessibilityTest, TotalStatusAndChartAreSpoken)
{
    // The interface lookup takes a non-const object, hence the cast; nothing is changed through
    // it.
    const auto name = [](const QWidget& widget) {
        return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget))
            ->text(QAccessible::Name)
            .toStdString();
    };
    EXPECT_EQ(name(*Control<QLabel>(*window, "FTotalLabel")), "Total: $39.00");
    EXPECT_EQ(name(*Control<QWidget>(*window, "dtpFromDate")), "From date");
    EXPECT_EQ(name(*Control<QWidget>(*window, "cbPeriod")), "Period");

    Control<QTabBar>(*window, "reportViewSwitch")->setCurrentIndex(1);
    QApplication::processEvents();
    const auto* chart = Control<QChartView>(*window, "summaryChart");
    EXPECT_EQ(name(*chart), "Spending by category");
    const QString description =
        QAccessible::queryAccessibleInterface(const_cast<QChartView*>(chart))->text(QAccessible::Description);
    // Just the fixed opening is compared, so the test does not depend on which category is the
    // largest.
    EXPECT_TRUE(description.startsWith(QStringLiteral("Spending by category. Largest: ")))
        << description.toStdString();
}

Lines LabelsOf(QWidget* control)
{
    Lines texts;
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
        texts.push_back(label->text(QAccessible::Name).toStdString());
    return texts;
}

// On Linux the toolkit names a combo box by its current text, so a screen reader
// takes its purpose from the label the box is labelled by.
TEST_F(AccessibilityTest, ChoosersOfTheSummaryAndOverTimeAreLabelledByTheirCaptions)
{
    const auto labels = [this](const char* chooser) { return LabelsOf(Control<QWidget>(*window, chooser)); };
    auto* views = Control<QTabBar>(*window, "reportViewSwitch");
    views->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(labels("summaryGroupBy"), Lines{"Group by"});
    EXPECT_EQ(labels("summaryThenBy"), Lines{"then by"});
    EXPECT_EQ(labels("summaryChartKind"), Lines{"Chart"});
    views->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(labels("overTimeRows"), Lines{"Rows"});
    EXPECT_EQ(labels("overTimePeriod"), Lines{"Columns"});
    EXPECT_EQ(labels("overTimeFigure"), Lines{"Figure"});
}

// The period chooser has no caption on the panel; whatever period it shows, a
// screen reader still hears what it is for.
TEST_F(AccessibilityTest, PeriodChooserIsLabelledByItsPurposeWhateverItShows)
{
    auto* period = Control<QComboBox>(*window, "cbPeriod");
    EXPECT_EQ(LabelsOf(period), Lines{"Period"});
    period->setCurrentText(QStringLiteral("This month"));
    QApplication::processEvents();
    EXPECT_EQ(LabelsOf(period), Lines{"Period"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(period)->text(QAccessible::Value).toStdString(),
              "This month");
    EXPECT_FALSE(Control<QWidget>(*window, "lblPeriod")->isVisible());
}

// A tab bar is named by its purpose, not by the tab that happens to be current;
// its tabs are its children, each named by its caption, the current one selected,
// and pressing one shows it.
TEST_F(AccessibilityTest, TabBarsAreNamedByPurposeAndTheirTabsByCaption)
{
    const auto tabs = [](QAccessibleInterface* bar) {
        Lines found;
        for (int index = 0; index < bar->childCount(); ++index) {
            QAccessibleInterface* tab = bar->child(index);
            if (tab->role() != QAccessible::PageTab)
                continue;
            EXPECT_EQ(bar->indexOfChild(tab), index);
            EXPECT_EQ(tab->parent(), bar);
            found.push_back(tab->text(QAccessible::Name).toStdString() + (tab->state().selected ? " *" : ""));
        }
        return found;
    };
    auto* views = Control<QTabBar>(*window, "reportViewSwitch");
    QAccessibleInterface* viewBar = QAccessible::queryAccessibleInterface(views);
    EXPECT_EQ(tabs(viewBar), (Lines{"Transactions *", "Summary", "Over time", "Budget", "Balances"}));
    viewBar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(views->currentIndex(), 1);
    EXPECT_EQ(viewBar->text(QAccessible::Name).toStdString(), "View");
    EXPECT_EQ(tabs(viewBar), (Lines{"Transactions", "Summary *", "Over time", "Budget", "Balances"}));

    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnNew");
    auto* reports = Control<QTabWidget>(*window, "pcReports")->tabBar();
    QAccessibleInterface* reportBar = QAccessible::queryAccessibleInterface(reports);
    EXPECT_EQ(reportBar->role(), QAccessible::PageTabList);
    EXPECT_EQ(reportBar->text(QAccessible::Name).toStdString(), "Reports");
    EXPECT_EQ(tabs(reportBar), (Lines{"01/01/2024-31/01/2024", "01/02/2024-29/02/2024 *"}));
}

} // namespace
} // namespace quillet
