#include "common/charts/chartlook.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ChartLook {

const std::array<Month, 12> &months() {
    static constexpr std::array<Month, 12> kMonths{{
        {"Gennaio", 0xFFFF0000},
        {"Febbraio", 0xFF0000FF},
        {"Marzo", 0xFFFFE4C4},
        {"Aprile", 0xFFFF00FF},
        {"Maggio", 0xFFC0DCC0},
        {"Giugno", 0xFFFFFF00},
        {"Luglio", 0xFF00FF00},
        {"Agosto", 0xFFC0C0C0},
        {"Settembre", 0xFFF0FBFF},
        {"Ottobre", 0xFF87CEEB},
        {"Novembre", 0xFF800000},
        {"Dicembre", 0xFF008000},
    }};
    return kMonths;
}

namespace {

qreal luminance(const QColor &c) {
    const auto channel = [](qreal v) { return v <= 0.04045 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QPointF onRim(const QRectF &ellipse, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return {ellipse.center().x() + ellipse.width() / 2 * qCos(a),
            ellipse.center().y() - ellipse.height() / 2 * qSin(a)};
}

} // namespace

qreal contrast(const QColor &a, const QColor &b) {
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor outline(const QColor &fill, const QColor &ground) {
    QColor edge = fill.darker(150);
    for (int i = 0; i < 20 && contrast(edge, ground) < 3; ++i)
        edge = edge.darker(120);
    return edge;
}

PiePrism PiePrism::of(const QList<qreal> &values, const QRectF &room, qreal beside) {
    PiePrism pie;
    // The labels stand beside the rim, so the pie leaves them room on either side; however
    // wide they are, the pie keeps some size (the labels are then made smaller).
    const qreal across =
        beside < 0 ? room.width() * 0.62 : qMax(room.width() * 0.4, room.width() - 2 * beside);
    const qreal width = qMax<qreal>(0, qMin(across, room.height() * 0.78 / (kPieTilt + kPieDepth)));
    pie.depth = width * kPieDepth;
    const qreal height = width * kPieTilt;
    pie.top =
        QRectF(room.center().x() - width / 2, room.center().y() - (height + pie.depth) / 2, width, height);
    const QRectF bottom = pie.top.translated(0, pie.depth);

    qreal total = 0;
    for (qreal v : values)
        total += qMax<qreal>(0, v);
    qreal start = 90;
    for (qreal v : values) {
        Slice s;
        s.start = start;
        s.span = total > 0 ? -360 * qMax<qreal>(0, v) / total : 0;
        start += s.span;
        if (s.span < 0) {
            if (s.span <= -360) {
                s.top.addEllipse(pie.top); // the whole pie: no edge from its centre
            } else {
                s.top.moveTo(pie.top.center());
                s.top.arcTo(pie.top, s.start, s.span);
                s.top.closeSubpath();
            }
            // Starting at twelve o'clock and turning clockwise once, a slice lies between
            // -270 and 90 degrees; the rim faces the viewer from -180 to 0 (the lower half).
            const qreal from = qMax(s.start + s.span, -180.0);
            const qreal to = qMin(s.start, 0.0);
            if (from < to) {
                s.wall.moveTo(onRim(pie.top, from));
                s.wall.arcTo(pie.top, from, to - from);
                s.wall.lineTo(onRim(bottom, to));
                s.wall.arcTo(bottom, to, from - to);
                s.wall.closeSubpath();
            }
        }
        pie.slices.append(s);
    }
    return pie;
}

namespace {
// A leader leaves its slice straight outwards for a short stub, runs level to the side of
// the pie, and there turns to its label's height across a gutter: only there do the
// leaders fan out, in the order of their slices, so none crosses another or the pie.
constexpr qreal kStub = 8;
constexpr qreal kGutter = 18;
constexpr qreal kPad = 3;        // between a leader's end and its label
constexpr qreal kSpacing = 0.25; // between two labels of a column, against a label's height
constexpr qreal kRunGap = 4;     // between two leaders running level side by side
} // namespace

qreal pieLabelsBeside(qreal width) {
    return kStub + kGutter + kPad + width;
}

PieLabels pieLabels(const PiePrism &pie, const QList<QSizeF> &sizes, const QRectF &room) {
    PieLabels out;
    out.labels.resize(pie.slices.size());
    struct Entry {
        int slice;
        QPointF edge, knee;
        bool front; // on the pie's front half, under its middle
        qreal run;  // the height at which the leader runs level to the side
    };
    QList<Entry> columns[2]; // left, right
    qreal height = 0, widest = 0;
    const QRectF bottom = pie.top.translated(0, pie.depth);
    for (int i = 0; i < pie.slices.size() && i < sizes.size(); ++i) {
        const PiePrism::Slice &s = pie.slices[i];
        if (s.span == 0 || sizes[i].isEmpty())
            continue;
        const qreal middle = s.start + s.span / 2;
        // On the front half the slice's edge that shows is the foot of its wall.
        const bool front = qSin(qDegreesToRadians(middle)) < 0;
        const QRectF rim = front ? bottom : pie.top;
        const QPointF knee = onRim(rim.adjusted(-kStub, -kStub, kStub, kStub), middle);
        columns[qCos(qDegreesToRadians(middle)) >= 0 ? 1 : 0].append(
            {i, onRim(rim, middle), knee, front, knee.y()});
        height = qMax(height, sizes[i].height());
        widest = qMax(widest, sizes[i].width());
    }

    // One size for every label: the fullest column must hold its labels one under another,
    // and the widest label must stand beside the pie (a little beyond the room if the pie
    // left too little, rather than too small to read).
    const qreal spacing = height * kSpacing;
    for (const QList<Entry> &column : columns) {
        const qreal need = qreal(column.size()) * (height + spacing) - spacing;
        if (need > room.height())
            out.scale = qMin(out.scale, room.height() / need);
    }
    const qreal across =
        qMin(pie.top.left() - room.left(), room.right() - pie.top.right()) - (kStub + kGutter + kPad);
    if (widest > across)
        out.scale = qMin(out.scale, qMax(across / widest, 0.5));
    const qreal h = height * out.scale;
    const qreal step = (height + spacing) * out.scale;

    for (int side = 0; side < 2; ++side) {
        QList<Entry> &column = columns[side];
        std::stable_sort(column.begin(), column.end(),
                         [](const Entry &a, const Entry &b) { return a.knee.y() < b.knee.y(); });
        // Neighbouring slices, the tiny ones above all, have their leaders leave the pie
        // at almost one point: each then runs level a little above the one before (below
        // it on the front half), away from the pie, rather than on it along the pie's edge.
        // Gaps that would leave the room are halved, but no more: in a room too low for them
        // the leaders rather leave it than run one on another.
        for (const bool front : {false, true}) {
            QList<Entry *> runs; // from the pie outwards
            for (Entry &e : column) {
                if (e.front == front)
                    runs.append(&e);
            }
            if (!front)
                std::reverse(runs.begin(), runs.end());
            for (qreal gap = kRunGap;; gap /= 2) {
                for (qsizetype k = 0; k < runs.size(); ++k) {
                    const qreal y = runs[k]->knee.y();
                    runs[k]->run = k == 0  ? y
                                   : front ? qMax(y, runs[k - 1]->run + gap)
                                           : qMin(y, runs[k - 1]->run - gap);
                }
                if (runs.isEmpty() || gap <= kRunGap / 2 ||
                    (front ? runs.last()->run <= room.bottom() : runs.last()->run >= room.top()))
                    break;
            }
        }
        // Labels that would touch form a block, placed as near the mean of their slices'
        // heights as the room lets it; a block that then touches the one above joins it.
        struct Block {
            qsizetype first, count;
            qreal top;
        };
        QList<Block> blocks;
        for (qsizetype k = 0; k < column.size(); ++k) {
            blocks.append({k, 1, 0});
            for (;;) {
                Block &b = blocks.last();
                qreal sum = 0;
                for (qsizetype j = 0; j < b.count; ++j)
                    sum += column[b.first + j].knee.y() - h / 2 - qreal(j) * step;
                const qreal lowest = room.bottom() - (qreal(b.count) * step - (step - h));
                b.top = qMax(room.top(), qMin(sum / qreal(b.count), lowest));
                if (blocks.size() < 2)
                    break;
                Block &above = blocks[blocks.size() - 2];
                if (above.top + qreal(above.count) * step <= b.top + 1e-9)
                    break;
                above.count += b.count;
                blocks.removeLast();
            }
        }
        const bool right = side == 1;
        const qreal gutter = right ? pie.top.right() + kStub : pie.top.left() - kStub;
        const qreal end = right ? gutter + kGutter : gutter - kGutter;
        for (const Block &b : std::as_const(blocks)) {
            for (qsizetype j = 0; j < b.count; ++j) {
                const Entry &e = column[b.first + j];
                const qreal centre = b.top + qreal(j) * step + h / 2;
                const qreal width = sizes[e.slice].width() * out.scale;
                PieLabel &label = out.labels[e.slice];
                label.box = QRectF(right ? end + kPad : end - kPad - width, centre - h / 2, width, h);
                label.leader = QPolygonF{e.edge, QPointF(e.knee.x(), e.run), QPointF(gutter, e.run),
                                         QPointF(end, centre)};
            }
        }
    }
    return out;
}

namespace {
// A round number near `x`: 1, 2 or 5 times a power of ten, at least `x` when `ceiling`.
qreal roundNumber(qreal x, bool ceiling) {
    const qreal power = qPow(10, qFloor(std::log10(x)));
    const qreal q = x / power;
    if (ceiling)
        return power * (q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10);
    return power * (q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10);
}
constexpr int kMostTicks = 12;
} // namespace

ValueScale valueScale(qreal lowest, qreal highest, qreal height, qreal above, qreal below) {
    qreal min = qMin<qreal>(0, lowest), max = qMax<qreal>(0, highest);
    if (max <= min)
        max = min + 100; // a year without takings still shows its scale
    // Five ticks or so over a round range, as the toolkit rounds an axis.
    ValueScale s;
    s.step = roundNumber(roundNumber(max - min, true) / 4, false);
    s.min = qFloor(min / s.step) * s.step;
    s.max = qCeil(max / s.step) * s.step;
    // However low the plot, the bars keep at least two fifths of it.
    const qreal figures = above + below;
    if (figures > height * 0.6) {
        above *= height * 0.6 / figures;
        below *= height * 0.6 / figures;
    }
    const auto roomOver = [&] {
        return highest <= 0 || height * (s.max - highest) / (s.max - s.min) >= above;
    };
    const auto roomUnder = [&] {
        return lowest >= 0 || height * (lowest - s.min) / (s.max - s.min) >= below;
    };
    for (int i = 0; i < 64 && !(roomOver() && roomUnder()); ++i) {
        if (!roomOver())
            s.max += s.step;
        if (!roomUnder())
            s.min -= s.step;
        if ((s.max - s.min) / s.step + 1 > kMostTicks + 0.5) {
            const qreal power = qPow(10, qFloor(std::log10(s.step) + 1e-9));
            s.step *= qRound(s.step / power) == 2 ? 2.5 : 2;
            s.min = qFloor(s.min / s.step) * s.step;
            s.max = qCeil(s.max / s.step) * s.step;
        }
    }
    s.ticks = qRound((s.max - s.min) / s.step) + 1;
    return s;
}

int monthAngle(qreal widest, qreal lineHeight, qreal column, int current) {
    const qreal settle = 4; // pixels more before turning less
    // A name turned by `degrees` spans its box's width across its column; the toolkit
    // hides a name whose box reaches into the one before, so each box, with the little
    // margin round its text, keeps within its column.
    const auto across = [&](int degrees) {
        if (degrees == 0)
            return widest + lineHeight / 2; // level names with a space between
        const qreal a = qDegreesToRadians(qreal(degrees));
        return (widest + 4) * qCos(a) + (lineHeight + 4) * qSin(a) + 2;
    };
    for (int degrees : {0, 30, 45, 60}) {
        if (across(degrees) + (degrees < -current ? settle : 0) <= column)
            return -degrees;
    }
    return -90;
}

LegendGrid legendGrid(const QList<qreal> &widths, qreal room, qreal spacing) {
    const int n = int(widths.size());
    LegendGrid grid;
    for (int rows = 1; rows <= n; ++rows) {
        const int columns = (n + rows - 1) / rows;
        if (columns == grid.columns)
            continue;
        grid.columns = columns;
        grid.lefts.clear();
        grid.width = 0;
        for (int c = 0; c < columns; ++c) {
            qreal widest = 0;
            for (int i = c; i < n; i += columns)
                widest = qMax(widest, widths[i]);
            grid.lefts.append(grid.width + (c > 0 ? spacing : 0));
            grid.width = grid.lefts.last() + widest;
        }
        if (grid.width <= room)
            break;
    }
    return grid;
}

} // namespace ChartLook
