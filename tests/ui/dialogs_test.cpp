/*
 * Runs the real Qt dialogs behind dialogs() and plays the user. Each test first queues a callback
 * with whenModalShows and then makes a call that blocks while the dialog is open. The dialog's own
 * event loop runs the callback, which copies what is on show and ends the dialog by key, accept or
 * reject. The call then returns, and the test compares both the copy and the answer.
 */
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quillet {
namespace {

// Runs inspect on the modal dialog once it is up; inspect must end it.
void whenModalShows(std::function<void(QWidget*)> inspect)
{
    // A zero timer fires when an event loop next runs, which here is the loop of the dialog, so
    // this has to be called before the dialog is opened. The lambda holds its own copy of inspect
    // because the parameter is gone by then. The active widget can be null, so callbacks check
    // their cast first.
    QTimer::singleShot(0, qApp, [inspect] { inspect(QApplication::activeModalWidget()); });
}

// Copies of what the box showed, taken while it is open so that nothing has to touch the box after
// the call. The icon starts as NoIcon, which no test expects, so a callback that never ran is
// noticed.
struct BoxSeen
{
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList buttons;
};

TEST(RealDialogs, MessageBoxesByKindWithEnterAndEscape)
{
    struct Case
    {
        const char* name;
        MessageKind kind;
        Qt::Key key;
        const char* title;
        QMessageBox::Icon icon;
        QStringList buttons;
        Answer answer;
    };
    // Both ways of leaving a box by keyboard are tried. With OK as the single button, Escape also
    // answers Ok; a question answers Yes to Enter and No to Escape.
    const Case cases[] = {
        {"error, Enter",
         MessageKind::Error,
         Qt::Key_Return,
         "Error",
         QMessageBox::Critical,
         {"OK"},
         Answer::Ok},
        {"error, Esc",
         MessageKind::Error,
         Qt::Key_Escape,
         "Error",
         QMessageBox::Critical,
         {"OK"},
         Answer::Ok},
        {"information, Esc",
         MessageKind::Information,
         Qt::Key_Escape,
         "Information",
         QMessageBox::Information,
         {"OK"},
         Answer::Ok},
        {"confirm, Enter",
         MessageKind::Confirm,
         Qt::Key_Return,
         "Confirm",
         QMessageBox::Question,
         {"&Yes", "&No"},
         Answer::Yes},
        {"confirm, Esc",
         MessageKind::Confirm,
         Qt::Key_Escape,
         "Confirm",
         QMessageBox::Question,
         {"&Yes", "&No"},
         Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSeen seen;
        // Capturing seen by reference works because message() does not return before the box is
        // closed, so seen outlives the callback.
        whenModalShows([&seen, key = c.key](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // ASSERT_NE leaves the enclosing function with a plain return, so it can be used here
            // only because the lambda returns void.
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->icon(), box->text(), {}};
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            // Comes last because the key closes the box; everything has to be copied before it.
            QTest::keyClick(box, key);
        });
        // The message has a line feed followed by a carriage return, and the box is expected to
        // show a single line feed.
        EXPECT_EQ(dialogs().message(c.kind, "Cannot open database.\n\rSQL Error: x"), c.answer);
        EXPECT_EQ(seen.title.toStdString(), c.title);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.text, QStringLiteral("Cannot open database.\nSQL Error: x"));
        // Both lists are sorted, so the order in which the box lists its buttons does not matter.
        // The "&" is Qt's mark for the shortcut letter and belongs to the text.
        seen.buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}

TEST(RealDialogs, FatalBoxCarriesTheApplicationTitle)
{
    BoxSeen seen;
    whenModalShows([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->icon(), box->text(), {}};
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Control comes back here once the box is closed, so fatal() itself does not end the program.
    // Its title is the application's name, where an Error message has "Error".
    dialogs().fatal("Cannot create file /x.");
    EXPECT_EQ(seen.title, QStringLiteral("Quillet Reports"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QStringLiteral("Cannot create file /x."));
}

TEST(RealDialogs, FileDialogShowsTheRequest)
{
    FileDialogRequest request;
    request.title = "Open Database";
    request.filters = {{"Pursewise files (*.qvb)", "*.qvb"},
                       {"Pursewise encrypted files (*.qve)", "*.qve"},
                       {"All files (*.*)", "*.*"}};
    // Filters count from 0, so 1 preselects the encrypted files, as the check of selectedFilter
    // confirms.
    request.filterIndex = 1;
    request.defaultSuffix = "qvb";
    // The mode starts as AnyFile, so finding ExistingFile afterwards proves that it was read from
    // the dialog.
    struct
    {
        QString title;
        QStringList filters;
        QString selectedFilter;
        QString suffix;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
    } seen;
    whenModalShows([&seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = {dialog->windowTitle(), dialog->nameFilters(), dialog->selectedNameFilter(),
                dialog->defaultSuffix(), dialog->fileMode()};
        dialog->reject();
    });
    // The callback rejects the dialog, and a cancelled dialog gives an empty optional. The "*.*"
    // of the request is expected to show as "*" in the filter list.
    EXPECT_FALSE(dialogs().openFile(request).has_value());
    EXPECT_EQ(seen.title, QStringLiteral("Open Database"));
    EXPECT_EQ(seen.filters,
              (QStringList{"Pursewise files (*.qvb)", "Pursewise encrypted files (*.qve)", "All files (*)"}));
    EXPECT_EQ(seen.selectedFilter, QStringLiteral("Pursewise encrypted files (*.qve)"));
    EXPECT_EQ(seen.suffix, QStringLiteral("qvb"));
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
}

TEST(RealDialogs, SaveDialogAddsTheExtensionOfTheFileTypeChosen)
{
    FileDialogRequest request;
    request.filters = {
        {"CSV Files (*.csv)", "*.csv"}, {"Excel workbook (*.xlsx)", "*.xlsx"}, {"All files (*.*)", "*.*"}};
    request.defaultSuffix = "csv";
    request.folder = QDir::tempPath().toStdString();
    // A row gives the filter preselected, the filter the user moves to, the name typed, the suffix
    // set at opening and the resulting path. In the second row the dialog opens with csv, but the
    // move to the workbook type makes "report" end in .xlsx. "All files" has no extension to
    // offer, so the request's default, csv, is used. A name typed with an extension keeps it.
    const struct
    {
        int shown;
        int chosen;
        const char* typed;
        QString suffixShown;
        QString path;
    } cases[] = {
        {1, 1, "report", "xlsx", "/report.xlsx"},
        {0, 1, "report", "csv", "/report.xlsx"},
        {1, 2, "report", "xlsx", "/report.csv"},
        {1, 0, "report.txt", "xlsx", "/report.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + std::to_string(c.chosen));
        request.filterIndex = c.shown;
        QString suffixShown;
        whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Read before the type is changed, since it is the suffix at opening that is compared.
            suffixShown = dialog->defaultSuffix();
            // The user picks a type from the list with the arrow keys.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // Each key moves one entry, so the loop ends at the chosen row. Keys are used because
            // setCurrentIndex does not emit the activated signal that a user's choice does. The
            // child names looked up here are those of Qt's own file dialog; a native one would not
            // have these widgets.
            while (types->currentIndex() != c.chosen)
                QTest::keyClick(types, types->currentIndex() < c.chosen ? Qt::Key_Down : Qt::Key_Up);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromLatin1(c.typed));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<FileChoice> choice = dialogs().saveFile(request);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(suffixShown, c.suffixShown);
        EXPECT_EQ(QString::fromStdString(choice->path), QDir::tempPath() + c.path);
        EXPECT_EQ(choice->filterIndex, c.chosen);
    }
}

// The option shows as a check box under the file list, ticked as asked, and
// the choice carries the state the user leaves it in.
TEST(RealDialogs, SaveDialogCarriesItsOptionAsACheckBox)
{
    // A fresh folder holds no report.csv, so no question about overwriting can come up and block
    // the test.
    QTemporaryDir folder;
    struct Case
    {
        bool asked;
        bool click;
        bool given;
    };
    // The state given back is the state asked for, flipped if the user clicks: asked false and
    // clicked gives true, asked true and clicked gives false.
    for (const Case c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.asked) + std::to_string(c.click));
        FileDialogRequest request;
        request.filters = {{"CSV Files (*.csv)", "*.csv"}};
        request.folder = folder.path().toStdString();
        request.fileName = "report.csv";
        request.option = "Amounts as plain numbers";
        request.optionChecked = c.asked;
        QString caption;
        bool shownTicked = false;
        whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The check box is found by its object name, so renaming it in the dialog code means
            // changing it here too.
            auto* option = dialog->findChild<QCheckBox*>(QStringLiteral("chkFileOption"));
            ASSERT_NE(option, nullptr);
            caption = option->text();
            // Taken before the click, because it is checked against the state the request asked
            // for and not the final one.
            shownTicked = option->isChecked();
            if (c.click)
                option->click();
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<FileChoice> choice = dialogs().saveFile(request);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(caption, QStringLiteral("Amounts as plain numbers"));
        EXPECT_EQ(shownTicked, c.asked);
        EXPECT_EQ(choice->optionChecked, c.given);
        EXPECT_EQ(QFileInfo(QString::fromStdString(choice->path)).fileName(), QStringLiteral("report.csv"));
    }
}

} // namespace
} // namespace quillet
