/*
 * Checks how SigningPlace moves the place of signing between the txtLuogo field and its own
 * section of the settings file. load() fills the field, storable() decides whether the text can be
 * kept and warns if not, and store() writes it. Each test works on a Window with its own folder,
 * then compares the field, the recorded messages and the file itself.
 */
#include "common/inifile.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "support/filesizelimit.h"
#include "support/recorders.h"
#include "ui/card/form.h"
#include "ui/kit/signingplace.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QVBoxLayout>

// The place of signing that the contract and letter windows keep in the settings file: what
// is read, what is refused, what is written, and a write that fails said to the user.
class TestSigningPlace : public QObject {
    Q_OBJECT
private slots:
    void readAndWrittenInItsOwnSection();
    void refusedWhenTheFileCannotHoldIt();
    void failedWriteIsSaid_data();
    void failedWriteIsSaid();
};

namespace {

const QString kSection = QStringLiteral("Corrispondenza Locatore");
// The same key stands in two sections with different values, so reading or writing the wrong
// section would show. The last section checks that unrelated settings survive a write.
const QByteArray kSettings = "[Contratti Locazione]\r\nLuogo=Bologna\r\n[Corrispondenza Locatore]\r\n"
                             "Luogo=Milano\r\n[Altro]\r\nChiave=1\r\n";

// A window with the place field, as the document windows have it.
struct Window {
    // The order of the members counts: form and place take the address of window, and place also
    // takes the context, so both have to be built after them.
    TestContext t;
    QWidget window;
    Form form{&window, {{QStringLiteral("txtLuogo"), QStringLiteral("Luogo:"), 50}}};
    SigningPlace place{t.context, &window, kSection};
    Window() {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(form.makeControl(QStringLiteral("txtLuogo"), &window));
        window.show();
    }
    QString ini() const { return t.file(QStringLiteral("Casalvo.ini")); }
    // The raw bytes, for comparing the whole file. A file that cannot be opened gives an empty
    // array.
    QByteArray settings() const {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

void TestSigningPlace::readAndWrittenInItsOwnSection() {
    Window w;
    w.place.load(w.form); // no settings file yet
    QCOMPARE(w.form.text(QStringLiteral("txtLuogo")), QString());
    QVERIFY(saveFile(w.ini(), kSettings));
    w.place.load(w.form);
    QCOMPARE(w.form.text(QStringLiteral("txtLuogo")), QStringLiteral("Milano"));
    w.form.setText(QStringLiteral("txtLuogo"), QStringLiteral("  Roma "));
    QVERIFY(w.place.storable(w.form));
    w.place.store(w.form);
    QCOMPARE(readIniValue(w.ini(), kSection, QStringLiteral("Luogo")), QStringLiteral("Roma"));
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo")),
             QStringLiteral("Bologna"));
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Altro"), QStringLiteral("Chiave")), QStringLiteral("1"));
    // The fallback "x" in the check below tells a key stored empty from a key that is missing.
    w.form.setText(QStringLiteral("txtLuogo"), QString()); // an empty place is stored empty
    w.place.store(w.form);
    QCOMPARE(readIniValue(w.ini(), kSection, QStringLiteral("Luogo"), QStringLiteral("x")), QString());
    QCOMPARE(w.t.messages.texts(), QStringList{});
}

void TestSigningPlace::refusedWhenTheFileCannotHoldIt() {
    Window w;
    QVERIFY(saveFile(w.ini(), kSettings));
    // Ł and ź lie outside Latin-1. The refusal has to come before a write, so the file is compared
    // byte for byte afterwards.
    w.form.setText(QStringLiteral("txtLuogo"), QStringLiteral("Łódź"));
    QVERIFY(!w.place.storable(w.form));
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kUnrepresentableSetting});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    // Asking the window for its focus widget works even when the window is not the active one.
    QCOMPARE(w.window.focusWidget(), w.form.control(QStringLiteral("txtLuogo")));
    QCOMPARE(w.settings(), kSettings);
}

void TestSigningPlace::failedWriteIsSaid_data() {
    QTest::addColumn<bool>("folderInItsPlace"); // else a disk that fills up during the write
    QTest::newRow("a folder where the settings file goes") << true;
    QTest::newRow("a full disk") << false;
}

void TestSigningPlace::failedWriteIsSaid() {
    QFETCH(bool, folderInItsPlace);
    Window w;
    // A folder of the same name makes it impossible to open the settings file for writing.
    if (folderInItsPlace)
        QVERIFY(QDir(w.t.dir.path()).mkdir(QStringLiteral("Casalvo.ini")));
    else
        QVERIFY(saveFile(w.ini(), kSettings));
    w.form.setText(QStringLiteral("txtLuogo"), QStringLiteral("Ferrara"));
    {
        // The limit lasts only for this block, so the checks that follow run without it. 16 bytes
        // are fewer than the first line of kSettings, so the write is bound to fail partway.
        FileSizeLimit full(folderInItsPlace ? RLIM_INFINITY : 16);
        w.place.store(w.form);
    }
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kSettingsFailure});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    // A write that fails partway must leave the old settings whole. In the other case there is a
    // folder at this path and no content to compare.
    if (!folderInItsPlace)
        QCOMPARE(w.settings(), kSettings);
}

QTEST_MAIN(TestSigningPlace)
#include "tst_signingplace.moc"
