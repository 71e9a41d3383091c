/*
 * Tests the preview dialog as a user meets it: opened by printing, steered by tool bar and keys,
 * saving to PDF and taking a new paper choice. Most tests open the dialog directly on a form with
 * a given number of rows and reach its controls by object name. The first instead goes through the
 * form's Print and looks at the dialog from a timer while it is modal. File dialogs are replaced
 * by a fake that returns prepared answers and logs what was shown.
 */
#include "preview/previewdialog.h"

#include "preview/pageview.h"
#include "previewfixtures.h"
#include "support/ampletime.h"
#include "support/fakedialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace quillet {
namespace {

class PreviewDialogTest : public ::testing::Test
{
protected:
    // Finds the action by its object name, so renaming an action in the dialog breaks these tests
    // at run time, not when compiling.
    void trigger(const char* name)
    {
        QAction* action = m_dialog->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    bool enabled(const char* name) const
    {
        return m_dialog->findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
    }

    void open(int rows)
    {
        m_report = std::make_unique<test::BoundPrintForm>(rows);
        m_dialog = std::make_unique<PreviewDialog>(m_report->form);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get(), test::AmpleWaitMs));
    }

    // The dialog works on the form inside the report, so it is declared second and destroyed
    // first.
    std::unique_ptr<test::BoundPrintForm> m_report;
    std::unique_ptr<PreviewDialog> m_dialog;
};

TEST_F(PreviewDialogTest, PrintOpensItMaximisedOnTheFirstPageAndClosingLetsGoOfThePages)
{
    test::BoundPrintForm report(70);
    report.form.setPreview(ShowPreview);
    QString title;
    QString pageCount;
    int pageNumber = 0;
    bool maximised = false;
    QPageLayout layout;
    qsizetype keptWhileOpen = 0;
    // Starts at -1 so that the final check for 0 cannot pass if the timer function never got that
    // far.
    qsizetype keptAfterClose = -1;
    // Print blocks in the dialog's own event loop, so this is queued beforehand and runs once that
    // loop is going. The values are copied into locals because they are checked only after Print
    // has returned.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        maximised = dialog->windowState().testFlag(Qt::WindowMaximized);
        pageCount = dialog->findChild<QLabel*>(QStringLiteral("pageCount"))->text();
        pageNumber = dialog->findChild<QSpinBox*>(QStringLiteral("pageNumber"))->value();
        layout = dialog->pageLayout();
        // Drawing the dialog makes it paint its first page, which puts an image into the cache
        // whose release is checked next.
        dialog->grab();
        keptWhileOpen = dialog->pages().cachedBytes();
        dialog->reject();
        // The dialog object still exists here, since control has not yet returned to Print.
        keptAfterClose = dialog->pages().cachedBytes();
    });
    report.form.Print(test::ShownRowsOf(report.query), 0, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
    EXPECT_EQ(title, "Quillet Transactions Report");
    EXPECT_TRUE(maximised);
    EXPECT_EQ(pageCount, " of 3 ");
    EXPECT_EQ(pageNumber, 1);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    EXPECT_GT(keptWhileOpen, 0);
    EXPECT_EQ(keptAfterClose, 0);
}

TEST_F(PreviewDialogTest, ToolBarMovesBetweenPagesAndZooms)
{
    // 100 rows make four pages: 29 on the first, 31 on each of the next two and 9 on the last.
    open(100);
    auto* pageNumber = m_dialog->findChild<QSpinBox*>(QStringLiteral("pageNumber"));
    auto* zoomText = m_dialog->findChild<QLabel*>(QStringLiteral("zoomText"));
    PageView& view = m_dialog->view();
    EXPECT_FALSE(enabled("actionFirstPage"));
    EXPECT_FALSE(enabled("actionPreviousPage"));
    EXPECT_TRUE(enabled("actionLastPage"));

    trigger("actionNextPage");
    EXPECT_EQ(view.currentPage(), 2);
    EXPECT_EQ(pageNumber->value(), 2);
    EXPECT_TRUE(enabled("actionPreviousPage"));

    // The spin box and the view follow each other: the action above moved the box, and here the
    // box moves the view to the last page.
    pageNumber->setValue(4);
    EXPECT_EQ(view.currentPage(), 4);
    EXPECT_FALSE(enabled("actionNextPage"));
    EXPECT_FALSE(enabled("actionLastPage"));

    trigger("actionFirstPage");
    EXPECT_EQ(pageNumber->value(), 1);

    auto* fitWidth = m_dialog->findChild<QAction*>(QStringLiteral("actionFitWidth"));
    auto* fitPage = m_dialog->findChild<QAction*>(QStringLiteral("actionFitPage"));
    EXPECT_TRUE(fitWidth->isChecked());
    const QString fitting = zoomText->text();
    trigger("actionZoomIn");
    EXPECT_NE(zoomText->text(), fitting);
    // The label shows the view's zoom as a rounded whole percentage, so 1.254 would read 125%.
    EXPECT_EQ(zoomText->text(), QStringLiteral("%1%").arg(qRound(view.zoom() * 100)));
    // A manual zoom step leaves the fitting mode, so neither fitting action may stay checked until
    // one is chosen again.
    EXPECT_FALSE(fitWidth->isChecked());
    trigger("actionFitPage");
    EXPECT_TRUE(fitPage->isChecked());
    EXPECT_FALSE(fitWidth->isChecked());
    EXPECT_EQ(view.zoomMode(), PageView::ZoomMode::FitPage);
}

TEST_F(PreviewDialogTest, PageKeysTurnThePageWhicheverControlHasTheFocus)
{
    open(100);
    PageView& view = m_dialog->view();
    // A widget has the keyboard focus only in an active window, so the test waits for activation
    // before setting the focus.
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get(), test::AmpleWaitMs));
    // The spin box is the hard case: by itself it uses the page keys to step its value by ten. The
    // third entry is the button that the tool bar made for the zoom action.
    QWidget* const controls[] = {
        &view,
        m_dialog->findChild<QSpinBox*>(QStringLiteral("pageNumber")),
        m_dialog->findChild<QToolBar*>()->widgetForAction(m_dialog->findChild<QAction*>("actionZoomIn")),
    };
    for (QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->metaObject()->className());
        // Each round starts again from page 1, so two steps down reach page 3 and one step up
        // returns to page 2.
        trigger("actionFirstPage");
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(control, Qt::Key_PageDown);
        QTest::keyClick(control, Qt::Key_PageDown);
        EXPECT_EQ(view.currentPage(), 3);
        QTest::keyClick(control, Qt::Key_PageUp);
        EXPECT_EQ(view.currentPage(), 2);
        EXPECT_EQ(m_dialog->findChild<QSpinBox*>(QStringLiteral("pageNumber"))->value(), 2);
    }
    // The last page stays the last.
    trigger("actionLastPage");
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.currentPage(), 4);
}

TEST_F(PreviewDialogTest, SavesEveryPageAsAPdfFile)
{
    open(70);
    test::FakeDialogs fake;
    const std::string path = test::TempDir() + "/preview.pdf";
    const std::string unwritable = test::TempDir() + "/no such folder/preview.pdf";
    // The answers are used in order: the first save is cancelled, the second succeeds and the
    // third names a folder that does not exist.
    fake.fileAnswers = {std::nullopt, FileChoice{path, 0}, FileChoice{unwritable, 0}};

    trigger("actionPdf");
    trigger("actionPdf");
    QFile pdf(QString::fromStdString(path));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters, which is enough to tell that real output was
    // written.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    trigger("actionPdf");

    // The cancelled save leaves only its own dialog in the log, with no error, while the last one
    // reports the path that could not be created.
    EXPECT_EQ(fake.log,
              (std::vector<std::string>{"save: Save as PDF", "save: Save as PDF", "save: Save as PDF",
                                        "Error: Cannot create file " + unwritable}));
    EXPECT_EQ(fake.fileRequests.at(0).defaultSuffix, "pdf");
    // The next save starts from the last file chosen.
    EXPECT_EQ(fake.fileRequests.at(2).fileName, path);
}

// Page setup or the print dialog may pick portrait paper; the pages stay
// landscape, on the chosen paper, in the preview and on the printer alike.
TEST_F(PreviewDialogTest, PaperChoiceKeepsThePagesLandscape)
{
    open(70);
    const QPageLayout portraitLetter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // The portrait layout is given to both the printer and the dialog, as the orientation of each
    // is checked separately below.
    m_dialog->printer().setPageLayout(portraitLetter);
    m_dialog->setPageLayout(portraitLetter);

    // The page size is given in portrait form, so it is transposed to about 279 by 216 mm, the
    // shape the preview must use.
    const QSizeF letterLandscapeMm = QPageSize(QPageSize::Letter).size(QPageSize::Millimeter).transposed();
    EXPECT_EQ(m_dialog->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(m_dialog->pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(m_dialog->printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(m_dialog->pages().paperSizeMm().width(), letterLandscapeMm.width(), 0.5);
    EXPECT_NEAR(m_dialog->pages().paperSizeMm().height(), letterLandscapeMm.height(), 0.5);
    // At 72 dpi the image should be about 792 by 612 pixels; only its landscape shape is checked.
    const QSize image = m_dialog->pages().imageSize(72);
    EXPECT_GT(image.width(), image.height());
}

} // namespace
} // namespace quillet
