// The takings chart's look without a window: the months' slots on the axis, the outlines
// that keep pale months visible, and the tilted pie with its depth.
#include "common/charts/barprism.h"
#include "common/charts/chartlook.h"

#include <QTest>

class TestChartLook : public QObject {
    Q_OBJECT
private slots:
    void twelveSlotsShareTheAxis();
    void everyMonthIsOutlinedOnWhite();
    void pieIsTiltedWithItsFrontWall_data();
    void pieIsTiltedWithItsFrontWall();
    void pieFitsItsRoom();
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
        // The label stands outside the rim, under the wall on the front half.
        QVERIFY(!s.top.contains(s.labelAnchor) && !s.wall.contains(s.labelAnchor));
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

QTEST_APPLESS_MAIN(TestChartLook)
#include "tst_chartlook.moc"
