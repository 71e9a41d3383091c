#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

namespace quillet {

class ElidedLabel;

// The main window's status bar: four text panels of 100, 150 and 150 pixels and the rest.
// A text longer than its panel is cut short, and the whole of it is the panel's tooltip.
class TStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // index 0 to 3, from the left.
    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;

    // The message at the right end, after the panels: what was saved, what is
    // being read, the sum of the selected rows. Rich text; its links are signalled.
    void setMessage(const QString& richText);
    QString message() const;

signals:
    void messageLinkActivated(const QString& link);

private:
    std::array<ElidedLabel*, 4> m_panels{};
    QLabel* m_message = nullptr;
};

// Panel texts. The designed start texts differ from those written when a database closes.
namespace panel {
inline constexpr const char* NoDatabase = " No database open";
inline constexpr const char* Ready = " Ready";
inline constexpr const char* StartCreated = " Create on:";
inline constexpr const char* StartModified = " Last modified on:";
inline constexpr const char* StartFilter = "Filter: <empty>";
inline constexpr const char* ClosedCreated = " Created on: ";
inline constexpr const char* ClosedModified = " Last modified on: ";
inline constexpr const char* ClosedFilter = " Filter: <empty>";
inline constexpr const char* CreatedPrefix = " Created on ";
inline constexpr const char* ModifiedPrefix = " Last modified on ";
inline constexpr const char* FilterPrefix = " Filter: ";
} // namespace panel

} // namespace quillet
