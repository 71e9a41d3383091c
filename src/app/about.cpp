/*
 * Builds the fixed-size About box: two coloured bands for the name and version, a read-only text
 * below them and a Close button. The constructor places everything by pixel, then colours the
 * bands and fills in the version; a later palette change colours the bands again. The key and move
 * handlers decide which keys close the box and where it opens next time.
 */
#include "app/about.h"

#include "app/uistyle.h"
#include "reportview/viewcolors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace quillet {

namespace {

constexpr int BoxWidth = 367;
constexpr int BoxHeight = 313;

// Fifteen lines, none wider than the box, so nothing wraps or scrolls.
const char* const AboutText = "\n"
                              "Quillet Reports was written by The Quillet Reports\n"
                              "developers as an addition to Pursewise, the personal-\n"
                              "finance application whose database files it reads.\n"
                              "\n"
                              "DISCLAIMER\n"
                              "This program is provided as is, without any warranty,\n"
                              "express or implied. The authors are not liable for any\n"
                              "damages arising from its use.\n"
                              "\n"
                              "This program is free software under the GNU General Public\n"
                              "License, version 3 or (at your option) any later version.\n"
                              "\n"
                              "Its source code comes with it. Ask for features or report\n"
                              "a problem through the project's issue tracker.";

// Makes a label as wide as the box. It fills its background from its palette's Window colour,
// which stays the inherited one until colorBand replaces it.
QLabel* whiteBand(QWidget* parent, const char* name, int top, int height, int pointSize)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, top, BoxWidth, height);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFont(pointSize));
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

QString ProductVersion()
{
    return QStringLiteral(QUILLET_PRODUCT_VERSION);
}

TfrmAbout::TfrmAbout(const QString& version, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    // The last hint gives a thin, fixed border on Windows; setFixedSize below holds the size on
    // every platform.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(BoxWidth, BoxHeight);
    setFont(UiFont(8));

    // The parts stack without a gap: the name takes 0 to 42, the version 42 to 60, and the text
    // starts at 60, so a changed height moves the parts below it.
    Label1 = whiteBand(this, "Label1", 0, 42, 18);
    Label1->setText(QStringLiteral("Quillet Reports"));
    lblVersion = whiteBand(this, "lblVersion", 42, 18, 8);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 60, BoxWidth, 209);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, nothing on screen would hint at text beyond the 209 pixels, so
    // AboutText has to fit.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette memoPalette = Memo1->palette();
    // A text edit paints its background in the Base colour; taking the Button colour for it sets
    // the text apart from an input field.
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(QString::fromUtf8(AboutText));

    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Leaves 8 pixels to the right (367 - 284 - 75) and 8 below (313 - 280 - 25).
    BitBtn1->setGeometry(284, 280, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(Memo1, BitBtn1);
    Memo1->setFocus();
    // Needs both labels, so it comes after they are made.
    colorBand();
    FormCreate(version);
}

void TfrmAbout::colorBand()
{
    // Read from the dialog's palette, not from the labels', whose Window colour is overwritten
    // below.
    const QColor band = ViewColorsFor(palette()).band;
    for (QLabel* label : {Label1, lblVersion}) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::Window, band);
        label->setPalette(colors);
    }
}

// Colouring the labels changes their palettes and not the dialog's, so this does not set itself
// off again.
void TfrmAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colorBand();
}

void TfrmAbout::FormCreate(const QString& version)
{
    // An empty version leaves the bare word in the band instead of a blank one.
    lblVersion->setText(version.isEmpty() ? QStringLiteral("Version") : version);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Enter closes the box; only a focused Close button takes Enter.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // QDialog would reject on Escape and click its default button on Enter, so the event ends
        // here. A focused button handles Enter itself before the dialog gets it.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Moves that arrive while the box is hidden do not count as the user's.
void TfrmAbout::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // A dialog is centred each time it is shown unless it was moved from code. A move
    // by the user comes from the window system; it counts the same, so the box opens
    // again where the user left it.
    if (event->spontaneous() && isVisible())
        setAttribute(Qt::WA_Moved);
}

} // namespace quillet
