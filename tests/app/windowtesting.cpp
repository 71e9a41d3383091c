/*
 * Drives the main window through its widgets and reads its state back as plain lines of text that
 * a test can compare. Opening comes first: a settings file naming the database goes into the
 * fixture's temporary folder, then the window is built on that folder. The actions then change
 * dates, check boxes, tabs and the tree's current node, and the readers turn what the widgets hold
 * into strings. Widgets are found by object name through Control, which records a failure for an
 * unknown name but still returns null, so the names here must match the window's.
 */
#include "windowtesting.h"

#include "app/reporttabs.h"
#include "app/settingsfile.h"
#include "app/statusbar.h"
#include "report/reporttable.h"
#include "reportview/qvreport.h"
#include "support/fixturedb.h"

#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace quillet::test {

// Ids tie the tables together, so a changed id must change wherever it is named. Transaction 1 has
// category 1 and sub-category 3, Travel/Snacks; transaction 2 has 2 and 1, Food/Snacks. Food and
// food are separate categories that differ only in case.
const char* const LedgerSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1), (2, 'Holiday', 'Open', 0, 1), (3, 'Savings', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME)
  VALUES (1, 'Travel'), (2, 'Food'), (3, 'Transfer fees'), (4, 'bills'), (5, 'food');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID)
  VALUES (1, 'Snacks', 2), (2, 'Groceries', 2), (3, 'Snacks', 1), (4, 'Power', 4), (5, 'Fares', 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 12, 'R', 1, 3, '2024-01-03'),
  (2, 1, -1, 1, 'Withdrawal', 10, 'R', 2, 1, '2024-01-05'),
  (3, 1, -1, 1, 'Deposit', 100, 'R', NULL, NULL, '2024-01-06'),
  (4, 1, 2, 1, 'Transfer', 20, 'R', 3, NULL, '2024-01-07'),
  (5, 2, -1, 1, 'Withdrawal', 30, 'R', 1, 5, '2024-01-08'),
  (6, 3, -1, 1, 'Withdrawal', 5, 'R', 4, 4, '2024-01-09'),
  (7, 1, -1, 1, 'Withdrawal', 7, 'R', 2, 2, '2024-01-10'),
  (8, 3, -1, 1, 'Deposit', 3, 'R', 5, NULL, '2024-01-11'),
  (9, 1, -1, 1, 'Withdrawal', 4, 'R', 2, 2, '2024-02-01');
)sql";

Lines Entries(const QWidget& window, const char* list)
{
    Lines result;
    const auto* entries = Control<QListWidget>(window, list);
    for (int row = 0; row < entries->count(); ++row) {
        const std::string text = entries->item(row)->text().toStdString();
        // Only a full check counts as checked; a partly checked entry would be listed in
        // parentheses too.
        result.push_back(entries->item(row)->checkState() == Qt::Checked ? text : "(" + text + ")");
    }
    return result;
}

ReportWindowTest::ReportWindowTest()
{
    // The members are built before this body runs, so m_format was given MoneyFormat, and
    // m_savedLocale took the default locale, as they were before the changes below.
    MoneyFormat.DateMark = "/";
    MoneyFormat.ShortDatePicture = "dd/mm/yyyy";
    MoneyFormat.CurrencyDigits = 2;
    // The tree's order follows this locale's collation.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

ReportWindowTest::~ReportWindowTest()
{
    // The window goes first, while its folder, the money format and the test's locale are still in
    // place. Left to member destruction it would outlive all three, because it is declared before
    // the members that hold them.
    window.reset();
    QLocale::setDefault(m_savedLocale);
}

void ReportWindowTest::openWindow(const std::string& financeSql)
{
    openWindowOn(MakeFinanceDb(financeSql));
}

void ReportWindowTest::openWindowOn(const std::string& databasePath)
{
    // The settings must be on disk before the window is built on the folder; closing the file
    // flushes what was written. If it can't be opened, the assertion leaves only this method and
    // window stays as it was.
    QFile settings(QString::fromStdString(SettingsPath(folder())));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray::fromStdString("last_db=" + databasePath + "\r\n"));
    settings.close();
    openEmptyWindow();
}

void ReportWindowTest::openEmptyWindow()
{
    // On a second call the new window is built before the assignment destroys the old one. A test
    // that needs the old one gone first has to reset window itself.
    window = std::make_unique<TfrmMain>(folder(), nullptr, memoryFile());
    window->show();
}

void ReportWindowTest::setDates(QDate from, QDate to)
{
    // The two edits change one after the other, so anything listening to them meets the new From
    // together with the old To in between.
    Control<QDateEdit>(*window, "dtpFromDate")->setDate(from);
    Control<QDateEdit>(*window, "dtpToDate")->setDate(to);
}

