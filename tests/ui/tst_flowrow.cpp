#include "ui/card/flowrow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// The row that takes more lines when narrow: where it fits it lays its controls out exactly
// as a box row does (so a wide screen sees no change); where it does not, no control is
// narrower than its smallest size, none goes beyond the row, a caption stays on the line of
// its field, and the row is as tall as its lines.
class TestFlowRow : public QObject {
    Q_OBJECT
private slots:
    void wideAsABoxRow_data();
    void wideAsABoxRow();
    void narrowOnMoreLines_data();
    void narrowOnMoreLines();
};

namespace {

// A letter's line: words, a field, words and a fixed field, words and a stretching field.
struct Line {
    QWidget host;
    QList<QWidget *> controls; // in the order added
    QList<bool> kept;          // kept with the control before it

    // Where the row lies: in a column with room below it, alone in a column taller than it,
    // or in a grid's row beside a taller control (the letters' address panels).
    enum Around { RoomBelow, TallColumn, BesideTaller };

    explicit Line(bool flow, Around around = RoomBelow) {
        QLayout *row = nullptr;
        FlowRow *flowRow = nullptr;
        QHBoxLayout *box = nullptr;
        if (flow)
            row = flowRow = new FlowRow;
        else
            row = box = new QHBoxLayout;
        row->setSpacing(5);
        const auto add = [&](QWidget *w, int stretch, bool withPrevious) {
            controls << w;
            kept << withPrevious;
            if (flowRow)
                flowRow->addWidget(w, stretch, withPrevious);
            else
                box->addWidget(w, stretch);
        };
        add(new QLabel(QStringLiteral("Io sottoscritto"), &host), 0, false);
        add(new QLineEdit(&host), 1, true);
        add(new QLabel(QStringLiteral(", nato a"), &host), 0, false);
        auto *fixed = new QLineEdit(&host);
        fixed->setFixedWidth(140);
        add(fixed, 0, true);
        add(new QLabel(QStringLiteral(", con codice identificativo del contratto n."), &host), 0, false);
        add(new QLineEdit(&host), 2, true);
        if (flowRow)
            flowRow->addStretch(0);
        else
            box->addStretch(0);
        add(new QPushButton(QStringLiteral("Calcola"), &host), 0, false);
        if (around == BesideTaller) {
            auto *grid = new QGridLayout(&host);
            grid->setContentsMargins(10, 10, 10, 10);
            auto *taller = new QWidget(&host);
            taller->setFixedSize(40, 90);
            grid->addWidget(taller, 0, 0);
            grid->addLayout(row, 0, 1);
            grid->setRowStretch(1, 1);
            return;
        }
        auto *column = new QVBoxLayout(&host);
        column->setContentsMargins(10, 10, 10, 10);
        column->addLayout(row);
        if (around == RoomBelow)
            column->addStretch(1);
    }

    void layOut(int width) {
        host.resize(width, 400);
        host.layout()->activate();
    }
};

} // namespace

void TestFlowRow::wideAsABoxRow_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("around");
    QTest::newRow("room to spare") << 1400 << int(Line::RoomBelow);
    QTest::newRow("about its natural width") << 900 << int(Line::RoomBelow);
    QTest::newRow("short of its natural width") << 780 << int(Line::RoomBelow);
    QTest::newRow("at its smallest width") << 705 << int(Line::RoomBelow);
    // Given more height than it needs: no taller than a box row, its controls in the middle.
    QTest::newRow("alone in a tall column") << 1400 << int(Line::TallColumn);
    QTest::newRow("alone in a tall column, short of width") << 780 << int(Line::TallColumn);
    QTest::newRow("beside a taller control") << 1400 << int(Line::BesideTaller);
    QTest::newRow("beside a taller control, short of width") << 800 << int(Line::BesideTaller);
}

void TestFlowRow::wideAsABoxRow() {
    QFETCH(int, width);
    QFETCH(int, around);
    Line flow(true, Line::Around(around));
    Line box(false, Line::Around(around));
    flow.layOut(width);
    box.layOut(width);
    QVERIFY(box.host.minimumSizeHint().width() <= width);
    for (qsizetype i = 0; i < flow.controls.size(); ++i) {
        const QRect inBox = box.controls[i]->geometry();
        const QRect inFlow = flow.controls[i]->geometry();
        QVERIFY2(inFlow == inBox, qPrintable(QStringLiteral("control %1: %2,%3 %4x%5, not %6,%7 %8x%9")
                                                 .arg(i)
                                                 .arg(inFlow.x())
                                                 .arg(inFlow.y())
                                                 .arg(inFlow.width())
                                                 .arg(inFlow.height())
                                                 .arg(inBox.x())
                                                 .arg(inBox.y())
                                                 .arg(inBox.width())
                                                 .arg(inBox.height())));
    }
}

void TestFlowRow::narrowOnMoreLines_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("two lines") << 560 << 2;
    QTest::newRow("three lines") << 360 << 3;
}

void TestFlowRow::narrowOnMoreLines() {
    QFETCH(int, width);
    QFETCH(int, lines);
    Line flow(true);
    flow.layOut(width);
    const QRect room = flow.host.rect().adjusted(10, 10, -10, -10);
    QList<int> tops;
    int bottom = 0;
    for (qsizetype i = 0; i < flow.controls.size(); ++i) {
        QWidget *c = flow.controls[i];
        const QRect place = c->geometry();
        QVERIFY2(room.contains(place), qPrintable(QString::number(i)));
        QVERIFY2(place.width() >= c->minimumSizeHint().width() || place.width() >= c->minimumWidth(),
                 qPrintable(QString::number(i)));
        if (flow.kept[i])
            QCOMPARE(place.center().y(), flow.controls[i - 1]->geometry().center().y());
        if (!tops.contains(place.top()) && (tops.isEmpty() || place.top() > tops.last() + 10))
            tops << place.top();
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!place.intersects(flow.controls[j]->geometry()),
                     qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        bottom = qMax(bottom, place.bottom());
    }
    QCOMPARE(tops.size(), lines);
    // As tall as its lines: the column under it starts below the last.
    const auto *row = static_cast<FlowRow *>(flow.host.layout()->itemAt(0)->layout());
    QCOMPARE(row->geometry().bottom(), bottom);
    QCOMPARE(row->heightForWidth(room.width()), row->geometry().height());
}

QTEST_MAIN(TestFlowRow)
#include "tst_flowrow.moc"
