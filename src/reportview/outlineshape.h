#pragma once

#include <QWidget>

namespace quillet {

// An unfilled rectangle with a one-pixel black pen along its edges; parts of
// it outside its parent are cut off.
class OutlineShape : public QWidget
{
    Q_OBJECT
public:
    explicit OutlineShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillet
