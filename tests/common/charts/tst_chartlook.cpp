// The takings chart's look without a window: the months' slots on the axis, the outlines
// that keep pale months visible, and the tilted pie with its depth.
#include "common/charts/barprism.h"
#include "common/charts/chartlook.h"

#include <QLineF>
#include <QTest>
#include <QtMath>

class TestChartLook : public QObject {
    Q_OBJECT
private slots:
    void twelveSlotsShareTheAxis();
    void everyMonthIsOutlinedOnWhite();
    void pieIsTiltedWithItsFrontWall_data();
    void pieIsTiltedWithItsFrontWall();
    void pieFitsItsRoom();
    void pieLabelsStandApart_data();
    void pieLabelsStandApart();
    void valueScaleLeavesRoomOverTheBars_data();
    void valueScaleLeavesRoomOverTheBars();
    void monthNamesTurnToStayWhole_data();
    void monthNamesTurnToStayWhole();
    void legendRowsHoldEveryName_data();
    void legendRowsHoldEveryName();
};

void TestChartLook::twelveSlotsShareTheAxis() {
    const qreal width = 0.5;
    for (int slot = 0; slot < 12; ++slot) {
        const QRectF bar = BarPrism::front(slot, 100 * (slot + 1), width);
        QCOMPARE(bar.center().x(), qreal(slot));
        QCOMPARE(bar.width(), width);
        QCOMPARE(bar.top(), 0.0);
        QCOMPARE(bar.bottom(), 100.0 * (slot + 1));
        // Inside its own twelfth of the axis, which runs from -0.5 to 11.5.
        QVERIFY(bar.left() > slot - 0.5 && bar.right() < slot + 0.5);
    }
    // A bar below zero hangs from the axis.
    const QRectF below = BarPrism::front(3, -50, width);
    QCOMPARE(below.top(), -50.0);
    QCOMPARE(below.bottom(), 0.0);
}

void TestChartLook::everyMonthIsOutlinedOnWhite() {
    QCOMPARE(ChartLook::contrast(Qt::black, Qt::white), 21.0);
    QCOMPARE(ChartLook::contrast(Qt::red, Qt::red), 1.0);
    const auto &months = ChartLook::months();
    QCOMPARE(QString::fromLatin1(months[8].label), QStringLiteral("Settembre"));
    // September is almost white: alone it would vanish on the chart's white ground.
    QVERIFY(ChartLook::contrast(QColor::fromRgba(months[8].colour), Qt::white) < 1.1);
    for (const ChartLook::Month &m : months) {
        const QColor fill = QColor::fromRgba(m.colour);
        const QColor edge = ChartLook::outline(fill);
        QVERIFY2(ChartLook::contrast(edge, Qt::white) >= 3, m.label);
        QVERIFY2(edge.lightness() < fill.lightness(), m.label); // its own colour, darker
    }
}

void TestChartLook::pieIsTiltedWithItsFrontWall_data() {
    QTest::addColumn<QList<qreal>>("values");
    QTest::addColumn<QList<qreal>>("spans");
    QTest::addColumn<QList<bool>>("walls"); // which slices show a wall
    // Clockwise from twelve o'clock: a quarter at the back right, two at the front, one at
    // the back left.
    QTest::newRow("four quarters") << QList<qreal>{1, 1, 1, 1} << QList<qreal>{-90, -90, -90, -90}
                                   << QList<bool>{false, true, true, false};
    QTest::newRow("halves, a month between without takings")
        << QList<qreal>{500, 0, 500} << QList<qreal>{-180, 0, -180} << QList<bool>{true, false, true};
    QTest::newRow("one month") << QList<qreal>{0, 0, 1234} << QList<qreal>{0, 0, -360}
                               << QList<bool>{false, false, true};
    QTest::newRow("no takings") << QList<qreal>{0, 0} << QList<qreal>{0, 0} << QList<bool>{false, false};
    QTest::newRow("below zero counts as none")
        << QList<qreal>{-300, 100} << QList<qreal>{0, -360} << QList<bool>{false, true};
}

void TestChartLook::pieIsTiltedWithItsFrontWall() {
    QFETCH(QList<qreal>, values);
    QFETCH(QList<qreal>, spans);
    QFETCH(QList<bool>, walls);
    const ChartLook::PiePrism pie = ChartLook::PiePrism::of(values, QRectF(0, 0, 800, 500));
    QCOMPARE(pie.top.height(), pie.top.width() * ChartLook::kPieTilt);
    QCOMPARE(pie.depth, pie.top.width() * ChartLook::kPieDepth);
    QCOMPARE(pie.slices.size(), values.size());
    qreal start = 90;
    for (int i = 0; i < values.size(); ++i) {
        const ChartLook::PiePrism::Slice &s = pie.slices[i];
        QCOMPARE(s.start, start);
        QCOMPARE(s.span, spans[i]);
        start += s.span;
        QCOMPARE(s.top.isEmpty(), s.span == 0);
        QCOMPARE(!s.wall.isEmpty(), walls[i]);
        if (s.wall.isEmpty())
            continue;
        // The wall hangs from the front of the rim, as deep as the pie, below the centre.
        const QRectF wall = s.wall.boundingRect();
        QVERIFY(wall.top() >= pie.top.center().y() - 0.5);
        QCOMPARE(qRound(wall.bottom()), qRound(pie.top.bottom() + pie.depth));
    }
}

