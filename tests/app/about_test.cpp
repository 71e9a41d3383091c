/*
 * Checks the About box: the version and licence texts it shows, that its fixed text fits without
 * wrapping, which keys leave it open, and that it comes back where it was left. The last two tests
 * differ in how the box is moved, by the program or through the window system.
 */
#include "app/about.h"
#include "support/ampletime.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(AboutBox, ShowsTheVersionOrTheWordVersion)
{
    // The third case depends on the build: ProductVersion() may be empty, and then the label falls
    // back to the word as in the second.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("2.0.14b"), QStringLiteral("2.0.14b")},
        {QString(), QStringLiteral("Version")},
        {ProductVersion(), ProductVersion().isEmpty() ? QStringLiteral("Version") : ProductVersion()},
    };
    for (const auto& [version, shown] : cases) {
        SCOPED_TRACE(version.toStdString());
        TfrmAbout about(version);
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), shown);
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Quillet Reports"));
    }
}

TEST(AboutBox, FixedTextFillsFifteenLinesWithoutWrapping)
{
    TfrmAbout about;
    about.show();
    const auto* memo = about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines.first().isEmpty());
    EXPECT_EQ(lines.indexOf(QStringLiteral("DISCLAIMER")), 5);
    // The split above counts line breaks in the text, while lineCount() counts lines as laid out.
    // Both being 15 means that no line wraps.
    EXPECT_EQ(memo->document()->lineCount(), 15);
    // The licence the program is really under, and no placeholder author or address.
    const QString text = memo->toPlainText();
    EXPECT_TRUE(text.contains(
        QStringLiteral("GNU General Public\nLicense, version 3 or (at your option) any later")));
    for (const char* placeholder : {"example", "A. N. Author", "not sold"})
        EXPECT_FALSE(text.contains(QLatin1String(placeholder))) << placeholder;
    about.close();
}

TEST(AboutBox, EscapeAndEnterLeaveItOpenAndItReopensWhereItWasLeft)
{
    TfrmAbout about;
    about.show();
    auto* memo = about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_EQ(about.focusWidget(), memo);
    // An ordinary QDialog closes on Escape and presses its default button on Enter. The keys go to
    // the memo, which has the focus, and neither may close the box.
    QTest::keyClick(memo, Qt::Key_Escape);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(about.isVisible());

    const QPoint moved = about.pos() + QPoint(37, 23);
    about.move(moved);
    about.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_FALSE(about.isVisible());
    about.show();
    EXPECT_EQ(about.pos(), moved);
    about.close();
}

// A user's drag reaches the box from the window system, not through move().
TEST(AboutBox, ReopensWhereTheUserDraggedIt)
{
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, test::AmpleWaitMs));
    const QPoint dragged = about.pos() + QPoint(-61, 44);
    // Moves the native window and so goes round QWidget::move(). The widget learns its new
    // position from an event, hence the wait below in place of a direct comparison.
    about.windowHandle()->setFramePosition(dragged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.pos() == dragged; }, test::AmpleWaitMs));

    about.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    about.show();
    EXPECT_EQ(about.pos(), dragged);
    about.close();
}

} // namespace
} // namespace quillet
