/*
 * Tests the functions behind the login on a real file, without any window. Each test starts in an
 * empty temporary folder, writes the bytes it needs, calls checkLogin() or change(), and then
 * compares the result code and often the file's exact content. The cases cover how a typed
 * password is matched, how damaged or absent values are told from wrong passwords, and what a
 * change may touch in the file. A test that does not call write() therefore works with no password
 * file at all.
 */
#include "common/cipher.h"
#include "common/inifile.h"
#include "shell/passwordfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The password file: what the installation supplies, the login check and the change.
class TestPasswordFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void installedFileHoldsTheFirstAccessPassword();
    void loginCheck_data();
    void loginCheck();
    void unreadableValues_data();
    void unreadableValues();
    void changeKeepsEveryOtherKey();
    void refusedChangesLeaveTheFileAsItWas_data();
    void refusedChangesLeaveTheFileAsItWas();
    void missingFileIsNeverCreated();
    void longAndAccentedPasswords();
    void byteOrderMarkIsSkippedAndKept();

private:
    QString path() const { return m_dir->filePath(Password::kFileName); }
    // Comparing the count returned by write() catches a partly written file, which would otherwise
    // look like a fault in the code under test.
    void write(const QByteArray &bytes) {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Gives an empty array when the file cannot be opened, so a file that has vanished fails the
    // comparison with its earlier bytes.
    QByteArray read() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPasswordFile::init() {
    // Assigning a new folder destroys the previous QTemporaryDir, which removes its folder with
    // everything in it. No test sees another's file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPasswordFile::installedFileHoldsTheFirstAccessPassword() {
    const QByteArray bytes = Password::fileBytes(Password::kFirstAccess);
    const QString hex = *Cipher::encrypt(QStringLiteral("GIRASOLEBIANCO"));
    // Each character becomes two hexadecimal digits: 14 letters give 28.
    QCOMPARE(hex.size(), 28);
    // The installed file is fixed to the byte: one section, one key, no blanks around "=" and \r\n
    // line ends.
    QCOMPARE(bytes, QByteArray("[Accesso]\r\nValore=") + hex.toLatin1() + "\r\n");
    write(bytes);
    QCOMPARE(Password::readStored(path()), std::optional<QString>(QStringLiteral("GIRASOLEBIANCO")));
}

void TestPasswordFile::loginCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as supplied") << QStringLiteral("girasolebianco") << true;
    QTest::newRow("upper case") << QStringLiteral("GIRASOLEBIANCO") << true;
    QTest::newRow("mixed case, blanks around") << QStringLiteral("  GiraSoleBianco \t") << true;
    // Only blanks at the ends are ignored. One in the middle is part of the password.
    QTest::newRow("blank inside") << QStringLiteral("girasole bianco") << false;
    QTest::newRow("shorter") << QStringLiteral("girasole") << false;
    // The last letter is replaced by the digit zero, so the length is right and just the final
    // character differs.
    QTest::newRow("one letter wrong") << QStringLiteral("girasolebianc0") << false;
}

void TestPasswordFile::loginCheck() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    write(Password::fileBytes(Password::kFirstAccess));
    QCOMPARE(Password::checkLogin(path(), typed),
             accepted ? Password::LoginResult::Accepted : Password::LoginResult::Refused);
}

void TestPasswordFile::unreadableValues_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    const int refused = int(Password::LoginResult::Refused);
    const int failure = int(Password::LoginResult::ReadFailure);
    // A missing section, a missing key and an empty value all count as an empty stored password,
    // so the login is refused and not reported as a reading failure.
    QTest::newRow("no section") << QByteArray("[Altro]\r\nValore=2C73\r\n") << refused;
    QTest::newRow("no key") << QByteArray("[Accesso]\r\nAltro=2C73\r\n") << refused;
    QTest::newRow("empty value") << QByteArray("[Accesso]\r\nValore=\r\n") << refused;
    // Three good digits followed by a Z: one bad character makes the whole value unreadable.
    QTest::newRow("not hexadecimal") << QByteArray("[Accesso]\r\nValore=2C7Z\r\n") << failure;
    // A password written into the file as plain text is not accepted, even when exactly that text
    // is typed, because the value must be hexadecimal.
    QTest::newRow("not text at all") << QByteArray("[Accesso]\r\nValore=girasolebianco\r\n") << failure;
}

