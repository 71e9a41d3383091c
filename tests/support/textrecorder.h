#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace quillet::test {

// One text as a painter drew it: where its baseline starts on the device, in
// which font and colour, and the width of the whole text in that font on the device.
struct DrawnText
{
    QString text;
    QPointF origin;
    QFont font;
    QColor colour;
    double width = 0;

    double right() const { return origin.x() + width; }
};

// A paint device that draws nothing and records every text drawn on it, so tests
// compare the texts that reach the paper or the screen instead of pixels.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(QSize size = {2400, 1700}, int dpi = 96);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<DrawnText>& texts() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    int m_dpi;
    std::unique_ptr<Engine> m_engine;
};

} // namespace quillet::test