void TestChartLook::pieFitsItsRoom() {
    for (const QRectF &room : {QRectF(10, 20, 1200, 600), QRectF(0, 0, 500, 900)}) {
        const ChartLook::PiePrism pie = ChartLook::PiePrism::of({1, 2, 3}, room);
        const QRectF solid = pie.top.adjusted(0, 0, 0, pie.depth);
        QVERIFY(room.contains(solid));
        QCOMPARE(solid.center(), room.center());
        // Room is left beside it for the slices' names.
        QVERIFY(solid.width() <= room.width() * 0.7);
    }
}

namespace {

bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d) {
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    const qreal d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 1e-6 && d2 < -1e-6) || (d1 < -1e-6 && d2 > 1e-6)) &&
           ((d3 > 1e-6 && d4 < -1e-6) || (d3 < -1e-6 && d4 > 1e-6));
}

// The points of a line, a pixel apart.
QList<QPointF> along(QPointF a, QPointF b) {
    QList<QPointF> out;
    const int n = qMax(1, qCeil(QLineF(a, b).length()));
    for (int k = 0; k <= n; ++k)
        out.append(a + (b - a) * qreal(k) / n);
    return out;
}

} // namespace

// Whatever the months, each label has a line of its own beside the pie, within the chart's
// room, tied by its leader to its own slice: the leader starts on the slice as drawn and
// ends at the label, crosses no other leader nor label, runs beside no other, and passes
// over no part of the pie. A month without takings has no label.
void TestChartLook::pieLabelsStandApart_data() {
    QTest::addColumn<QList<qreal>>("values");
    QTest::addColumn<QRectF>("room");
    const QRectF screen(20, 60, 960, 330); // the plot of a chart on the smallest screen
    QList<qreal> equal(12, 1000), huge(12, 650), hugeFirst(12, 650), tinyRun{90000};
    huge[5] = 1000000;
    hugeFirst[0] = 1000000;
    for (int m = 1; m < 12; ++m)
        tinyRun.append(m);
    const QList<qreal> small{5000, 4800, 5200, 4900, 5100, 5000, 5300, 4700, 5000, 3, 640, 5000};
    QTest::newRow("tiny beside large") << small << screen;
    QTest::newRow("one huge month") << huge << screen;
    QTest::newRow("one huge month first") << hugeFirst << screen;
    QTest::newRow("a huge month then eleven tiny") << tinyRun << screen;
    QTest::newRow("all equal") << equal << screen;
    QTest::newRow("one month only") << QList<qreal>{0, 0, 0, 0, 1234, 0, 0, 0, 0, 0, 0, 0} << screen;
    QTest::newRow("zeros between tiny months")
        << QList<qreal>{0, 5, 0, 7, 0, 0, 80000, 0, 2, 0, 0, 1} << screen;
    QTest::newRow("a low room") << hugeFirst << QRectF(0, 0, 900, 120);
    QTest::newRow("a narrow room") << small << QRectF(0, 0, 300, 500);
}

