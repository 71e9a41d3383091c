#include "app/statusbar.h"

#include "app/elidedlabel.h"

namespace quillet {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    const std::array<int, 4> widths{100, 150, 150, 0};
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* label = new ElidedLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (widths[i] > 0) {
            label->setFixedWidth(widths[i]);
            addWidget(label);
        } else {
            addWidget(label, 1);
        }
        m_panels[i] = label;
    }
}

void TStatusBar::setPanelText(int index, const QString& text)
{
    m_panels.at(static_cast<std::size_t>(index))->setText(text);
}

QString TStatusBar::panelText(int index) const
{
    return m_panels.at(static_cast<std::size_t>(index))->text();
}

} // namespace quillet
