// The one export flow of spreadsheets, PDF files and documents: confirm, write through
// the save-then-rename file, report a failure with the export's message, offer to open.
#include "common/safefile.h"
#include "support/recorders.h"
#include "ui/exportflow.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A missing file reads as empty. No row expects empty content, so a lost file cannot pass.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestExportFlow : public QObject {
    Q_OBJECT
private slots:
    void flow_data();
    void flow();
    void fileThatCannotBeCreated();
};

void TestExportFlow::flow_data() {
    QTest::addColumn<bool>("confirm"); // a confirmation question is asked
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("contentOk"); // the content writes without failing
    QTest::addColumn<int>("box");        // ExportFlow::Box
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("shown"); // kinds of the boxes shown, in order
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("opened");

    // The enum values travel in int columns and are cast back or compared as int in flow().
    const int plain = int(ExportFlow::Box::Plain), warning = int(ExportFlow::Box::Warning);
    const int declined = int(ExportFlow::Outcome::Declined), failed = int(ExportFlow::Outcome::Failed),
              written = int(ExportFlow::Outcome::Written);
    QTest::newRow("No to the question writes nothing")
        << true << QList<bool>{false} << true << plain << declined << QStringList{"question"}
        << QByteArray("earlier") << false;
    // Answers are used up in the order of the questions: the first Yes agrees to the export, the
    // second to opening the file.
    QTest::newRow("written, then Yes opens it")
        << true << QList<bool>{true, true} << true << plain << written << QStringList{"question", "question"}
        << QByteArray("new content") << true;
    QTest::newRow("written, No leaves it closed")
        << true << QList<bool>{true, false} << true << plain << written << QStringList{"question", "question"}
        << QByteArray("new content") << false;
    // Without a confirmation the single Yes goes to the offer to open.
    QTest::newRow("no confirmation for a PDF")
        << false << QList<bool>{true} << true << warning << written << QStringList{"question"}
        << QByteArray("new content") << true;
    // One answer is enough: a failed write ends with the message, and opening the file is not
    // offered.
    QTest::newRow("a failed write keeps the earlier file, in a plain box")
        << true << QList<bool>{true} << false << plain << failed << QStringList{"question", "plain"}
        << QByteArray("earlier") << false;
    QTest::newRow("a PDF failure is a warning") << false << QList<bool>{} << false << warning << failed
                                                << QStringList{"warning"} << QByteArray("earlier") << false;
}

void TestExportFlow::flow() {
    QFETCH(bool, confirm);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, contentOk);
    QFETCH(int, box);
    QFETCH(int, outcome);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, file);
    QFETCH(bool, opened);

    TestContext t;
    const QString path = t.file(QStringLiteral("Uscita.xls"));
    // Gives the declined and failed rows something to lose: the file must still read "earlier"
    // after them.
    QVERIFY(saveFile(path, "earlier"));
    t.messages.answers.assign(answers.begin(), answers.end());
    // A null question text skips the confirmation, which is why rows with confirm set to false
    // expect no question at the start.
    const ExportFlow::Texts texts{confirm ? QStringLiteral("Esportare?") : QString(),
                                  QStringLiteral("Errore"), ExportFlow::Box(box), QStringLiteral("Aprire?")};
    // Writes in two steps so that a row with contentOk false fails halfway, after "new " has gone
    // out. If the output went straight to the target, the file would then no longer read
    // "earlier".
    const auto content = [contentOk](SafeFileWriter &out) {
        return out.write("new ") && contentOk && out.write("content");
    };
    QCOMPARE(int(ExportFlow::run(t.context, nullptr, path, texts, content)), outcome);

    QStringList kinds;
    for (const RecordingMessages::Shown &s : t.messages.shown)
        kinds.append(s.kind);
    QCOMPARE(kinds, shown);
    if (outcome == int(ExportFlow::Outcome::Failed))
        QCOMPARE(t.messages.last(), QStringLiteral("Errore"));
    QCOMPARE(readAll(path), file);
    // The opener gets the path once, wrapped in double quotes, or is not called.
    QCOMPARE(t.opener.opened, opened ? QStringList{u'"' + path + u'"'} : QStringList{});
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList{"Uscita.xls"}); // nothing left behind
}

// The file's place is taken by a folder, as a file held open elsewhere would be: the
// content is never asked for.
void TestExportFlow::fileThatCannotBeCreated() {
    TestContext t;
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Uscita.pdf")));
    bool asked = false;
    const ExportFlow::Texts texts{QString(), QStringLiteral("Errore"), ExportFlow::Box::Warning,
                                  QStringLiteral("Aprire?")};
    // The assignment in the lambda both marks the call and yields true, so content that was asked
    // for would count as written. The Failed outcome therefore has to come from opening the file.
    QCOMPARE(ExportFlow::run(t.context, nullptr, t.file(QStringLiteral("Uscita.pdf")), texts,
                             [&asked](SafeFileWriter &) { return asked = true; }),
             ExportFlow::Outcome::Failed);
    QVERIFY(!asked);
    // With no question text and nothing written, the error is the one box expected.
    QCOMPARE(t.messages.texts(), QStringList{"Errore"});
    QVERIFY(t.opener.opened.isEmpty());
}

QTEST_MAIN(TestExportFlow)
#include "tst_exportflow.moc"
