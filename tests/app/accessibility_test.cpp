#include "analysis/summarypanel.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QTabBar>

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
    if (!node || depth > 40)
        return;
    const QAccessible::Role role = node->role();
    if (Interactive(role) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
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
    EXPECT_TRUE(description.startsWith(QStringLiteral("Spending by category. Largest: ")))
        << description.toStdString();
}

// On Linux the toolkit names a combo box by its current text, so a screen reader
// takes its purpose from the label the box is labelled by.
TEST_F(AccessibilityTest, ChoosersOfTheSummaryAndOverTimeAreLabelledByTheirCaptions)
{
    const auto labels = [this](const char* chooser) {
        Lines texts;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Control<QWidget>(*window, chooser));
        for (const auto& [label, relation] : box->relations(QAccessible::Label))
            texts.push_back(label->text(QAccessible::Name).toStdString());
        return texts;
    };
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

} // namespace
} // namespace quillet
