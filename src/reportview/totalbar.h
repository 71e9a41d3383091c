#pragma once

#include <QFrame>

class QLabel;

namespace quillet {

class OutlineShape;
class ShortenedLabel;

// The bar under the report grid: the caption "Total:" at its left, the total
// amount kept under the REAL AMOUNT column inside a frame whose top and bottom
// fall outside the bar, and a line along its top.
class TotalBar : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Height = 22;

    explicit TotalBar(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    // Right of the total: what the total adds when the rows hold several currencies,
    // cut short where the bar is too narrow.
    ShortenedLabel* notice() const { return m_notice; }
    // How many rows the report shows, right of the amount's frame; kept whole
    // while the notice can give way.
    ShortenedLabel* countLabel() const { return m_count; }
    OutlineShape* frame() const { return m_frame; }
    OutlineShape* topLine() const { return m_topLine; }

    // The caption at the bar's left: "Total:", or "Total in Euro:" for converted amounts.
    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }

    // Puts the amount at [left, left + width) and the frame's two visible
    // lines at left and left + width + 1; the top line spans lineWidth.
    void placeTotal(int left, int width, int lineWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The amount's text colour follows the palette.
    void colorLabel();

    QLabel* m_label;
    ShortenedLabel* m_count;
    ShortenedLabel* m_notice;
    OutlineShape* m_frame;
    OutlineShape* m_topLine;
    QString m_caption = QStringLiteral("Total:");
};

} // namespace quillet
