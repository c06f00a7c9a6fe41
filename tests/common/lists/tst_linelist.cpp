// The lines of a result list in their shared buffer and the model that shows them: the
// order of the sort, twin lines (each keeps its own record), the find box over the
// model's lines, and a list set and let go in one reset.
#include "common/lists/findbox.h"
#include "common/lists/largeblock.h"
#include "common/lists/linelistmodel.h"
#include "common/lists/linetable.h"
#include "common/lists/listentry.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(CASALVO_LARGEBLOCK_WATCHED)
#include <sanitizer/asan_interface.h>
#endif

class TestLineList : public QObject {
    Q_OBJECT
private slots:
    void sortMatchesTheFoldedTextOrder();
    void twinLinesKeepTheirRecords();
    void findBoxOverTheModel();
    void modelSetsAndFreesInOneReset();
    void scanWritesTheSameLines();
    void longListsInBlocksOfTheirOwn_data();
    void longListsInBlocksOfTheirOwn();
    void largeBlockGoesBackWhenFreed();
    void largeBlockGivesBackItsTail_data();
    void largeBlockGivesBackItsTail();
    void squeezedListGivesBackItsTail();
    void largeBlockSlackIsOffLimits();
    void movedFromListIsEmpty_data();
    void movedFromListIsEmpty();
};

namespace {

// The order the lists always had: each line's text with A-Z folded, compared by code
// unit; lines alike keep the order they were added in.
QList<ListEntry> referenceOrder(QList<ListEntry> entries) {
    const auto folded = [](const QString &s) {
        QString out = s;
        for (QChar &c : out) {
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        }
        return out;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const ListEntry &a, const ListEntry &b) {
        return QStringView(folded(a.line)).compare(QStringView(folded(b.line))) < 0;
    });
    return entries;
}

constexpr std::size_t kHugePage = std::size_t(1) << 21;

bool onHugePage(const void *block) {
    return reinterpret_cast<std::uintptr_t>(block) % kHugePage == 0;
}

#if defined(__linux__)
// Whether the page that holds `at` is mapped (resident or not).
bool mapped(const char *at) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    return mincore(reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(at) & ~(page - 1)), page,
                   &resident) == 0;
}
#endif

} // namespace

// Random lines over a small alphabet (capitals, an accented letter, a blank, a NUL, short
// lines and long common beginnings), so that the first characters alone cannot settle
// most comparisons.
void TestLineList::sortMatchesTheFoldedTextOrder() {
    const QString alphabet = QStringLiteral("aAbBzZàÀ ") + QChar(0) + QStringLiteral("~");
    std::mt19937 rng(29);
    ListLines lines;
    QList<ListEntry> entries;
    for (int i = 0; i < 3000; ++i) {
        // Beginnings alike over more than one and more than two keys' sixteen characters.
        QString line = i % 3 == 0   ? QStringLiteral("Canone di locazione ")
                       : i % 3 == 1 ? QStringLiteral("Canone di locazione dell'appartamento in Via Roma ")
                                    : QString();
        const int length = int(rng() % 9);
        for (int k = 0; k < length; ++k)
            line += alphabet[int(rng() % alphabet.size())];
        lines.append(line, i + 1);
        entries.append({line, i + 1});
    }
    lines.sortByLine();
    QCOMPARE(lines.toList(), referenceOrder(entries));

    QList<ListEntry> copy = entries;
    ListText::sortByLine(copy);
    QCOMPARE(copy, referenceOrder(entries));
}

void TestLineList::twinLinesKeepTheirRecords() {
    ListLines lines;
    const QString twin = QStringLiteral("Appartamento       Bianchi");
    lines.append(QStringLiteral("Villa al mare      Rossi"), 1);
    lines.append(twin, 2);
    lines.append(QStringLiteral("box                Rossi"), 3);
    lines.append(twin, 4);
    lines.sortByLine();
    QCOMPARE(lines.toList(), (QList<ListEntry>{{twin, 2},
                                               {twin, 4},
                                               {QStringLiteral("box                Rossi"), 3},
                                               {QStringLiteral("Villa al mare      Rossi"), 1}}));
    QCOMPARE(lines.longest(), twin.size());

    LineListModel model;
    model.setLines(lines);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(0)).toString(), model.data(model.index(1)).toString());
    QCOMPARE(model.entry(0).position, 2);
    QCOMPARE(model.entry(1).position, 4);
    QCOMPARE(model.entry(9), ListEntry()); // past the end: no record
    // A copy is a list of its own.
    ListLines copy = lines;
    lines.clear();
    QCOMPARE(copy.size(), 4);
    QCOMPARE(copy.line(3), QStringLiteral("Villa al mare      Rossi"));
}

// The find box walks the model's own lines: twin lines are found one after the other.
void TestLineList::findBoxOverTheModel() {
    ListLines lines;
    lines.append(QStringLiteral("Appartamento  ROSSI Mario"), 7);
    lines.append(QStringLiteral("Box           Bianchi"), 8);
    lines.append(QStringLiteral("Appartamento  ROSSI Mario"), 9);
    lines.append(QStringLiteral("Città         Verdi"), 10);
    LineListModel model;
    model.setLines(lines);
    FindBox box;
    QList<qint64> found;
    int selected = -1;
    for (int press = 0; press < 3; ++press) {
        const FindBox::Step step = box.findIn(model.lines(), selected, QStringLiteral("rossi"));
        QCOMPARE(step.outcome, FindBox::Outcome::Found);
        selected = step.selected;
        found.append(model.entry(selected).position);
    }
    QCOMPARE(found, (QList<qint64>{7, 9, 7})); // both twins in turn, then round again
    // Only A-Z fold: "CITTÀ" is not "città", but "città" is itself.
    QCOMPARE(box.findIn(model.lines(), selected, QStringLiteral("CITTÀ")).outcome,
             FindBox::Outcome::NotFound);
    QCOMPARE(box.findIn(model.lines(), selected, QStringLiteral("città")).selected, 3);
    QCOMPARE(box.findIn(ListLines(), 0, QStringLiteral("x")).outcome, FindBox::Outcome::EmptyList);
}

void TestLineList::modelSetsAndFreesInOneReset() {
    LineListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    ListLines lines;
    for (int i = 0; i < 1000; ++i)
        lines.append(QStringLiteral("Riga %1").arg(i, 4, 10, QChar(u'0')), i + 1);
    model.setLines(std::move(lines), QSize(1500, 20));
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.data(model.index(999)).toString(), QStringLiteral("Riga 0999"));
    QCOMPARE(model.data(model.index(0), Qt::SizeHintRole).toSize(), QSize(1500, 20));
    QVERIFY(!model.data(model.index(0), Qt::FontRole).isValid()); // the view's font, set once
    QVERIFY(!(model.flags(model.index(0)) & Qt::ItemIsEditable));
    model.clear();
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.lines().longest(), 0);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(removed.size(), 0);
}

// A line written straight into the buffer is the line built on its own: padded, cut, and
// the open last column as long as its text.
void TestLineList::scanWritesTheSameLines() {
    constexpr std::array<FieldDef, 3> layout{{{"surname", 12}, {"town", 8}, {"note", 20}}};
    constexpr std::array<LineTable::Column, 3> columns{{
        {"", "{surname}", 6},
        {"  (", "{town})", 10},
        {" ", "{note}", 0},
    }};
    const LineTable::Line line(layout, columns);
    ListLines lines;
    const QList<QStringList> records{
        {QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("nota")},
        {QStringLiteral("Bianchini"), QStringLiteral("Forlì"), QString()},
        {QString(), QString(), QStringLiteral("x").repeated(20)}};
    QStringList expected;
    for (qsizetype i = 0; i < records.size(); ++i) {
        RecordBuffer r(layout);
        r.setField("surname", records[i][0]);
        r.setField("town", records[i][1]);
        r.setField("note", records[i][2]);
        line.appendTo(lines, r.bytes(), i + 1);
        expected.append(line(r));
    }
    QCOMPARE(lines.texts(), expected);
    QCOMPARE(expected[0], QStringLiteral("Rossi   (Roma)      nota"));
    QCOMPARE(expected[1], QStringLiteral("Bianch  (Forlì)     "));
    QCOMPARE(lines.longest(), expected[2].size());
}

