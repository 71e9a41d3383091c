#pragma once

#include <QLabel>

namespace quillet {

// A plain-text label that is drawn cut with an ellipsis where its box is too
// narrow. Its text(), and so what a screen reader reads, stays the whole text;
// a cut label without a tooltip of its own shows the whole text as its tooltip.
class ShortenedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ShortenedLabel(QWidget* parent = nullptr);

    // The text as it is drawn at the current width.
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillet
