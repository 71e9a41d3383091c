#include "app/elidedlabel.h"

#include <QPainter>
#include <QStyle>

namespace quillet {

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A screen reader reads the whole text, also where it is drawn cut short.
    setAccessibleName(text.trimmed());
    updateToolTip();
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, Qt::ElideRight, textRect().width());
}

// Text sits half an "x" in from a frame, as in a plain label.
int ElidedLabel::indent() const
{
    return frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

QRect ElidedLabel::textRect() const
{
    return contentsRect().adjusted(indent(), 0, -indent(), 0);
}

QSize ElidedLabel::sizeFor(const QString& text) const
{
    // The frame and margins: what the widget has around its contents.
    const QSize around = size() - contentsRect().size();
    return QSize(fontMetrics().horizontalAdvance(text) + 2 * indent(), fontMetrics().height()) + around;
}

QSize ElidedLabel::sizeHint() const
{
    return sizeFor(m_text);
}

QSize ElidedLabel::minimumSizeHint() const
{
    return sizeFor(QStringLiteral("x\u2026"));
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::updateToolTip()
{
    setToolTip(shownText() == m_text ? QString() : m_text);
}

} // namespace quillet