void TestChartLook::pieLabelsStandApart() {
    QFETCH(QList<qreal>, values);
    QFETCH(QRectF, room);
    const QSizeF line(110, 14); // "Settembre: 5000" or so, as the screen writes it
    QList<QSizeF> sizes;
    for (qreal v : values)
        sizes.append(v > 0 ? line : QSizeF());
    const ChartLook::PiePrism pie =
        ChartLook::PiePrism::of(values, room, ChartLook::pieLabelsBeside(line.width()));
    const ChartLook::PieLabels laid = ChartLook::pieLabels(pie, sizes, room);
    QCOMPARE(laid.labels.size(), values.size());
    QVERIFY(laid.scale > 0.3 && laid.scale <= 1);
    QPainterPath solid;
    for (const ChartLook::PiePrism::Slice &s : pie.slices)
        solid = solid.united(s.top).united(s.wall);

    const QList<ChartLook::PieLabel> &labels = laid.labels;
    for (int i = 0; i < labels.size(); ++i) {
        const QByteArray name = QByteArray::number(i + 1);
        const ChartLook::PieLabel &label = labels[i];
        if (values[i] <= 0) {
            QVERIFY2(label.box.isNull() && label.leader.isEmpty(), name);
            continue;
        }
        QCOMPARE(label.box.height(), line.height() * laid.scale);
        QVERIFY2(label.box.top() >= room.top() - 1e-6 && label.box.bottom() <= room.bottom() + 1e-6, name);
        if (laid.scale == 1)
            QVERIFY2(room.contains(label.box), name);
        QVERIFY2(!label.box.intersects(pie.top.adjusted(0, 0, 0, pie.depth)), name);
        // Tied to its own slice: the leader starts on it, beside no other, and ends at the
        // label's near edge, at its height.
        const QPointF start = label.leader.first();
        const QRectF near(start - QPointF(1, 1), QSizeF(2, 2));
        const ChartLook::PiePrism::Slice &own = pie.slices[i];
        QVERIFY2(own.top.intersects(near) || own.wall.intersects(near), name);
        const QPointF end = label.leader.last();
        QVERIFY2(qAbs(end.y() - label.box.center().y()) < 0.5, name);
        QVERIFY2(qMin(qAbs(end.x() - label.box.left()), qAbs(end.x() - label.box.right())) < 5, name);
        // Past its first few pixels the leader is off the pie.
        for (int k = 1; k < label.leader.size(); ++k) {
            for (const QPointF &p : along(label.leader[k - 1], label.leader[k])) {
                if (QLineF(p, start).length() > 3)
                    QVERIFY2(!solid.contains(p), name + " over the pie at " + QByteArray::number(p.x()) +
                                                     "," + QByteArray::number(p.y()));
            }
        }
        for (int j = 0; j < labels.size(); ++j) {
            if (j == i || labels[j].box.isNull())
                continue;
            const QByteArray pair = name + " and " + QByteArray::number(j + 1);
            QVERIFY2(!label.box.intersects(labels[j].box), pair);
            // Where two leaders run level beside the pie, they run apart, not one on the
            // other along the pie's edge, however close their slices.
            QVERIFY(label.leader.size() > 2 && labels[j].leader.size() > 2);
            const QLineF run(label.leader[1], label.leader[2]),
                other(labels[j].leader[1], labels[j].leader[2]);
            const qreal overlap = qMin(qMax(run.x1(), run.x2()), qMax(other.x1(), other.x2())) -
                                  qMax(qMin(run.x1(), run.x2()), qMin(other.x1(), other.x2()));
            if (overlap > 2)
                QVERIFY2(qAbs(run.y1() - other.y1()) >= 1.5,
                         pair + " run level " + QByteArray::number(qAbs(run.y1() - other.y1())) + " apart");
            for (int k = 1; k < label.leader.size(); ++k) {
                for (const QPointF &p : along(label.leader[k - 1], label.leader[k]))
                    QVERIFY2(!labels[j].box.contains(p), pair);
                for (int l = 1; l < labels[j].leader.size(); ++l)
                    QVERIFY2(!segmentsCross(label.leader[k - 1], label.leader[k], labels[j].leader[l - 1],
                                            labels[j].leader[l]),
                             pair);
            }
        }
    }
}

// The bars' value axis: round steps from zero (or below) past the highest bar, with room
// over the highest bar and under the lowest for their figures, as the toolkit would round
// it where that room is there already; however low the plot, the bars keep most of it.
void TestChartLook::valueScaleLeavesRoomOverTheBars_data() {
    QTest::addColumn<qreal>("lowest");
    QTest::addColumn<qreal>("highest");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<qreal>("max"); // as the scale ends, or 0: anything with room enough
    const qreal plot = 330;         // the plot of a chart on the smallest screen
    QTest::newRow("room enough already") << 0.0 << 5300.0 << plot << 6000.0;
    QTest::newRow("a small year") << 0.0 << 488.0 << plot << 600.0;
    QTest::newRow("no takings") << 0.0 << 0.0 << plot << 100.0;
    QTest::newRow("a round million") << 0.0 << 1000000.0 << plot << 1200000.0;
    QTest::newRow("two round millions") << 0.0 << 2000000.0 << plot << 2500000.0;
    QTest::newRow("just under a million") << 0.0 << 999999.0 << plot << 1200000.0;
    QTest::newRow("below zero") << -1000.0 << 4000.0 << plot << 0.0;
    QTest::newRow("below zero only") << -1000.0 << 0.0 << plot << 0.0;
    QTest::newRow("a low plot") << 0.0 << 1000000.0 << 60.0 << 0.0;
    QTest::newRow("no plot yet") << 0.0 << 1000000.0 << 0.0 << 1000000.0;
}

