/*
 * Drives the logo dialog as a user would and checks the picture it shows, the Logo.bmp it stores
 * and the messages the context records. Each test that opens a dialog first builds its own
 * TestContext and hands over t.context. File choices are queued in t.files before browse() asks
 * for one, and the stored file is examined after apply() or reject().
 */
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/picker/logodialog.h"
#include "ui/picker/logoimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The logo dialog and the logo picture it keeps.
class TestLogoDialog : public QObject {
    Q_OBJECT
private slots:
    void defaultLogoIsABlueEuro();
    void withoutLogoShowsAndStoresTheDefault();
    void eraseStoresATwoByTwoWhitePicture();
    void browseLoadsAPictureOrFallsBack();
    void cancelLeavesTheFileAlone();
    void aFailedSaveIsReportedAndKeepsTheOldFile();
};

namespace {

// A missing or unreadable file gives a null image, so the caller's size or picture check fails.
// The conversion is needed because QImage equality also compares pixel formats.
QImage stored(const TestContext &t) {
    QImage image;
    image.load(t.file(QStringLiteral("Logo.bmp")), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// Returns an empty array both for an empty file and for one that cannot be opened, so a caller
// comparing two results must know the file was there.
QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestLogoDialog::defaultLogoIsABlueEuro() {
    const QImage logo = LogoImage::defaultLogo();
    QCOMPARE(logo.size(), QSize(297, 184));
    QCOMPARE(logo.pixelColor(2, 2), QColor(Qt::white));
    int blue = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if (logo.pixelColor(x, y) == QColor(0x1F, 0x4E, 0xB4))
                ++blue;
    // The picture has 297 × 184 = 54648 pixels, so 3000 is a little over 5% of it. Only exact
    // colour matches count, not blended ones.
    QVERIFY(blue > 3000); // a solid sign, not a speck
}

void TestLogoDialog::withoutLogoShowsAndStoresTheDefault() {
    TestContext t;
    LogoDialog dialog(t.context);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Impostazione logo Ditta"));
    dialog.show();
    QCOMPARE(dialog.picture(), LogoImage::defaultLogo());
    dialog.apply();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(stored(t), LogoImage::defaultLogo().convertToFormat(QImage::Format_RGB32));
    // BM is the signature that opens a bitmap file, so the raw bytes prove the format without an
    // image reader.
    QVERIFY(bytesOf(t.file(QStringLiteral("Logo.bmp"))).startsWith("BM"));
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(controlsWithoutAccessibleName(&dialog).isEmpty());
}

void TestLogoDialog::eraseStoresATwoByTwoWhitePicture() {
    TestContext t;
    LogoDialog dialog(t.context);
    dialog.show();
    dialog.erase();
    dialog.apply();
    const QImage image = stored(t);
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    // Shown again, the dialog displays the stored picture.
    LogoDialog again(t.context);
    again.show();
    QCOMPARE(again.picture().size(), QSize(2, 2));
    again.restoreDefault();
    QCOMPARE(again.picture(), LogoImage::defaultLogo());
}

void TestLogoDialog::browseLoadsAPictureOrFallsBack() {
    TestContext t;
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString jpeg = t.file(QStringLiteral("ditta.jpg"));
    QVERIFY(red.save(jpeg, "JPG"));
    const QString broken = t.file(QStringLiteral("rotto.bmp"));
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    LogoDialog dialog(t.context);
    dialog.show();
    dialog.erase();
    // One queued answer serves one browse(); the next call finds none left, which stands for a
    // cancelled choice.
    t.files.answers = {jpeg};
    dialog.browse();
    QCOMPARE(dialog.picture().size(), QSize(40, 20));
    dialog.browse(); // cancelled: the picture stays
    QCOMPARE(dialog.picture().size(), QSize(40, 20));
    t.files.answers = {broken};
    dialog.browse();
    QCOMPARE(dialog.picture(), LogoImage::defaultLogo());
    // The cancelled choice counts too: JPEG, cancel, broken file.
    QCOMPARE(t.files.asked, 3);
    // The chosen JPEG is stored as a bitmap.
    t.files.answers = {jpeg};
    dialog.browse();
    dialog.apply();
    QCOMPARE(stored(t).size(), QSize(40, 20));
}

void TestLogoDialog::cancelLeavesTheFileAlone() {
    TestContext t;
    // The file starts as the blank picture, so the default chosen below would change its bytes if
    // it were written.
    QVERIFY(LogoImage::save(t.file(QStringLiteral("Logo.bmp")), LogoImage::blankLogo()));
    const QByteArray before = bytesOf(t.file(QStringLiteral("Logo.bmp")));
    LogoDialog dialog(t.context);
    dialog.show();
    dialog.restoreDefault();
    dialog.reject();
    QCOMPARE(bytesOf(t.file(QStringLiteral("Logo.bmp"))), before);
}

void TestLogoDialog::aFailedSaveIsReportedAndKeepsTheOldFile() {
    TestContext t;
    // A folder named Logo.bmp cannot be replaced by a file: the write fails.
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Logo.bmp")));
    QFile keep(t.file(QStringLiteral("Logo.bmp/keep.txt")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("old");
    keep.close();
    LogoDialog dialog(t.context);
    dialog.show();
    QCOMPARE(dialog.picture(), LogoImage::defaultLogo()); // unreadable: the default shows
    dialog.apply();
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(t.messages.last().startsWith(
        QStringLiteral("Attenzione: il sistema non permette di salvare il logo.")));
    QVERIFY(dialog.isVisible()); // the user may try again or cancel
    QVERIFY(QFileInfo(t.file(QStringLiteral("Logo.bmp"))).isDir());
    QCOMPARE(bytesOf(t.file(QStringLiteral("Logo.bmp/keep.txt"))), QByteArray("old"));
    // Only plain files directly in the folder are listed, so the Logo.bmp folder does not count;
    // an empty list shows that the failed save left no partial file beside it.
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestLogoDialog)
#include "tst_logodialog.moc"
