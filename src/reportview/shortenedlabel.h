#pragma once

#include <QLabel>

namespace quillet {

// A plain-text label that is drawn cut with an ellipsis where its box is too
// narrow. Its text(), and so what a screen reader reads, stays the whole text.
class ShortenedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ShortenedLabel(QWidget* parent = nullptr);

    // The text as it is drawn at the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillet
