/*
 * Exercises the search behind a list's find box and the text helpers for fixed-width columns, the
 * count sentence and line order, all on plain strings. A search step takes the lines, the selected
 * index and the typed text, and returns an outcome with the index to select next. The box itself
 * carries only its remembered text from one press to the next, so the caller must feed each
 * returned index back in. That memory decides whether a press continues from the selection or
 * starts over.
 */
#include "common/lists/findbox.h"
#include "common/lists/listentry.h"

#include <QTest>

// The find box and the fixed-width columns, without any window.
class TestFindBox : public QObject {
    Q_OBJECT
private slots:
    void sequence_data();
    void sequence();
    void emptyListKeepsMemory();
    void foldsOnlyAsciiLetters();
    void columns_data();
    void columns();
    void countText();
    void sortsByTextKeepingArchiveOrderOfEqualLines();
};

namespace {
// The expected indexes rest on these texts: "rossi" is in 0 and inside ROSSINI in 2, "roma" in 0
// and 2, "verdi" only in 3, "napoli" in none.
const QStringList kLines{
    QStringLiteral("Appartamento Roma   Rossi"),   // 0
    QStringLiteral("Box Milano          Bianchi"), // 1
    QStringLiteral("Villa Roma          ROSSINI"), // 2
    QStringLiteral("Negozio Torino      Verdi"),   // 3
};
}

// Each row is a run of presses: the texts typed before each press and the line selected
// after it (-1 in `start` means no line was selected before the first press).
void TestFindBox::sequence_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<int>>("selected");

    QTest::newRow("first hit, then next, then wrap")
        << -1 << QStringList{"rossi", "rossi", "rossi"} << QList<int>{0, 2, 0};
    QTest::newRow("a new text restarts from the first line")
        << -1 << QStringList{"rossi", "rossi", "roma"} << QList<int>{0, 2, 0};
    QTest::newRow("new text tests the first line even when another is selected")
        << 3 << QStringList{"e"} << QList<int>{0};
    QTest::newRow("same text tests the selected line last")
        << -1 << QStringList{"verdi", "verdi"} << QList<int>{3, 3};
    // Index 0 here is a fallback, not a hit; only the outcome tells the two apart.
    QTest::newRow("no line selected and no hit selects the first line")
        << -1 << QStringList{"napoli"} << QList<int>{0};
    QTest::newRow("no hit keeps the selection") << 2 << QStringList{"napoli"} << QList<int>{2};
    QTest::newRow("an empty text finds nothing") << 1 << QStringList{"", ""} << QList<int>{1, 1};
    QTest::newRow("the text is not trimmed") << -1 << QStringList{"roma "} << QList<int>{0};
    QTest::newRow("a trailing blank that no line has") << -1 << QStringList{"verdi "} << QList<int>{0};
    QTest::newRow("capitals in the text") << 1 << QStringList{"MILANO"} << QList<int>{1};
}

void TestFindBox::sequence() {
    QFETCH(int, start);
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, selected);
    // One box serves the whole run, since a repeated text is recognised only through its memory.
    FindBox box;
    int current = start;
    for (int i = 0; i < typed.size(); ++i) {
        const FindBox::Step step = box.find(kLines, current, typed[i]);
        QVERIFY(step.outcome != FindBox::Outcome::EmptyList);
        QCOMPARE(step.selected, selected[i]);
        current = step.selected;
    }
}

void TestFindBox::emptyListKeepsMemory() {
    FindBox box;
    box.find(kLines, -1, QStringLiteral("Rossi"));
    // The memory holds the folded text, so "Rossi" and "ROSSI" count as the same search.
    QCOMPARE(box.memory(), QStringLiteral("rossi"));
    const FindBox::Step step = box.find({}, -1, QStringLiteral("verdi"));
    QCOMPARE(step.outcome, FindBox::Outcome::EmptyList);
    // A press on an empty list leaves "verdi" unremembered.
    QCOMPARE(box.memory(), QStringLiteral("rossi"));
    box.forget();
    QCOMPARE(box.memory(), QString());
}

void TestFindBox::foldsOnlyAsciiLetters() {
    QVERIFY(FindBox::lineMatches(u"Città di CASTELLO", u"castello"));
    QVERIFY(FindBox::lineMatches(u"Città di CASTELLO", u"città"));
    QVERIFY(!FindBox::lineMatches(u"CITTÀ", u"città"));
    // An empty text matches no line, although plain substring search would find it everywhere.
    QVERIFY(!FindBox::lineMatches(u"anything", u""));
}

void TestFindBox::columns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << "Rossi" << 8 << "Rossi   ";
    QTest::newRow("exact") << "Rossi" << 5 << "Rossi";
    QTest::newRow("cut") << "Rossignoli" << 5 << "Rossi";
    QTest::newRow("empty") << "" << 3 << "   ";
}

void TestFindBox::columns() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(ListText::column(text, width), expected);
}

void TestFindBox::countText() {
    QCOMPARE(ListText::countText(0), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    QCOMPARE(ListText::countText(12, QStringLiteral("elenco")),
             QStringLiteral("Il presente elenco contiene 12 schede."));
}

void TestFindBox::sortsByTextKeepingArchiveOrderOfEqualLines() {
    QList<ListEntry> entries{{"villa", 1}, {"Box", 2}, {"appartamento", 3},
                             {"Villa", 4}, {"box", 5}, {"Box", 6}};
    ListText::sortByLine(entries);
    // Box, box and Box fold alike, so they stay in the order 2, 5, 6.
    const QList<ListEntry> expected{{"appartamento", 3}, {"Box", 2},   {"box", 5},
                                    {"Box", 6},          {"villa", 1}, {"Villa", 4}};
    QCOMPARE(entries, expected);

    // Lines alike in their first characters, or only in part of them, one the start of
    // another, letters past Z: ordered by the whole folded text, character by character.
    QList<ListEntry> alike{{"Canone marzo", 1}, {"Canone", 2},       {"CANONE APRILE", 3}, {"Can", 4},
                           {"Canone €", 5},     {"Canone à", 6},     {"canone aprile", 7}, {"Ca\x01", 8},
                           {"Canone Marzo", 9}, {"Canone marzo", 10}};
    ListText::sortByLine(alike);
    // U+0001 sorts before "n", putting "Ca\x01" ahead of "Can". The last two compare as whole code
    // units, 00E0 before 20AC; by low byte alone, AC would come before E0 and swap them.
    const QList<ListEntry> ordered{{"Ca\x01", 8},        {"Can", 4},           {"Canone", 2},
                                   {"CANONE APRILE", 3}, {"canone aprile", 7}, {"Canone marzo", 1},
                                   {"Canone Marzo", 9},  {"Canone marzo", 10}, {"Canone à", 6},
                                   {"Canone €", 5}};
    QCOMPARE(alike, ordered);
}

QTEST_APPLESS_MAIN(TestFindBox)
#include "tst_findbox.moc"