void TestPasswordFile::unreadableValues() {
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    write(file);
    // Nothing typed can match an empty stored password.
    QCOMPARE(int(Password::checkLogin(path(), QStringLiteral("girasolebianco"))), result);
    // A single blank is nothing once the ends are trimmed, so without a special rule it would
    // equal the empty stored password and be let in.
    QCOMPARE(int(Password::checkLogin(path(), QStringLiteral(" "))), result);
    const Password::ChangeResult change = Password::change(path(), QStringLiteral("girasolebianco"),
                                                           QStringLiteral("nuova"), QStringLiteral("nuova"));
    // change() checks the old password first and meets the same two cases: what is Refused at
    // login becomes OldWrong here, and a ReadFailure stays one.
    QCOMPARE(change, result == int(Password::LoginResult::Refused) ? Password::ChangeResult::OldWrong
                                                                   : Password::ChangeResult::ReadFailure);
    QCOMPARE(read(), file);
}

void TestPasswordFile::changeKeepsEveryOtherKey() {
    const QString hex = *Cipher::encrypt(QStringLiteral("GIRASOLEBIANCO"));
    // \xE0 and \xEC are "à" and "ì" as single bytes, not UTF-8. Valore sits between two other
    // keys, and its section between two others, so damage on either side of the replaced line
    // would show.
    write("[Installazione]\r\nCartella=C:\\Programmi\\Casalvo\r\nVersione=2.0\r\n\r\n[Accesso]\r\nData=01/01/"
          "2026\r\n"
          "Valore=" +
          hex.toLatin1() + "\r\nUtente=Ufficio Citt\xE0\r\n\r\n[Altro]\r\nChiave con spazi=s\xEC\r\n");
    // Old password, new password and confirmation are all trimmed before use. "  Nuova Chiave1 "
    // and "Nuova Chiave1" therefore agree, and the inner blank is kept.
    QCOMPARE(Password::change(path(), QStringLiteral(" GIRASOLEbianco "), QStringLiteral("  Nuova Chiave1 "),
                              QStringLiteral("Nuova Chiave1")),
             Password::ChangeResult::Changed);

    QCOMPARE(Password::checkLogin(path(), QStringLiteral("nuova chiave1")), Password::LoginResult::Accepted);
    QCOMPARE(Password::checkLogin(path(), QStringLiteral("girasolebianco")), Password::LoginResult::Refused);
    IniFile ini(path());
    QVERIFY(ini.load());
    // The value is stored in capitals, and encrypting the same text again must give the same
    // digits for this comparison to hold.
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore")),
             *Cipher::encrypt(u"NUOVA CHIAVE1"));
    QCOMPARE(ini.value(QStringLiteral("Installazione"), QStringLiteral("Cartella")),
             QStringLiteral("C:\\Programmi\\Casalvo"));
    QCOMPARE(ini.value(QStringLiteral("Installazione"), QStringLiteral("Versione")), QStringLiteral("2.0"));
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Data")), QStringLiteral("01/01/2026"));
    // The single byte \xE0 written above must come back as the letter "à", so the change has not
    // re-encoded the other lines.
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Utente")), QStringLiteral("Ufficio Città"));
    QCOMPARE(ini.value(QStringLiteral("Altro"), QStringLiteral("Chiave con spazi")), QStringLiteral("sì"));
    // The sections keep their order.
    const QByteArray bytes = read();
    // indexOf() gives -1 for a missing section, which would pass as smaller, but the values read
    // above have already shown that all three are there.
    QVERIFY(bytes.indexOf("[Installazione]") < bytes.indexOf("[Accesso]"));
    QVERIFY(bytes.indexOf("[Accesso]") < bytes.indexOf("[Altro]"));
}

void TestPasswordFile::refusedChangesLeaveTheFileAsItWas_data() {
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("result");
    QTest::newRow("wrong old password") << "girasole"
                                        << "nuova"
                                        << "nuova" << false << int(Password::ChangeResult::OldWrong);
    // A login ignores the case of these letters, but the confirmation must repeat them exactly.
    QTest::newRow("confirmation differs in case")
        << "girasolebianco"
        << "Nuova"
        << "nuova" << false << int(Password::ChangeResult::NotConfirmed);
    QTest::newRow("confirmation differs") << "girasolebianco"
                                          << "nuova1"
                                          << "nuova2" << false << int(Password::ChangeResult::NotConfirmed);
    // The arrow has no place in the file's character set. Both entries are the same, so
    // NotConfirmed cannot be the reason for the refusal.
    QTest::newRow("character the file cannot hold")
        << "girasolebianco" << QStringLiteral("casa→mare") << QStringLiteral("casa→mare") << false
        << int(Password::ChangeResult::ForeignCharacter);
    // All three passwords are in order here, so the change gets as far as writing and fails there.
    QTest::newRow("read-only file") << "girasolebianco"
                                    << "nuova"
                                    << "nuova" << true << int(Password::ChangeResult::WriteFailure);
}

