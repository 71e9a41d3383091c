/*
 * Builds and paints the strip under a report that holds its total. The label, the frame around it
 * and the line along the top are child widgets, which the constructor only creates and styles;
 * they get their places from placeTotal, to be called again when the column above moves or changes
 * width. The caption at the left is painted straight onto the bar.
 */
#include "report/totalbar.h"

#include "report/celllook.h"
#include "report/outlineshape.h"
#include "report/viewfont.h"

#include <QLabel>
#include <QPainter>

namespace quillet {

namespace {

constexpr int LabelTop = 4;
// Starting 2 pixels above the bar, the frame has its top edge cut off by the parent.
constexpr int FrameTop = -2;
constexpr int FrameHeight = 26;

} // namespace

TotalBar::TotalBar(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_frame(new OutlineShape(this)),
      m_topLine(new OutlineShape(this))
{
    setFixedHeight(Height);
    setFrameShape(QFrame::NoFrame);
    setFont(ViewFont());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ReportColors::Header);
    setPalette(colors);

    m_label->setFont(ViewFont(true));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelColors = m_label->palette();
    labelColors.setColor(QPalette::WindowText, ReportColors::Text);
    m_label->setPalette(labelColors);
}

void TotalBar::placeTotal(int left, int width, int lineWidth)
{
    m_label->setGeometry(left, LabelTop, width, Height - LabelTop);
    m_frame->setGeometry(left, FrameTop, width + 2, FrameHeight);
    m_topLine->setGeometry(0, 0, lineWidth, 1);
}

void TotalBar::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the caption lands on top.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(ReportColors::Text);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Total:"));
}

} // namespace quillet
