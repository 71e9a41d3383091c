#pragma once

#include <QHeaderView>

namespace quillet {

// The fixed header row of the report grid, one grid row high: its cells drawn
// by GridDrawCell with black lines between them, and the grid's background
// beyond the last column.
class ReportHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit ReportHeader(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void paintSortMark(QPainter& painter, const QRect& rect) const;
};

} // namespace quillet
