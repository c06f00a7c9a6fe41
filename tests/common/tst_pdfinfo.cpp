// The document information set on a PDF painted by Qt, read back by poppler: the four
// entries as given (any letters), the pages untouched, and nothing written for bytes that
// are not a whole document or when the module that does the work cannot be loaded. All
// through the module beside the test, as the program finds it beside itself.
#include "common/pdfinfo.h"
#include "support/pdftext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLibraryInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A two-page document as Qt writes it, with Qt's own title, creator and producer.
QByteArray paintedPdf() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Titolo di Qt"));
        writer.setCreator(QStringLiteral("Creatore di Qt"));
        // XML metadata, as a writer may add it, naming other values.
        writer.setDocumentXmpMetadata(QByteArrayLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
            "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' pdf:Producer='Qt 6'/></rdf:RDF></x:xmpmeta>"
            "<?xpacket end='w'?>"));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Prima pagina: il canone è dovuto"));
        writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Seconda pagina"));
    }
    return buffer.data();
}

QString saved(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestPdfInfo : public QObject {
    Q_OBJECT
private slots:
    void setsTheFourEntries_data();
    void setsTheFourEntries();
    void refusesWhatIsNotAWholeDocument_data();
    void refusesWhatIsNotAWholeDocument();
    void withoutItsModuleNothingIsSet();
    void theSameDocumentGivesTheSameBytes();
};

void TestPdfInfo::setsTheFourEntries_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("maker");
    QTest::newRow("invoice") << "Fattura"
                             << "Fattura" << PdfInfo::kMaker;
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("Ricevuta n° 3 – città") << QStringLiteral("Affitto € 1.250,00")
        << QStringLiteral("Società «Prova»");
    QTest::newRow("brackets and backslash") << "Modello (F24) \\ ELIDE)"
                                            << "(("
                                            << "a\\b";
}

void TestPdfInfo::setsTheFourEntries() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() || !havePdfToText())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    QFETCH(QString, title);
    QFETCH(QString, subject);
    QFETCH(QString, maker);
    QTemporaryDir dir;
    const QByteArray painted = paintedPdf();
    const QByteArray pdf = PdfInfo::withInfo(painted, {title, subject, maker, maker});
    QVERIFY(pdf.startsWith("%PDF"));
    const QString before = saved(dir, QStringLiteral("prima.pdf"), painted);
    const QString after = saved(dir, QStringLiteral("dopo.pdf"), pdf);

    QCOMPARE(documentInfoOf(after), documentInfo(title, subject, maker));
    // Qt's own words are gone from the file, its XML metadata included.
    QVERIFY(!pdf.contains("Qt 6"));
    QVERIFY(!pdf.contains("Titolo di Qt"));
    QVERIFY(!pdf.contains("xmpmeta"));
    QCOMPARE(pdfInfo(before).value(QStringLiteral("Metadata Stream")), QStringLiteral("yes"));
    QCOMPARE(pdfInfo(after).value(QStringLiteral("Metadata Stream")), QStringLiteral("no"));
    // The pages are the same pages.
    QCOMPARE(pdfInfo(after).value(QStringLiteral("Pages")), QStringLiteral("2"));
    QCOMPARE(pdfPages(after), pdfPages(before));
    QVERIFY(pdfPages(after).first().contains(QStringLiteral("canone è dovuto")));
}

void TestPdfInfo::refusesWhatIsNotAWholeDocument_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray pdf = paintedPdf();
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("Fattura n. 1 del 05/03/2026");
    QTest::newRow("the header only") << QByteArray("%PDF-1.4\n");
    QTest::newRow("cut in half") << pdf.left(pdf.size() / 2);
    QTest::newRow("cut before the trailer") << pdf.left(pdf.lastIndexOf("trailer"));
    QByteArray damaged = pdf;
    damaged.replace("startxref", "startxraf");
    QTest::newRow("no cross-reference") << damaged;
}

void TestPdfInfo::refusesWhatIsNotAWholeDocument() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(PdfInfo::withInfo(bytes,
                               {QStringLiteral("T"), QStringLiteral("S"), PdfInfo::kMaker, PdfInfo::kMaker}),
             QByteArray());
}

void TestPdfInfo::withoutItsModuleNothingIsSet() {
    const QByteArray painted = paintedPdf();
    const PdfInfo::Fields fields{QStringLiteral("Fattura"), QStringLiteral("Fattura"), PdfInfo::kMaker,
                                 PdfInfo::kMaker};
    QTemporaryDir dir;
    const QString module = dir.filePath(QStringLiteral("casalvo_pdfinfo.so"));
    const QString notALibrary = saved(dir, QStringLiteral("rotto.so"), "not a library at all");
    // A library that loads but is not the module.
    const QString otherLibrary =
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    for (const QString &path : {module, notALibrary, otherLibrary}) {
        PdfInfo::useModule(path);
        QCOMPARE(PdfInfo::withInfo(painted, fields), QByteArray());
    }

    // The module put back serves the next call, and then stays.
    PdfInfo::useModule(module);
    QVERIFY(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/casalvo_pdfinfo.so"), module));
    const QByteArray once = PdfInfo::withInfo(painted, fields);
    QVERIFY(once.startsWith("%PDF"));
    QVERIFY(QFile::remove(module));
    QCOMPARE(PdfInfo::withInfo(painted, fields), once);
    PdfInfo::useModule(QString());
}

// Written again in a later second of the clock, the same document comes out the same (the
// file's identifier once came from the time of writing).
void TestPdfInfo::theSameDocumentGivesTheSameBytes() {
    const QByteArray painted = paintedPdf();
    const PdfInfo::Fields fields{QStringLiteral("Ricevuta"), QStringLiteral("Ricevuta"), PdfInfo::kMaker,
                                 PdfInfo::kMaker};
    const QByteArray first = PdfInfo::withInfo(painted, fields);
    QVERIFY(first.startsWith("%PDF"));
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > second, 2000);
    QCOMPARE(PdfInfo::withInfo(painted, fields), first);
}

QTEST_MAIN(TestPdfInfo)
#include "tst_pdfinfo.moc"
