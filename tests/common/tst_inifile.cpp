#include "common/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void changingOneKeyKeepsTheRest();
    void missingFileReadsEmpty();
    void pastedLineBreaksStayOnOneLine();
};

void TestIniFile::changingOneKeyKeepsTheRest() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Casalvo.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Numerazione Ricevute]\r\nInizio=100\r\n\r\n[Ditta Emittente]\r\nPartita IVA=0123\r\n"
                "Comune=Citt\xe0\r\n[Accesso]\r\nValore=AB\r\n");
    }
    QVERIFY(writeIniValue(path, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("CD")));
    QVERIFY(writeIniValue(path, QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
                          QStringLiteral("Forlì")));
    IniFile ini(path);
    QVERIFY(ini.load());
    QCOMPARE(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")),
             QStringLiteral("100"));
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
    QVERIFY(bytes.indexOf("[Numerazione Ricevute]") < bytes.indexOf("[Accesso]"));
}

void TestIniFile::missingFileReadsEmpty() {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("none.ini")));
    QVERIFY(ini.load());
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("x")),
             QStringLiteral("x"));
    QCOMPARE(readIniValue(dir.filePath(QStringLiteral("none.ini")), QStringLiteral("A"), QStringLiteral("B")),
             QString());
}

void TestIniFile::pastedLineBreaksStayOnOneLine() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Casalvo.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Numerazione Ricevute]\r\nInizio=100\r\n");
    }
    QVERIFY(writeIniValue(path, QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"),
                          QStringLiteral("Bologna\r\n[Numerazione Ricevute]\nInizio=500\t")));
    IniFile ini(path);
    QVERIFY(ini.load());
    QCOMPARE(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")),
             QStringLiteral("100"));
    QCOMPARE(ini.value(QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo")),
             QStringLiteral("Bologna  [Numerazione Ricevute] Inizio=500"));
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
