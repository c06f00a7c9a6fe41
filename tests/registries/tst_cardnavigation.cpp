/*
 * Pins down, in two tables, the arithmetic behind the browse buttons. CardNavigation::decide turns
 * a move, the current position and the record count into a step: show a record, do nothing, or
 * report an empty archive, with a separate flag that empties the position. positionOf turns a
 * label's text into the kind of number decide works on. Both are called as plain functions on
 * values, so no card, archive or window is built here.
 */
#include "ui/card/cardnavigation.h"

#include <QTest>

using CardNavigation::Move;
using CardNavigation::Step;

// Qt Test keeps column values as QVariant, so addColumn and QFETCH need both enums known as
// metatypes.
Q_DECLARE_METATYPE(CardNavigation::Move)
Q_DECLARE_METATYPE(CardNavigation::Step::Kind)

class TestCardNavigation : public QObject {
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
    void positionOf_data();
    void positionOf();
};

void TestCardNavigation::decide_data() {
    QTest::addColumn<Move>("move");
    QTest::addColumn<qint64>("position"); // 0: a new card
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Step::Kind>("kind");
    // Read in Show rows alone; elsewhere the 0 is filler, since decide() skips the comparison.
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<bool>("clearsPosition");

    QTest::newRow("first, empty") << Move::First << qint64(0) << qint64(0) << Step::EmptyArchive << qint64(0)
                                  << false;
    QTest::newRow("first") << Move::First << qint64(2) << qint64(3) << Step::Show << qint64(1) << false;
    // Previous on 1 gives Nothing before the count matters: with 0 records the answer is the same
    // as with 3, not EmptyArchive.
    QTest::newRow("previous on 1, empty archive")
        << Move::Previous << qint64(1) << qint64(0) << Step::Nothing << qint64(0) << false;
    QTest::newRow("previous on 1") << Move::Previous << qint64(1) << qint64(3) << Step::Nothing << qint64(0)
                                   << false;
    QTest::newRow("previous, empty") << Move::Previous << qint64(0) << qint64(0) << Step::EmptyArchive
                                     << qint64(0) << false;
    QTest::newRow("previous on a new card")
        << Move::Previous << qint64(0) << qint64(3) << Step::Show << qint64(1) << false;
    QTest::newRow("previous on 3") << Move::Previous << qint64(3) << qint64(3) << Step::Show << qint64(2)
                                   << false;
    // The one row that clears the position: 4 points at a record that an empty archive cannot
    // have.
    QTest::newRow("next, empty") << Move::Next << qint64(4) << qint64(0) << Step::EmptyArchive << qint64(0)
                                 << true;
    QTest::newRow("next on a new card")
        << Move::Next << qint64(0) << qint64(3) << Step::Show << qint64(1) << false;
    QTest::newRow("next on 2") << Move::Next << qint64(2) << qint64(3) << Step::Show << qint64(3) << false;
    QTest::newRow("next on the last")
        << Move::Next << qint64(3) << qint64(3) << Step::Nothing << qint64(0) << false;
    // A position past the end stays put: 5 of 3 gives Nothing rather than a jump back to record 3.
    QTest::newRow("next past the end")
        << Move::Next << qint64(5) << qint64(3) << Step::Nothing << qint64(0) << false;
    QTest::newRow("last, empty") << Move::Last << qint64(0) << qint64(0) << Step::EmptyArchive << qint64(0)
                                 << false;
    // The rows the document editors add: both windows browse by the one rule.
    QTest::newRow("first on 3") << Move::First << qint64(3) << qint64(5) << Step::Show << qint64(1) << false;
    QTest::newRow("previous on the last")
        << Move::Previous << qint64(5) << qint64(5) << Step::Show << qint64(4) << false;
    QTest::newRow("next on 1 of 1") << Move::Next << qint64(1) << qint64(1) << Step::Nothing << qint64(0)
                                    << false;
    QTest::newRow("last on 2") << Move::Last << qint64(2) << qint64(5) << Step::Show << qint64(5) << false;
    QTest::newRow("last") << Move::Last << qint64(1) << qint64(3) << Step::Show << qint64(3) << false;
}

void TestCardNavigation::decide() {
    QFETCH(Move, move);
    QFETCH(qint64, position);
    QFETCH(qint64, count);
    QFETCH(Step::Kind, kind);
    QFETCH(qint64, shown);
    QFETCH(bool, clearsPosition);
    const Step step = CardNavigation::decide(move, position, count);
    QCOMPARE(step.kind, kind);
    if (kind == Step::Show)
        QCOMPARE(step.position, shown);
    QCOMPARE(step.clearPosition, clearsPosition);
}

void TestCardNavigation::positionOf_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("position");
    // Empty and blank labels mean a new card, 0, while a typed "0" gives -1, so a bad label is not
    // taken for a new card.
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("blank") << " " << qint64(0);
    QTest::newRow("one") << "1" << qint64(1);
    QTest::newRow("large") << "120345" << qint64(120345);
    QTest::newRow("zero") << "0" << qint64(-1);
    QTest::newRow("negative") << "-2" << qint64(-1);
    QTest::newRow("text") << "abc" << qint64(-1);
    // More digits than the nineteen of the largest qint64, so the number overflows and the label
    // counts as unreadable.
    QTest::newRow("too large") << "99999999999999999999999" << qint64(-1);
}

void TestCardNavigation::positionOf() {
    QFETCH(QString, label);
    QFETCH(qint64, position);
    QCOMPARE(CardNavigation::positionOf(label), position);
}

QTEST_GUILESS_MAIN(TestCardNavigation)
#include "tst_cardnavigation.moc"
