#pragma once

#include <QFrame>
#include <QString>

namespace quillet {

// A label that shows as much of its text as fits, cut with an ellipsis, and then
// offers the whole text as its tooltip. Its text never makes its window wider.
class ElidedLabel : public QFrame
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The text as it is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int indent() const;
    QRect textRect() const;
    QSize sizeFor(const QString& text) const;
    void updateToolTip();

    QString m_text;
};

} // namespace quillet
