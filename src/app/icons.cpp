/*
 * Paints the toolbar's pictures in code and gathers the program's icon from resource files.
 * ToolbarIcon has paint() pick the draw function for a picture on a transparent canvas, then uses
 * the image twice: as it is for the normal state and through greyed() for the disabled one. The
 * draw functions paint from back to front, so the order of their calls decides what covers what.
 */
#include "app/icons.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <utility>

namespace quillet {

namespace {

// The draw functions' coordinates are plain numbers meant for this size; changing it alone would
// crop the pictures or leave a margin, not scale them.
constexpr int Size = 32;

void drawExit(QPainter& p)
{
    // Door frame, the opened door leaf, then the arrow leaving through it.
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(60, 40, 20));
    // Many edges lie on half coordinates: a pen 1 wide centred on 14.5 fills the pixel from 14 to
    // 15 exactly, where on 14 antialiasing would smear it over two.
    p.drawRect(QRectF(14.5, 3.5, 14, 26));
    // The leaf shares the frame's left edge as its hinge; its free edge sits 3 lower at the top
    // and 2 lower at the bottom, which makes it look swung open.
    QPolygonF leaf{{14.5, 3.5}, {21.5, 6.5}, {21.5, 31.5}, {14.5, 29.5}};
    p.setBrush(QColor(200, 140, 70));
    p.drawPolygon(leaf);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(19.5, 18), 1.2, 1.2);
    // The shaft runs from y 14 to 21 and the head from 9 to 26, both centred on the tip's 17.5.
    QPolygonF arrow{{2, 14}, {14, 14}, {14, 9}, {25, 17.5}, {14, 26}, {14, 21}, {2, 21}};
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(arrow);
}

void drawOpen(QPainter& p)
{
    p.setPen(QPen(QColor(20, 50, 120), 1));
    p.setBrush(QColor(70, 120, 200));
    QPolygonF back{{2.5, 10.5}, {9.5, 10.5}, {12.5, 13.5}, {24.5, 13.5}, {24.5, 28.5}, {2.5, 28.5}};
    p.drawPolygon(back);
    p.setBrush(QColor(120, 170, 240));
    // The front's top edge lies 5 to the right of its bottom edge, so the folder looks open with
    // the back showing behind.
    QPolygonF front{{2.5, 28.5}, {7.5, 17.5}, {30.5, 17.5}, {25.5, 28.5}};
    p.drawPolygon(front);
    // The curved arrow rising out of the folder.
    QPainterPath curve;
    curve.moveTo(14, 15);
    curve.cubicTo(14, 6, 20, 3, 26, 5);
    // Filling a path closes it first, so a brush left on would fill the area under the curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 140, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 140, 0));
    // The head is drawn over the curve's end at (26, 5) and hides its round cap.
    p.drawPolygon(QPolygonF{{24, 0.5}, {31, 5.5}, {23.5, 9.5}});
}

void drawPrint(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 15, 12));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // Gives lines at 6.5, 9.5 and 12.5; the printer's body, drawn next, covers the last one and
    // the foot of the paper.
    for (double y = 6.5; y < 14; y += 3)
        p.drawLine(QPointF(11, y), QPointF(21, y));
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(QColor(190, 190, 195));
    p.drawRoundedRect(QRectF(2.5, 12.5, 27, 12), 2, 2);
    p.setBrush(QColor(120, 120, 125));
    p.drawRect(QRectF(2.5, 21.5, 27, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 23.5, 17, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPointF(25.5, 16.5), 1.5, 1.5);
}

// A sheet with a folded corner and the file type's letters on it.
void drawFileSheet(QPainter& p, const QColor& edge, const QColor& face, const QColor& corner,
                   const QString& letters)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(face);
    QPolygonF sheet{{3.5, 1.5}, {22.5, 1.5}, {29.5, 8.5}, {29.5, 30.5}, {3.5, 30.5}};
    p.drawPolygon(sheet);
    p.setBrush(corner);
    // Fills the cut corner's inner side, so that it reads as a flap folded onto the sheet.
    p.drawPolygon(QPolygonF{{22.5, 1.5}, {22.5, 8.5}, {29.5, 8.5}});
    QFont font(QStringLiteral("DejaVu Sans"));
    // Set in pixels, not points, so the letters keep their size in the image whatever the screen's
    // resolution.
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 11, 27, 14), Qt::AlignCenter, letters);
}

void drawExport(QPainter& p)
{
    drawFileSheet(p, QColor(20, 50, 120), QColor(60, 110, 210), QColor(150, 190, 250), QStringLiteral("CSV"));
}

void drawPdf(QPainter& p)
{
    drawFileSheet(p, QColor(120, 20, 20), QColor(200, 40, 40), QColor(245, 160, 160), QStringLiteral("PDF"));
}

// A white sheet with three bars of a chart on it: the report and its options.
void drawReport(QPainter& p)
{
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 23, 29));
    p.setPen(Qt::NoPen);
    const std::pair<double, QColor> bars[] = {
        {12, QColor(40, 150, 60)}, {20, QColor(60, 110, 210)}, {8, QColor(210, 50, 50)}};
    double left = 8;
    for (const auto& [height, colour] : bars) {
        p.setBrush(colour);
        // y grows downwards, so a bar starts at 26 less its height: the one of 20 runs from 6 to
        // 26. Bars are 5 wide with gaps of 1.5, starting at 8, 14.5 and 21.
        p.drawRect(QRectF(left, 26 - height, 5, height));
        left += 6.5;
    }
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.drawLine(QPointF(7, 26.5), QPointF(25, 26.5));
}

void drawAbout(QPainter& p)
{
    p.setPen(QPen(QColor(10, 40, 120), 1));
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, Size, Size), Qt::AlignCenter, QStringLiteral("?"));
}

QImage paint(ToolbarPicture picture)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case ToolbarPicture::Exit:
        drawExit(painter);
        break;
    case ToolbarPicture::Open:
        drawOpen(painter);
        break;
    case ToolbarPicture::Print:
        drawPrint(painter);
        break;
    case ToolbarPicture::Export:
        drawExport(painter);
        break;
    case ToolbarPicture::Pdf:
        drawPdf(painter);
        break;
    case ToolbarPicture::Report:
        drawReport(painter);
        break;
    case ToolbarPicture::About:
        drawAbout(painter);
        break;
    }
    return image;
}

// Grey by luminance, a little lighter, keeping the transparency.
QImage greyed(const QImage& source)
{
    // Undoes the premultiplied colours: a half-transparent edge would otherwise count as darker
    // than it is, and qRgba below writes plain ones.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps black to 96 and white to 96 + 159 = 255, so the result always fits a byte; a
            // mid grey of 128 becomes 176.
            const int grey = 96 + qGray(line[x]) * 5 / 8;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/icons"),
                        QString::fromLatin1(DesktopAppId) + QStringLiteral("-*.png"));
    // The matching pictures all go into one icon, from which Qt takes the best fit for the size
    // asked for. Without a match the icon stays null.
    for (const QString& name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}

QIcon ToolbarIcon(ToolbarPicture picture)
{
    const QImage image = paint(picture);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
    // Without a picture for this state Qt would derive a disabled look of its own.
    icon.addPixmap(QPixmap::fromImage(greyed(image)), QIcon::Disabled);
    return icon;
}

} // namespace quillet
