/*
 * Asks the icon layer for a 32 pixel picture by key and look, turns it into an image and checks
 * whether anything was drawn. Some data rows must give a picture and others must stay blank; what
 * the picture shows is not compared.
 */
#include "ui/icons.h"

#include <QImage>
#include <QTest>

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void everyLookDrawsItsKeys_data();
    void everyLookDrawsItsKeys();
};

// How many pixels of the picture are not transparent.
static int inked(const QImage &image) {
    // A null image has width and height 0, so the loops do not run and it counts as blank, like a
    // wholly transparent one.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

void TestIcons::everyLookDrawsItsKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("flat save") << "salva" << int(Icons::Look::Flat) << true;
    QTest::newRow("flat VAT check") << "partitaiva" << int(Icons::Look::Flat) << true;
    QTest::newRow("painted save") << "salva" << int(Icons::Look::Painted) << true;
    QTest::newRow("painted calculator") << "calcola" << int(Icons::Look::Painted) << true;
    // The large pictures come from the layer's own resource, registered by the layer.
    QTest::newRow("detailed manual") << "pdf" << int(Icons::Look::Detailed) << true;
    QTest::newRow("detailed mail") << "email" << int(Icons::Look::Detailed) << true;
    QTest::newRow("detailed web") << "web" << int(Icons::Look::Detailed) << true;
    QTest::newRow("unknown key") << "nessuna" << int(Icons::Look::Flat) << false;
    // The same key is drawn in the Painted look above, so a blank here shows that one look does
    // not borrow pictures from another.
    QTest::newRow("key of another look") << "calcola" << int(Icons::Look::Detailed) << false;
}

void TestIcons::everyLookDrawsItsKeys() {
    QFETCH(QString, key);
    QFETCH(int, look);
    QFETCH(bool, drawn);
    const QImage image = Icons::icon(key, 32, Icons::Look(look)).pixmap(32, 32).toImage();
    QCOMPARE(inked(image) > 0, drawn);
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
