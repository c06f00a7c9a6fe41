/*
 * Passes target strings to urlForTarget and compares parts of the resulting QUrl with what each
 * row expects. Nothing is opened, so the test runs without an application object.
 */
#include "ui/qtseams.h"

#include <QTest>
#include <QUrl>

// The open service never builds a command: every target becomes one URL.
class TestOpenService : public QObject {
    Q_OBJECT
private slots:
    void targetsBecomeUrls_data();
    void targetsBecomeUrls();
};

void TestOpenService::targetsBecomeUrls_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("pathOrAddress");
    // The quotes around the target must be gone from the path, while the blank inside it stays.
    QTest::newRow("quoted path with blanks") << "\"/opt/Casalvo 2/Guida.pdf\""
                                             << "file"
                                             << "/opt/Casalvo 2/Guida.pdf";
    QTest::newRow("shell syntax stays text") << "\"/tmp/a; rm -rf ~ $(x) `y`.pdf\""
                                             << "file"
                                             << "/tmp/a; rm -rf ~ $(x) `y`.pdf";
    QTest::newRow("web") << "https://www.example.com/"
                         << "https"
                         << "www.example.com";
    // The subject after the question mark belongs to the URL's query, so the path holds the
    // address alone.
    QTest::newRow("mailto") << "\"mailto:info@example.com?subject=Software Casalvo 2.0\""
                            << "mailto"
                            << "info@example.com";
}

void TestOpenService::targetsBecomeUrls() {
    QFETCH(QString, target);
    QFETCH(QString, scheme);
    QFETCH(QString, pathOrAddress);
    const QUrl url = urlForTarget(target);
    QCOMPARE(url.scheme(), scheme);
    // The third column is compared with a different part for each scheme: the local file, the mail
    // address in the path, or otherwise the host.
    if (scheme == u"file")
        QCOMPARE(url.toLocalFile(), pathOrAddress);
    else if (scheme == u"mailto")
        QCOMPARE(url.path(), pathOrAddress);
    else
        QCOMPARE(url.host(), pathOrAddress);
}

QTEST_APPLESS_MAIN(TestOpenService)
#include "tst_openservice.moc"
