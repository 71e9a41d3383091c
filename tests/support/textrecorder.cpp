/*
 * Captures the texts a QPainter draws, without producing pixels. The painter asks the device for
 * its engine, reports transform and pen changes to updateState, and hands over texts through
 * drawTextItem, which stores them with the state in force at that moment. The list lives in the
 * engine and grows over successive paintings until clear() empties it.
 */
#include "support/textrecorder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

namespace quillet::test {

class TextRecorder::Engine : public QPaintEngine
{
public:
    // Claiming all features lets the painter pass its transform on to the engine instead of
    // emulating it.
    explicit Engine(const TextRecorder& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged as changed are taken over; the others keep their last value.
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_colour = state.pen().color();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QString text = item.text();
        // Measuring against this device makes the width follow its dpi. The painter's horizontal
        // scale comes on top: a text 50 wide under a scale of 2 is recorded as 100.
        const double width = QFontMetricsF(item.font(), &m_device).horizontalAdvance(text);
        texts.push_back({text, m_transform.map(at), item.font(), m_colour, width * m_transform.m11()});
    }
    Type type() const override { return User; }

    std::vector<DrawnText> texts;

private:
    const TextRecorder& m_device;
    QTransform m_transform;
    QColor m_colour;
};

TextRecorder::TextRecorder(QSize size, int dpi)
    : m_size(size), m_dpi(dpi), m_engine(std::make_unique<Engine>(*this))
{
}

// Defined here because unique_ptr needs the complete Engine type to delete it.
TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const
{
    return m_engine.get();
}

const std::vector<DrawnText>& TextRecorder::texts() const
{
    // This is the live list, so a reference held by a test changes with further painting and with
    // clear().
    return m_engine->texts;
}

void TextRecorder::clear()
{
    m_engine->texts.clear();
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // The millimetres must agree with pixels and dpi: 2400 pixels at 96 dpi are 635 mm.
        return qRound(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpi);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a scaled integer, not as the plain 1 returned above.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace quillet::test