void TestPasswordFile::refusedChangesLeaveTheFileAsItWas() {
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(bool, readOnly);
    QFETCH(int, result);
    const QByteArray before = Password::fileBytes(Password::kFirstAccess);
    write(before);
    if (readOnly)
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QCOMPARE(int(Password::change(path(), oldPassword, newPassword, confirmation)), result);
    QCOMPARE(read(), before);
    // Equal bytes are not the whole promise: the old password must also still open the program
    // after a refusal.
    QCOMPARE(Password::checkLogin(path(), Password::kFirstAccess), Password::LoginResult::Accepted);
    // Listing hidden files as well shows that no temporary or backup copy is left beside the
    // password file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{Password::kFileName});
}

void TestPasswordFile::missingFileIsNeverCreated() {
    // init() leaves the folder empty and nothing is written here. A missing file gives the same
    // answers as an empty stored password: Refused at login and OldWrong for a change.
    QCOMPARE(Password::checkLogin(path(), QStringLiteral("girasolebianco")), Password::LoginResult::Refused);
    QCOMPARE(Password::change(path(), QStringLiteral("qualsiasi"), QStringLiteral("nuova"),
                              QStringLiteral("nuova")),
             Password::ChangeResult::OldWrong);
    QVERIFY(!QFile::exists(path()));
}

void TestPasswordFile::longAndAccentedPasswords() {
    write(Password::fileBytes(Password::kFirstAccess));
    // There is no length limit to cut the password short: 300 characters must give 600 digits, and
    // the full text must be accepted again.
    const QString longPassword = QString(300, u'x');
    QCOMPARE(Password::change(path(), Password::kFirstAccess, longPassword, longPassword),
             Password::ChangeResult::Changed);
    IniFile ini(path());
    QVERIFY(ini.load());
    QCOMPARE(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore")).size(), 600);
    QCOMPARE(Password::checkLogin(path(), longPassword), Password::LoginResult::Accepted);

    // Only a-z fold: accented letters must be typed in the case they were set in.
    QCOMPARE(Password::change(path(), longPassword, QStringLiteral("città€"), QStringLiteral("città€")),
             Password::ChangeResult::Changed);
    // The plain letters match in either case and "à" is typed as it was set. In the next line "À"
    // is a different character, so the login is refused.
    QCOMPARE(Password::checkLogin(path(), QStringLiteral("CITTà€")), Password::LoginResult::Accepted);
    QCOMPARE(Password::checkLogin(path(), QStringLiteral("cittÀ€")), Password::LoginResult::Refused);
}

// An editor may put a UTF-8 byte-order mark before "[Accesso]": the right password is
// still accepted, and a change keeps the mark and every other line.
void TestPasswordFile::byteOrderMarkIsSkippedAndKept() {
    const QByteArray bom("\xEF\xBB\xBF");
    // The comment line at the end lies outside any key, so it shows whether a change rewrites only
    // the value or the whole file.
    write(bom + Password::fileBytes(Password::kFirstAccess) + "; copia\r\n");
    QCOMPARE(Password::checkLogin(path(), QStringLiteral("girasolebianco")), Password::LoginResult::Accepted);
    QCOMPARE(Password::change(path(), QStringLiteral("girasolebianco"), QStringLiteral("nuova"),
                              QStringLiteral("nuova")),
             Password::ChangeResult::Changed);
    // The expected bytes differ from the first ones only in the value, so a lost mark, a second
    // mark or a dropped comment would fail.
    QCOMPARE(read(), bom + Password::fileBytes(QStringLiteral("nuova")) + "; copia\r\n");
    QCOMPARE(Password::checkLogin(path(), QStringLiteral("NUOVA")), Password::LoginResult::Accepted);
}

// Creates a QCoreApplication only, so these tests run without a display; adding a widget here
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestPasswordFile)
#include "tst_passwordfile.moc"
