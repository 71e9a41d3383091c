/*
 * Lays out and paints the bar that carries the report's total. The caption is painted by the bar
 * itself, while the amount, the count, the notice and the lines are child widgets that placeTotal
 * positions from the left edge and width it is given. Text colours come from the bar's palette and
 * are set again when that changes.
 */
#include "reportview/totalbar.h"

#include "reportview/outlineshape.h"
#include "reportview/shortenedlabel.h"
#include "reportview/viewcolors.h"
#include "reportview/viewfont.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quillet {

namespace {

constexpr int LabelTop = 4;
constexpr int FrameTop = -2;
constexpr int FrameHeight = 26;
constexpr int CountGap = 12;
constexpr int NoticeGap = 8;

} // namespace

TotalBar::TotalBar(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_count(new ShortenedLabel(this)),
      m_notice(new ShortenedLabel(this)), m_frame(new OutlineShape(this)), m_topLine(new OutlineShape(this))
{
    setFixedHeight(Height);
    setFrameShape(QFrame::NoFrame);
    setFont(ViewFont());

    m_label->setFont(ViewFont(true));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Lets the header colour filled in by paintEvent show behind the text.
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_count->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_count->setAttribute(Qt::WA_TranslucentBackground);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->setAttribute(Qt::WA_TranslucentBackground);
    m_notice->setObjectName(QStringLiteral("currencyNotice"));
    colorLabel();
}

void TotalBar::colorLabel()
{
    // The labels hold a WindowText colour of their own, which a new palette on the bar would not
    // replace, so changeEvent has to call this again.
    QPalette labelColors = m_label->palette();
    labelColors.setColor(QPalette::WindowText, ViewColorsFor(palette()).headerText);
    m_label->setPalette(labelColors);
    m_count->setPalette(labelColors);
    m_notice->setPalette(labelColors);
}

void TotalBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colorLabel();
}

void TotalBar::placeTotal(int left, int width, int lineWidth)
{
    m_label->setGeometry(left, LabelTop, width, Height - LabelTop);
    m_frame->setGeometry(left, FrameTop, width + 2, FrameHeight);
    m_topLine->setGeometry(0, 0, lineWidth, 1);
    // The count right of the amount's frame, what the total adds after it in
    // the room that is left.
    const int right = std::max(lineWidth, this->width());
    const int countLeft = left + width + 2 + CountGap;
    const int countWidth =
        m_count->text().isEmpty() ? 0 : std::clamp(right - countLeft, 0, m_count->sizeHint().width());
    m_count->setGeometry(countLeft, LabelTop, countWidth, Height - LabelTop);
    const int noticeLeft = std::min(right, countLeft + (countWidth > 0 ? countWidth + NoticeGap : 0));
    m_notice->setGeometry(noticeLeft, LabelTop, std::max(0, right - noticeLeft), Height - LabelTop);
}

void TotalBar::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TotalBar::paintEvent(QPaintEvent* event)
{
    const ViewColors& colors = ViewColorsFor(palette());
    QPainter painter(this);
    painter.fillRect(event->rect(), colors.header);
    drawFrame(&painter);
    painter.setPen(colors.headerText);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}

} // namespace quillet
