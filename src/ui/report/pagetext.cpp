/*
 * Turns what a paint function draws into the lines of text it shows. record() runs the function on
 * a RunDevice, whose RunEngine keeps the text items with their places and ignores the rest.
 * lines() then groups such runs by baseline, orders each group from left to right and joins it
 * into one string.
 */
#include "ui/report/pagetext.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>

namespace PageText {

namespace {

// Takes every transformation and feature itself, so that the painter hands it text as text
// (never as outlines) in the painter's own coordinates; everything but text is dropped.
class RunEngine final : public QPaintEngine {
public:
    RunEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<Run> runs;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}

    void drawTextItem(const QPointF &p, const QTextItem &item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        // The item's place comes untransformed, so it is mapped here. Width and height are scaled
        // by m11 and m22 alone, which fits text that is moved or scaled: at twice the scale a run
        // 50 wide becomes 100.
        const QTransform t = painter()->combinedTransform();
        const QPointF at = t.map(p);
        const double width = item.width() * t.m11();
        runs.append({text, at.x(), at.x() + width, at.y(), (item.ascent() + item.descent()) * t.m22()});
    }
};

class RunDevice final : public QPaintDevice {
public:
    explicit RunDevice(int dotsPerInch) : m_dpi(dotsPerInch) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<Run> runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric m) const override {
        constexpr int kInches = 20; // room for any sheet: nothing is drawn
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            // At 300 dots per inch this is 6000 units; the millimetres below give the same 20
            // inches as 508.
            return kInches * m_dpi;
        case PdmWidthMM:
        case PdmHeightMM:
            return qRound(kInches * 25.4);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    int m_dpi;
    // Mutable because paintEngine() is const yet must hand out an engine that painting changes.
    mutable RunEngine m_engine;
};

} // namespace

QList<Run> record(const std::function<void(QPainter &)> &paint, int dotsPerInch) {
    RunDevice device(dotsPerInch);
    QPainter painter(&device);
    paint(painter);
    // Ends the painting before the runs are read and while the device, a local, still exists.
    painter.end();
    return device.runs();
}

QStringList lines(QList<Run> runs) {
    for (Run &r : runs) {
        // A run's own blanks at its ends (a caption's leading ones) part nothing.
        const QString trimmed = r.text.trimmed();
        if (trimmed.size() < r.text.size()) {
            // The run's width is shared out evenly among its characters: two blanks and "AB" from
            // 0 to 40 make 10 a character, so the run becomes "AB" from 20 to 40.
            const double perCharacter = (r.right - r.left) / qMax<qsizetype>(1, r.text.size());
            const qsizetype lead = r.text.indexOf(trimmed);
            r.left += lead * perCharacter;
            r.right -= (r.text.size() - lead - trimmed.size()) * perCharacter;
            r.text = trimmed;
        }
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run &r) { return r.text.isEmpty(); }),
               runs.end());
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run &a, const Run &b) { return a.baseline < b.baseline; });

    QStringList out;
    qsizetype start = 0;
    while (start < runs.size()) {
        const Run &first = runs[start];
        qsizetype end = start + 1;
        // The distance is taken from the line's first run, not from the one before, so small steps
        // cannot chain: with heights of 10, baselines 100 and 104 share a line and 108 starts the
        // next. The sort above keeps the difference from being negative.
        while (end < runs.size() &&
               runs[end].baseline - first.baseline <= qMin(first.height, runs[end].height) / 2)
            ++end;
        QList<Run> line = runs.mid(start, end - start);
        std::stable_sort(line.begin(), line.end(),
                         [](const Run &a, const Run &b) { return a.left < b.left; });
        QString text = line.first().text;
        for (qsizetype i = 1; i < line.size(); ++i) {
            const Run &a = line[i - 1];
            const Run &b = line[i];
            const double gap = b.left - a.right;
            const double em = qMin(a.height, b.height);
            // With heights of 10, a gap under 2 joins any two runs, overlapping ones too, as their
            // gap is negative. A gap under 10 joins two single characters, and anything wider gets
            // a blank.
            const bool touching = gap < em / 5;
            const bool boxes = a.text.size() == 1 && b.text.size() == 1 && gap < em;
            if (!touching && !boxes)
                text += u' ';
            text += b.text;
        }
        out << text;
        start = end;
    }
    return out;
}

} // namespace PageText