void ReportWindowTest::toggle(const char* list, const std::string& entry)
{
    const auto* entries = Control<QListWidget>(*window, list);
    // The whole text must match, case included, so "Food" does not find "food". Among equal
    // entries the first one is toggled.
    const QList<QListWidgetItem*> found =
        entries->findItems(QString::fromStdString(entry), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_FALSE(found.isEmpty()) << entry;
    toggle(list, entries->row(found.first()));
}

void ReportWindowTest::toggle(const char* list, int row)
{
    // A row out of range gives a null item, which the assertion stops before it is used.
    QListWidgetItem* item = Control<QListWidget>(*window, list)->item(row);
    ASSERT_NE(item, nullptr) << row;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ReportWindowTest::click(const char* button)
{
    // As with a user's click, a disabled button does nothing.
    Control<QToolButton>(*window, button)->click();
}

void ReportWindowTest::clickTab(int index)
{
    QTabBar* bar = Control<QTabWidget>(*window, "pcReports")->tabBar();
    // Sends a real mouse click to the middle of the tab, so the tab bar's own handling runs
    // instead of the page just being set. The index must belong to an existing tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void ReportWindowTest::selectNode(const Lines& path)
{
    auto* tree = Control<QTreeWidget>(*window, "tviewCategories");
    QTreeWidgetItem* node = nullptr;
    // Each text is looked for only among the children of the node found before it. {"Food",
    // "Snacks"} first finds Food at the top level, then Snacks below it, and never the Snacks
    // below Travel. A text that isn't found ends the method with the current node unchanged.
    for (const std::string& text : path) {
        const int count = node ? node->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        for (int index = 0; index < count && !next; ++index) {
            QTreeWidgetItem* candidate = node ? node->child(index) : tree->topLevelItem(index);
            if (candidate->text(0).toStdString() == text)
                next = candidate;
        }
        ASSERT_NE(next, nullptr) << text;
        node = next;
    }
    tree->setCurrentItem(node);
}

Lines ReportWindowTest::tabs() const
{
    Lines result;
    const auto* pages = Control<QTabWidget>(*window, "pcReports");
    for (int index = 0; index < pages->count(); ++index)
        result.push_back(pages->tabText(index).toStdString() + (index == pages->currentIndex() ? " *" : ""));
    return result;
}

Lines ReportWindowTest::tree() const
{
    Lines result;
    const auto* nodes = Control<QTreeWidget>(*window, "tviewCategories");
    // A std::function, because the lambda has to call itself by name. Each node is listed before
    // its children, one level deeper per call: "Food", then "  Snacks".
    const std::function<void(const QTreeWidgetItem&, const std::string&)> add =
        [&](const QTreeWidgetItem& node, const std::string& indent) {
            for (int child = 0; child < node.childCount(); ++child) {
                const QTreeWidgetItem& shown = *node.child(child);
                result.push_back(indent + shown.text(0).toStdString() + (shown.isSelected() ? " *" : ""));
                add(shown, indent + "  ");
            }
        };
    // The invisible root is the parent of the top-level nodes, so they take the same path as the
    // others and the root itself is not listed.
    add(*nodes->invisibleRootItem(), "");
    return result;
}

std::string ReportWindowTest::filterPanel() const
{
    return Control<TStatusBar>(*window, "sbarMain")->panelText(3).toStdString();
}

TQVReport* ReportWindowTest::report(int index) const
{
    const auto* pages = Control<QTabWidget>(*window, "pcReports");
    // Both calls return null when there is no such page, so ReportOfTab gets only an existing one.
    const QWidget* tab = index < 0 ? pages->currentWidget() : pages->widget(index);
    return tab ? ReportOfTab(*tab) : nullptr;
}

Lines ReportWindowTest::rows(const TQVReport& report)
{
    // Positions of the listed columns in the report's table; they must follow its column order.
    enum { Date = 0, RealAmount = 2, Code = 6, Category = 7, SubCategory = 8 };
    const ReportTable& table = report.table();
    Lines result;
    // Row 0 is never listed; the rows read start at 1.
    for (int row = 1; row < table.rowCount(); ++row) {
        // The one empty row of a table without rows is not listed.
        if (table.cellText(row, Date).empty())
            continue;
        const auto cell = [&](int column) { return std::string(table.cellText(row, column)); };
        // The separators are written even around empty cells, so a row without a category ends in
        // " /".
        result.push_back(cell(Date) + " " + cell(RealAmount) + " " + cell(Code) + " " + cell(Category) + "/" +
                         cell(SubCategory));
    }
    return result;
}

} // namespace quillet::test
