/*
 * Builds the status bar from four sunken panels and a rich-text message at the right end. The
 * constructor makes the labels once; afterwards the panels are reached by index, and a click on a
 * link in the message comes out as messageLinkActivated.
 */
#include "app/statusbar.h"

#include "app/elidedlabel.h"

#include <QLabel>

namespace quillet {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    const std::array<int, 4> widths{100, 150, 150, 0};
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* label = new ElidedLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A width of 0 marks the panel that stretches over what the fixed 400 pixels and the
        // message leave.
        if (widths[i] > 0) {
            label->setFixedWidth(widths[i]);
            addWidget(label);
        } else {
            addWidget(label, 1);
        }
        m_panels[i] = label;
    }
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblStatusMessage"));
    m_message->setAccessibleName(QStringLiteral("Status message"));
    m_message->setTextFormat(Qt::RichText);
    m_message->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Its link is for the mouse; Tab does not stop at a status line.
    m_message->setFocusPolicy(Qt::NoFocus);
    addPermanentWidget(m_message);
    connect(m_message, &QLabel::linkActivated, this, &TStatusBar::messageLinkActivated);
}

void TStatusBar::setMessage(const QString& richText)
{
    m_message->setText(richText);
}

QString TStatusBar::message() const
{
    return m_message->text();
}

void TStatusBar::setPanelText(int index, const QString& text)
{
    // at() throws std::out_of_range for an index outside 0 to 3; a negative one turns into a huge
    // unsigned number and throws too.
    m_panels.at(static_cast<std::size_t>(index))->setText(text);
}

QString TStatusBar::panelText(int index) const
{
    return m_panels.at(static_cast<std::size_t>(index))->text();
}

} // namespace quillet
