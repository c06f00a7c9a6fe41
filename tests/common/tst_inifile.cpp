/*
 * Checks that settings can be read from and written to an ini file without disturbing the rest of
 * it. The table test puts raw bytes on disk, changes one key through writeIniValue() and compares
 * the whole file byte for byte, then reads the value back. The other tests do the same with named
 * sections and accented letters, and with a file that does not exist. Files are opened without
 * text mode, so line endings are compared as they stand.
 */
#include "common/inifile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void changingOneKeyKeepsTheRest();
    void missingFileReadsEmpty();
    void keepsEveryLineItDoesNotChange_data();
    void keepsEveryLineItDoesNotChange();
};

void TestIniFile::keepsEveryLineItDoesNotChange_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // The mark stands before the first section header and must neither hide it nor be lost. Inizio
    // occurs in both sections, so a search by key alone would change the wrong line.
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Ricevute]\r\nInizio=5\r\n[Avvisi]\r\nInizio=7\r\n") << "Avvisi"
        << "Inizio"
        << "8" << QByteArray("\xEF\xBB\xBF[Ricevute]\r\nInizio=5\r\n[Avvisi]\r\nInizio=8\r\n");
    QTest::newRow("key before any section")
        << QByteArray("Versione=2.0\r\n[Accesso]\r\nValore=AB\r\n") << "Accesso"
        << "Valore"
        << "CD" << QByteArray("Versione=2.0\r\n[Accesso]\r\nValore=CD\r\n");
    // Section and key are asked for as "b" and "Y" but found as [B] and y, and the changed line
    // keeps the file's own spelling. The odd spacing around x stays because that line is not
    // touched.
    QTest::newRow("comments, blank lines, spacing")
        << QByteArray("; nota\r\n[A]\r\n  x = 1 \r\n\r\n[B]\r\ny=2\r\n") << "b"
        << "Y"
        << "3" << QByteArray("; nota\r\n[A]\r\n  x = 1 \r\n\r\n[B]\r\ny=3\r\n");
    // The new line goes after x=1 and before the blank line, so the gap between the sections stays
    // where it was.
    QTest::newRow("new key after the last key of its section")
        << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << "A"
        << "z"
        << "9" << QByteArray("[A]\r\nx=1\r\nz=9\r\n\r\n[B]\r\ny=2\r\n");
    // The unfinished last line is ended first. Otherwise the new header would run on from x=1 and
    // be read as part of its value.
    QTest::newRow("new section after a last line without break")
        << QByteArray("[A]\r\nx=1") << "B"
        << "y"
        << "2" << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    // The lone carriage return is completed to a full line break, not followed by another whole
    // one.
    QTest::newRow("a last line ending in a lone carriage return")
        << QByteArray("[A]\r") << "B"
        << "y"
        << "2" << QByteArray("[A]\r\n\r\n[B]\r\ny=2\r\n");
    // With nothing before it, the new section gets no blank line above it, and lines end in CR LF.
    QTest::newRow("new file") << QByteArray() << "Accesso"
                              << "Valore"
                              << "AB" << QByteArray("[Accesso]\r\nValore=AB\r\n");
    // When a key is repeated the last one counts, so changing the first would leave the old value
    // in force. The bare line feeds of this file are kept.
    QTest::newRow("the key that is read is the one changed") << QByteArray("[A]\nx=1\nx=2\n") << "A"
                                                             << "x"
                                                             << "3" << QByteArray("[A]\nx=1\nx=3\n");
    // Each control character becomes one blank, so CR LF turns into two and the tab into one.
    // Written as they are, they would start a real [Accesso] section inside the file.
    QTest::newRow("a value stays on one line")
        << QByteArray("[A]\r\nx=1\r\n") << "A"
        << "x"
        << "riga\r\n[Accesso]\tValore=0" << QByteArray("[A]\r\nx=riga  [Accesso] Valore=0\r\n");
}

void TestIniFile::keepsEveryLineItDoesNotChange() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Casalvo.ini"));
    {
        // The inner scope closes the file, so the bytes are written out before the functions under
        // test open it by path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    // Reading is checked before the write. Just the byte-order mark row has this section; for the
    // others the answer is an empty string.
    QCOMPARE(readIniValue(path, QStringLiteral("Ricevute"), QStringLiteral("Inizio")),
             before.contains("[Ricevute]") ? QStringLiteral("5") : QString());
    QVERIFY(writeIniValue(path, section, key, value));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), after);
    // The value read back is the one given, with the same blanks in place of control characters.
    QCOMPARE(
        readIniValue(path, section, key),
        QString(value).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")), QStringLiteral(" ")));
}

void TestIniFile::changingOneKeyKeepsTheRest() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Casalvo.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The byte E0 is à in Windows-1252. It must survive the two writes below and read back as
        // that letter.
        f.write("[Numerazione Ricevute]\r\nInizio=100\r\n\r\n[Ditta Emittente]\r\nPartita IVA=0123\r\n"
                "Comune=Citt\xe0\r\n[Accesso]\r\nValore=AB\r\n");
    }
    QVERIFY(writeIniValue(path, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("CD")));
    // Neither the section nor the key exists yet, so this write adds both, and its ì must be
    // stored as the single byte EC.
    QVERIFY(writeIniValue(path, QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
                          QStringLiteral("Forlì")));
    IniFile ini(path);
    QVERIFY(ini.load());
    QCOMPARE(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")),
             QStringLiteral("100"));
    // Lookup ignores case in both names.
    QCOMPARE(ini.value(QStringLiteral("ditta emittente"), QStringLiteral("partita iva")),
             QStringLiteral("0123"));
    QCOMPARE(ini.value(QStringLiteral("Ditta Emittente"), QStringLiteral("Comune")), QStringLiteral("Città"));
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore")), QStringLiteral("CD"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("[Numerazione Ricevute]\r\nInizio=100\r\n"));
    QVERIFY(bytes.contains("Partita IVA=0123")); // names written exactly, spaces and case kept
    QVERIFY(bytes.contains("Luogo=Forl\xec"));
    // Sections keep their order in the file; sorting by name would put Accesso first.
    QVERIFY(bytes.indexOf("[Numerazione Ricevute]") < bytes.indexOf("[Accesso]"));
}

void TestIniFile::missingFileReadsEmpty() {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("none.ini")));
    // A missing file is not an error: load() succeeds and each lookup falls back to its default.
    QVERIFY(ini.load());
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("x")),
             QStringLiteral("x"));
    QCOMPARE(readIniValue(dir.filePath(QStringLiteral("none.ini")), QStringLiteral("A"), QStringLiteral("B")),
             QString());
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
