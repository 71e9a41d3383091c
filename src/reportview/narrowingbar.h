#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace quillet {

// The bar over a report's table while it shows only the rows behind one
// figure: what they are, and a button that shows every row again.
class NarrowingBar : public QFrame
{
    Q_OBJECT
public:
    explicit NarrowingBar(QWidget* parent = nullptr);

    // Hidden for an empty text.
    void showNarrowing(const QString& text);
    QString text() const;

signals:
    void cleared();

private:
    QLabel* m_label = nullptr;
    QToolButton* m_clear = nullptr;
};

} // namespace quillet