// Lists whose text and rows pass the large-block size, and lists that cross it as they
// grow or are squeezed: every line, its record and the order survive each move of the
// buffer, and a copy is a list of its own.
void TestLineList::longListsInBlocksOfTheirOwn_data() {
    QTest::addColumn<int>("reserved"); // lines reserved for at first (0: none)
    QTest::addColumn<int>("added");
    QTest::newRow("reserved large, filled") << 60000 << 60000;
    QTest::newRow("reserved large, a few lines kept") << 60000 << 300;
    QTest::newRow("reserved large, half kept") << 60000 << 30000;
    QTest::newRow("grown past the size line by line") << 0 << 60000;
    QTest::newRow("small throughout") << 100 << 100;
}

void TestLineList::longListsInBlocksOfTheirOwn() {
    QFETCH(int, reserved);
    QFETCH(int, added);
    ListLines lines;
    if (reserved > 0)
        lines.reserve(reserved, 60);
    for (int i = 0; i < added; ++i)
        lines.append(QStringLiteral("Riga %1 Via Roma").arg((added - i) * 7919 % 100003, 6, 10, QChar(u'0')),
                     i + 1);
    lines.squeeze();
    lines.sortByLine();
    QCOMPARE(lines.size(), qsizetype(added));
    for (qsizetype r = 1; r < lines.size(); ++r)
        QVERIFY(lines.line(r - 1) < lines.line(r));
    const qint64 first = lines.position(0);
    QCOMPARE(lines.line(0),
             QStringLiteral("Riga %1 Via Roma").arg((added - first + 1) * 7919 % 100003, 6, 10, QChar(u'0')));
    ListLines copy(lines);
    lines.clear();
    QCOMPARE(copy.size(), qsizetype(added));
    QCOMPARE(copy.position(0), first);
    copy.append(QStringLiteral("ultima"), -1);
    QCOMPARE(copy.line(copy.size() - 1), QStringLiteral("ultima"));
}

// A large block keeps its bytes when it moves or shrinks, and is handed back to the system
// the moment it is released, not kept for later as the heap keeps what is freed.
void TestLineList::largeBlockGoesBackWhenFreed() {
    const std::size_t large = 3 * LargeBlock::kThreshold + 123;
    auto *block = static_cast<char *>(LargeBlock::allocate(large));
    QVERIFY(block);
    std::memset(block, 'x', large);
    block[0] = 'a';
    auto *shrunk = static_cast<char *>(LargeBlock::resize(block, large, LargeBlock::kThreshold + 1, large));
    if (LargeBlock::kOwnBlocks)
        QCOMPARE(static_cast<void *>(shrunk), block); // a large block that stays large shrinks where it is
    QCOMPARE(shrunk[LargeBlock::kThreshold], 'x');
    auto *grown = static_cast<char *>(LargeBlock::resize(shrunk, LargeBlock::kThreshold + 1, large, 10));
    QVERIFY(grown);
    QCOMPARE(QByteArray(grown, 10), QByteArray("axxxxxxxxx"));
    auto *small = static_cast<char *>(LargeBlock::resize(grown, large, 64, 64));
    QVERIFY(small);
    QCOMPARE(QByteArray(small, 3), QByteArray("axx"));
    LargeBlock::release(small, 64);
#if defined(__linux__)
    auto *gone = static_cast<char *>(LargeBlock::allocate(large));
    std::memset(gone, 1, large);
    LargeBlock::release(gone, large);
    unsigned char resident = 0;
    QCOMPARE(mincore(gone, std::size_t(sysconf(_SC_PAGESIZE)), &resident), -1); // no longer mapped
    QCOMPARE(errno, ENOMEM);
#endif
}

// A large block that shrinks where it is gives the huge pages past its new size back to the
// system at once: the memory a filtered list did not use is not held while it is open.
void TestLineList::largeBlockGivesBackItsTail_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::newRow("three huge pages to a few hundred KiB") << qint64(2 * kHugePage + 1) << qint64(300000);
    QTest::newRow("three huge pages to two") << qint64(5 * kHugePage / 2) << qint64(2 * kHugePage - 7);
    QTest::newRow("two huge pages to one") << qint64(kHugePage + 1) << qint64(kHugePage);
}

void TestLineList::largeBlockGivesBackItsTail() {
#if defined(__linux__)
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t had = (std::size_t(from) + kHugePage - 1) / kHugePage * kHugePage;
    const std::size_t has = (std::size_t(to) + kHugePage - 1) / kHugePage * kHugePage;
    auto *block = static_cast<char *>(LargeBlock::allocate(std::size_t(from)));
    QVERIFY(block);
    QVERIFY(onHugePage(block));
    std::memset(block, 'x', std::size_t(from));
    block[0] = 'a';
    auto *shrunk =
        static_cast<char *>(LargeBlock::resize(block, std::size_t(from), std::size_t(to), std::size_t(to)));
    QCOMPARE(static_cast<void *>(shrunk), block);
    QCOMPARE(QByteArray(shrunk, 3), QByteArray("axx"));
    QCOMPARE(shrunk[to - 1], 'x');
    // What it keeps is still mapped, to the end of its last huge page; the rest is not.
    QVERIFY(mapped(shrunk));
    QVERIFY(mapped(shrunk + has - page));
    for (std::size_t at = has; at < had; at += page)
        QVERIFY2(!mapped(shrunk + at), qPrintable(QStringLiteral("page at %1 still mapped").arg(at)));
    LargeBlock::release(shrunk, std::size_t(to));
#else
    QSKIP("large blocks are blocks of their own on Linux only");
#endif
}

// The same through a list: reserved for a whole archive, a few hundred KiB of it listed,
// squeezed; its text stays where it is and holds no more than its huge page.
void TestLineList::squeezedListGivesBackItsTail() {
#if defined(__linux__)
    ListLines lines;
    lines.reserve(30000, 200); // three huge pages; the rows are kept as they are
    for (int i = 0; i < 20000; ++i)
        lines.append(QStringLiteral("Riga %1 Via Roma").arg(i, 6, 10, QChar(u'0')), i + 1);
    const char *text = lines.bytes(0).data();
    QVERIFY(onHugePage(text));
    QVERIFY(mapped(text + 3 * kHugePage - 1));
    lines.squeeze();
    const bool kept = mapped(text + kHugePage - 1);
    const bool after = mapped(text + kHugePage);
    const bool last = mapped(text + 3 * kHugePage - 1);
    QCOMPARE(static_cast<const void *>(lines.bytes(0).data()), text);
    QVERIFY(kept);
    QVERIFY(!after);
    QVERIFY(!last);
    QCOMPARE(lines.line(19999), QStringLiteral("Riga 019999 Via Roma"));
#else
    QSKIP("large blocks are blocks of their own on Linux only");
#endif
}

// A block begins on a huge page in every build. In the sanitizer build the bytes asked for
// are open to the program and the rest of its huge pages is off-limits, as the block is
// made, grown and shrunk where it is or moved; nothing stays marked once it is given back.
void TestLineList::largeBlockSlackIsOffLimits() {
    if (!LargeBlock::kOwnBlocks)
        QSKIP("large blocks are blocks of their own on Linux only");
    struct Step {
        const char *what;
        std::size_t bytes;
        bool stays; // where it was
    };
    const Step steps[] = {
        {"made", 300001, false},
        {"grown where it is", 700003, true},
        {"grown past its huge page", 2 * kHugePage + 5, false},
        {"shrunk where it is, a huge page given back", kHugePage - 3, true},
        {"shrunk to the size line", LargeBlock::kThreshold, true},
    };
    char *block = nullptr;
    std::size_t bytes = 0;
    for (const Step &step : steps) {
        char *was = block;
        block = static_cast<char *>(LargeBlock::resize(block, bytes, step.bytes, bytes));
        QVERIFY2(block, step.what);
        if (step.stays)
            QVERIFY2(block == was, step.what);
        QVERIFY2(onHugePage(block), step.what);
        std::memset(block + std::min(bytes, step.bytes), 'x', step.bytes - std::min(bytes, step.bytes));
        const std::size_t end = (step.bytes + kHugePage - 1) / kHugePage * kHugePage;
#if defined(CASALVO_LARGEBLOCK_WATCHED)
        QVERIFY2(!__asan_region_is_poisoned(block, step.bytes), step.what);
        for (std::size_t at = step.bytes; at < end; at += at < step.bytes + 16 ? 1 : 4096)
            QVERIFY2(__asan_address_is_poisoned(block + at), step.what);
        QVERIFY2(__asan_address_is_poisoned(block + end - 1), step.what);
        // Pages that were the block's and are given back carry no mark.
        if (step.stays && bytes > step.bytes) {
            const std::size_t had = (bytes + kHugePage - 1) / kHugePage * kHugePage;
            if (had > end)
                QVERIFY2(!__asan_region_is_poisoned(block + end, had - end), step.what);
        }
#else
        (void)end;
#endif
        bytes = step.bytes;
    }
    LargeBlock::release(block, bytes);
#if defined(CASALVO_LARGEBLOCK_WATCHED)
    QVERIFY(!__asan_region_is_poisoned(block, kHugePage));
#endif
}

// A list moved from, by construction or by assignment, short or long (its buffers in the
// heap or blocks of their own), is an empty list: whatever is done with it next does what
// it does with a list never filled, and leaves the list it went to alone.
void TestLineList::movedFromListIsEmpty_data() {
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<int>("count");
    for (const char *then : {"append", "copy", "copy over another", "sort", "write a line", "reserve",
                             "squeeze", "move again", "clear"}) {
        for (const bool assigned : {false, true}) {
            for (const int count : {3, 20000})
                QTest::addRow("%s, %s from %d lines", then, assigned ? "assigned" : "constructed", count)
                    << QString::fromLatin1(then) << assigned << count;
        }
    }
}

void TestLineList::movedFromListIsEmpty() {
    QFETCH(QString, then);
    QFETCH(bool, assigned);
    QFETCH(int, count);
    ListLines source;
    for (int i = 0; i < count; ++i)
        source.append(QStringLiteral("Riga %1").arg(i, 5, 10, QChar(u'0')), i + 1);
    std::optional<ListLines> target;
    if (assigned) {
        target.emplace();
        target->append(QStringLiteral("da sostituire"), 99);
        *target = std::move(source);
    } else {
        target.emplace(std::move(source));
    }
    // What a list shows of itself, as one text per line and its longest line's length.
    const auto shown = [](const ListLines &lines) {
        QStringList out;
        for (qsizetype i = 0; i < lines.size(); ++i)
            out.append(QStringLiteral("%1 @%2").arg(lines.line(i)).arg(lines.position(i)));
        out.append(QStringLiteral("longest %1").arg(lines.longest()));
        return out;
    };
    const QStringList left = shown(source);
    const bool leftEmpty = source.isEmpty() && source.toList().isEmpty();

    const auto next = [&then, &shown](ListLines &lines) {
        if (then == u"append") {
            lines.append(QStringLiteral("Nuova riga"), 7);
        } else if (then == u"copy") {
            ListLines copy(lines);
            copy.append(QStringLiteral("Nella copia"), 8);
            return shown(copy) + shown(lines);
        } else if (then == u"copy over another") {
            ListLines other;
            other.append(QStringLiteral("Da coprire"), 9);
            other = lines;
            other.append(QStringLiteral("Dopo la copia"), 10);
            return shown(other);
        } else if (then == u"sort") {
            lines.sortByLine();
            lines.append(QStringLiteral("zeta"), 2);
            lines.append(QStringLiteral("Alfa"), 1);
            lines.sortByLine();
        } else if (then == u"write a line") {
            char *to = lines.beginLine(8);
            std::memcpy(to, "scritta", 7);
            lines.endLine(7, 11);
        } else if (then == u"reserve") {
            lines.reserve(20000, 60);
            lines.append(QStringLiteral("Dopo la riserva"), 12);
        } else if (then == u"squeeze") {
            lines.squeeze();
            lines.append(QStringLiteral("Dopo"), 13);
            lines.squeeze();
        } else if (then == u"move again") {
            ListLines moved(std::move(lines));
            lines.append(QStringLiteral("Di nuovo"), 14);
            return shown(moved) + shown(lines);
        } else if (then == u"clear") {
            lines.clear();
            lines.append(QStringLiteral("Dopo lo svuotamento"), 15);
        }
        return shown(lines);
    };
    ListLines empty;
    QCOMPARE(next(source), next(empty));
    QCOMPARE(left, QStringList{QStringLiteral("longest 0")});
    QVERIFY(leftEmpty);
    // The lines went whole to the list moved to.
    QCOMPARE(target->size(), qsizetype(count));
    QCOMPARE(target->line(count - 1), QStringLiteral("Riga %1").arg(count - 1, 5, 10, QChar(u'0')));
    QCOMPARE(target->position(0), 1);
}

QTEST_MAIN(TestLineList)
#include "tst_linelist.moc"
