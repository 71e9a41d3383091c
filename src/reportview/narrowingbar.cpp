/*
 * A strip with a label and a clear button, shown only while there is a narrowing to describe. A
 * click on the button just emits cleared; the bar stays until its owner calls showNarrowing with
 * an empty text.
 */
#include "reportview/narrowingbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace quillet {

NarrowingBar::NarrowingBar(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_clear(new QToolButton(this))
{
    setObjectName(QStringLiteral("narrowingBar"));
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    m_label->setObjectName(QStringLiteral("narrowingText"));
    m_clear->setObjectName(QStringLiteral("narrowingClear"));
    m_clear->setText(QStringLiteral("\u00D7 Show all rows"));
    m_clear->setToolTip(QStringLiteral("Show every row of the report again (Escape)"));
    m_clear->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 1, 2, 1);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_clear);
    connect(m_clear, &QToolButton::clicked, this, &NarrowingBar::cleared);
    hide();
}

void NarrowingBar::showNarrowing(const QString& text)
{
    m_label->setText(QStringLiteral("Only the rows of ") + text);
    setVisible(!text.isEmpty());
}

QString NarrowingBar::text() const
{
    // The label keeps its opening words even for an empty narrowing, so visibility decides. A bar
    // inside a hidden parent counts as not visible and gives an empty text too.
    return isVisible() ? m_label->text() : QString();
}

} // namespace quillet