void TestChartLook::valueScaleLeavesRoomOverTheBars() {
    QFETCH(qreal, lowest);
    QFETCH(qreal, highest);
    QFETCH(qreal, height);
    QFETCH(qreal, max);
    const qreal above = 35, below = 16; // a figure over its bar's top face, or under the bar
    const ChartLook::ValueScale s = ChartLook::valueScale(lowest, highest, height, above, below);
    const QString seen =
        QStringLiteral("%1 to %2 by %3, %4 ticks").arg(s.min).arg(s.max).arg(s.step).arg(s.ticks);
    if (max != 0)
        QCOMPARE(s.max, max);
    QVERIFY2(s.min <= qMin<qreal>(0, lowest) && s.max >= highest && s.max > s.min, qPrintable(seen));
    // Round steps, a whole number of them, ticks at every step and no more than a dozen.
    const qreal power = qPow(10, qFloor(std::log10(s.step) + 1e-9));
    QVERIFY2(QList<qreal>({1, 2, 2.5, 5}).contains(qRound(s.step / power * 10) / 10.0), qPrintable(seen));
    QCOMPARE(s.ticks, qRound((s.max - s.min) / s.step) + 1);
    QVERIFY2(s.ticks >= 3 && s.ticks <= 12, qPrintable(seen));
    QCOMPARE(s.min / s.step, qreal(qRound(s.min / s.step)));
    const qreal span = s.max - s.min;
    const qreal over = height * (s.max - highest) / span, under = height * (lowest - s.min) / span;
    if (height >= 2 * (above + below)) {
        QVERIFY2(highest <= 0 || over >= above, qPrintable(seen));
        QVERIFY2(lowest >= 0 || under >= below, qPrintable(seen));
    }
    // The bars keep at least two fifths of the plot.
    if (highest > lowest)
        QVERIFY2((qMax<qreal>(0, highest) - qMin<qreal>(0, lowest)) / span >= 0.4 - 1e-6, qPrintable(seen));
}

// The month axis' names, "Settembre" the widest (62 pixels, lines 15 high): level while
// they fit their columns with a space between, else tilted as little as keeps each
// within its column, upright at most; turning back only with room to spare.
void TestChartLook::monthNamesTurnToStayWhole_data() {
    QTest::addColumn<qreal>("column");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("angle");
    QTest::newRow("a wide screen") << 144.0 << 0 << 0;
    QTest::newRow("the smallest screen") << 72.0 << 0 << 0;
    QTest::newRow("no space between level names") << 66.0 << 0 << -45;
    QTest::newRow("a small window") << 53.0 << 0 << -60;
    QTest::newRow("too narrow for a slant") << 30.0 << 0 << -90;
    QTest::newRow("tilted, level only just fits") << 70.0 << -45 << -45;
    QTest::newRow("tilted, room to spare") << 74.0 << -45 << 0;
    QTest::newRow("upright, a slant only just fits") << 51.5 << -90 << -90;
    QTest::newRow("upright, room for a slant") << 60.0 << -90 << -60;
}

void TestChartLook::monthNamesTurnToStayWhole() {
    QFETCH(qreal, column);
    QFETCH(int, current);
    QFETCH(int, angle);
    QCOMPARE(ChartLook::monthAngle(62, 15, column, current), angle);
}

// The legend's twelve names in as few rows as the room holds, filled alike, the columns
// lined up and as wide as their widest name; one column when nothing fits.
void TestChartLook::legendRowsHoldEveryName_data() {
    QTest::addColumn<qreal>("room");
    QTest::addColumn<int>("columns");
    QTest::newRow("one row") << 1000.0 << 12;
    QTest::newRow("two rows of six") << 700.0 << 6;
    QTest::newRow("three rows of four") << 330.0 << 4;
    QTest::newRow("nothing fits") << 40.0 << 1;
}

void TestChartLook::legendRowsHoldEveryName() {
    QFETCH(qreal, room);
    QFETCH(int, columns);
    // The months' entries, a mark and a name, as the screen writes them.
    const QList<qreal> widths{62, 68, 55, 51, 60, 57, 53, 56, 76, 59, 74, 70};
    const qreal spacing = 12;
    const ChartLook::LegendGrid grid = ChartLook::legendGrid(widths, room, spacing);
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.lefts.size(), qsizetype(columns));
    QVERIFY(grid.width <= room || columns == 1);
    QCOMPARE(grid.lefts.first(), 0.0);
    for (int i = 0; i < widths.size(); ++i) {
        const int c = i % columns;
        const qreal right = c + 1 < columns ? grid.lefts[c + 1] - spacing : grid.width;
        QVERIFY2(grid.lefts[c] + widths[i] <= right + 1e-9, qPrintable(QString::number(i)));
    }
}

QTEST_APPLESS_MAIN(TestChartLook)
#include "tst_chartlook.moc"
