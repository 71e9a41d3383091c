#pragma once

#include "app/mainwindow.h"
#include "support/fakedialogs.h"
#include "support/moneyformatguard.h"
#include "text/money.h"

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QTreeWidgetItem;

namespace quillet {

class TQVReport;

namespace test {

using Lines = std::vector<std::string>;

template <typename T> T* Control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// "text" for a checked entry, "(text)" for an unchecked one.
Lines Entries(const QWidget& window, const char* list);

// Three open accounts in one dollar currency, transactions of January 2024
// (and one of February) whose rows name the categories out of order: Travel,
// Food, none, Transfer fees, bills, food. Snacks is a sub-category of both
// Food and Travel. The types load as Withdrawal, Deposit, Transfer.
extern const char* const LedgerSql;

// A shown main window on a finance database, with fixed money and date
// settings, a fixed collation locale and fake dialogs.
class ReportWindowTest : public ::testing::Test
{
protected:
    ReportWindowTest();
    ~ReportWindowTest() override;

    // Remembers a database of the given SQL and opens the window on it.
    void openWindow(const std::string& financeSql);
    // Remembers the database file and opens the window on it.
    void openWindowOn(const std::string& databasePath);
    // The window with no settings file, so no database open.
    void openEmptyWindow();
    std::string folder() const { return m_folder.path().toStdString(); }
    // What the window remembers across runs, kept in the test's folder.
    QString memoryFile() const { return m_folder.path() + QStringLiteral("/memory.ini"); }

    void setDates(QDate from, QDate to);
    // Toggles the entry's check box as a click on it does.
    void toggle(const char* list, const std::string& entry);
    void toggle(const char* list, int row);
    void click(const char* button);
    void clickTab(int index);
    // Selects a node of the category tree as a click on it does: {"Food"} or {"Food", "Snacks"}.
    void selectNode(const Lines& path);

    // Tab captions in order, the active one followed by " *".
    Lines tabs() const;
    // Node texts, children indented by two blanks, the selected node followed by " *".
    Lines tree() const;
    std::string filterPanel() const;
    // The report of the tab at index, or of the active tab; null when there is none.
    TQVReport* report(int index = -1) const;
    // The report's table rows: "date realamount code category/subcategory".
    static Lines rows(const TQVReport& report);

    FakeDialogs fake;
    std::unique_ptr<TfrmMain> window;

private:
    QTemporaryDir m_folder;
    MoneyFormatGuard m_format{MoneyFormat};
    QLocale m_savedLocale;
};

} // namespace test
} // namespace quillet
