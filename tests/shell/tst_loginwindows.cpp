#include "common/cipher.h"
#include "common/inifile.h"
#include "shell/cambiapasswordwindow.h"
#include "shell/passwordfile.h"
#include "shell/passwordwindow.h"
#include "shell/shellmessages.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The login window and the password-change window, driven as the user drives them.
class TestLoginWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rightPasswordOpensTheStartWindow_data();
    void rightPasswordOpensTheStartWindow();
    void wrongPasswordWarnsAndEmptiesTheField();
    void blankFieldKeepsOkDisabled();
    void unreadablePasswordFile_data();
    void unreadablePasswordFile();
    void exitEndsTheProgram();
    void changeWindowOpensInPlaceOfTheLogin();
    void successfulChange();
    void refusedChangesEmptyTheirFields_data();
    void refusedChangesEmptyTheirFields();
    void unwritableFileKeepsTheOldPassword();
    void changeFieldsReturnAndOk();
    void everyControlHasAnAccessibleName();
    void storedPasswordIsInNoWidget_data();
    void storedPasswordIsInNoWidget();

private:
    // Truncate replaces the whole file, so a test can overwrite what init() wrote. QVERIFY returns
    // only from this helper: a failure is recorded, but the calling test carries on.
    void writePasswordFile(const QByteArray &bytes) {
        QFile f(m_t->file(Password::kFileName));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Replaces the field's content instead of adding to it, so a field can be filled repeatedly
    // within one test.
    void type(QLineEdit *field, const QString &text) {
        field->clear();
        // The test keyboard types only Latin-1; other characters are entered as by an input method.
        for (const QChar c : text) {
            // The limit is ASCII: a letter such as "a" goes through a real key event, while each
            // letter of "ключ" is put in with insert().
            if (c.unicode() < 0x80)
                QTest::keyClick(field, c.toLatin1());
            else
                field->insert(QString(c));
        }
    }
    // Makes one attempt with the OK button and tells success only by the start window being
    // visible. It shows the login window itself, so it also works after that window was hidden.
    // The reason for a refusal has to be read from the recorded messages.
    bool login(const QString &typed) {
        m_login->show();
        type(m_login->passwordField(), typed);
        m_login->okButton()->click();
        return m_start->isVisible();
    }
    // Goes through the login window's own button and not through m_change->show(), so the switch
    // between the two windows is part of what is tested.
    void openChangeWindow() {
        m_login->show();
        m_login->findChild<QPushButton *>(QStringLiteral("btnCambiaPassword"))->click();
    }
    void fillChange(const QString &oldPassword, const QString &newPassword, const QString &confirmation) {
        type(m_change->oldField(), oldPassword);
        type(m_change->newField(), newPassword);
        type(m_change->confirmField(), confirmation);
    }

    // Owned here and replaced for each test. The three pointers below are plain ones that init()
    // sets anew, so they are meaningful only between init() and cleanup().
    std::unique_ptr<TestContext> m_t;
    TfrmPassword *m_login = nullptr;
    TfrmCambiaPassword *m_change = nullptr;
    QWidget *m_start = nullptr;
};

void TestLoginWindows::init() {
    m_t = std::make_unique<TestContext>();
    // The context must exist first, because the file's path comes from it.
    writePasswordFile(Password::fileBytes(Password::kFirstAccess));
    m_login = new TfrmPassword(m_t->context);
    // An empty widget is enough here, since the tests look only at whether the start window is
    // visible.
    m_start = new QWidget;
    m_change = new TfrmCambiaPassword(m_t->context);
    // The login window is built before the other two exist and receives only the context, so it
    // can reach them only through this registration. It has to be complete before any button is
    // clicked.
    m_t->windows.add(QStringLiteral("frmPassword"), m_login);
    m_t->windows.add(QStringLiteral("frmAvvio"), m_start);
    m_t->windows.add(QStringLiteral("frmCambiaPassword"), m_change);
}

void TestLoginWindows::cleanup() {
    m_t.reset();
}

void TestLoginWindows::rightPasswordOpensTheStartWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("lower case, OK") << QStringLiteral("girasolebianco") << false;
    QTest::newRow("upper case, Return") << QStringLiteral("GIRASOLEBIANCO") << true;
    // Outer blanks and letter case must not matter: "   GiraSoleBianco  " has to match the same
    // stored password as "girasolebianco".
    QTest::newRow("blanks around, OK") << QStringLiteral("   GiraSoleBianco  ") << false;
}

void TestLoginWindows::rightPasswordOpensTheStartWindow() {
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    m_login->show();
    // Checked before typing, so that the start window seen afterwards can only have been opened by
    // this attempt.
    QVERIFY(!m_start->isVisible());
    type(m_login->passwordField(), typed);
    if (byReturn)
        QTest::keyClick(m_login->passwordField(), Qt::Key_Return);
    else
        m_login->okButton()->click();
    QVERIFY(m_start->isVisible());
    QVERIFY(!m_login->isVisible());
    QVERIFY(m_t->messages.shown.isEmpty());
}

void TestLoginWindows::wrongPasswordWarnsAndEmptiesTheField() {
    for (const bool byReturn : {false, true}) {
        // Without this, the second pass would count the first pass's warning too and the size
        // would be 2.
        m_t->messages.clear();
        m_login->show();
        // This is the beginning of the right password, so it also shows that a partial match is
        // refused.
        type(m_login->passwordField(), QStringLiteral("girasole"));
        if (byReturn)
            QTest::keyClick(m_login->passwordField(), Qt::Key_Return);
        else
            m_login->okButton()->click();
        QCOMPARE(m_t->messages.shown.size(), 1);
        QCOMPARE(m_t->messages.lastKind(), QStringLiteral("warning"));
        QCOMPARE(m_t->messages.last(), QStringLiteral("Attenzione: password errata."));
        QVERIFY(m_login->passwordField()->text().isEmpty());
        // Emptying the field must also switch OK off again, as for any blank field.
        QVERIFY(!m_login->okButton()->isEnabled());
        QVERIFY(m_login->isVisible());
        QVERIFY(!m_start->isVisible());
    }
    // There is no limit on the attempts.
    QVERIFY(login(QStringLiteral("girasolebianco")));
}

void TestLoginWindows::blankFieldKeepsOkDisabled() {
    m_login->show();
    QVERIFY(!m_login->okButton()->isEnabled());
    type(m_login->passwordField(), QStringLiteral("   \t "));
    QVERIFY(!m_login->okButton()->isEnabled());
    // Return could get round the disabled button, so it is tried separately. Had it submitted the
    // blanks, a warning would have been recorded.
    QTest::keyClick(m_login->passwordField(), Qt::Key_Return);
    QVERIFY(m_t->messages.shown.isEmpty());
    QVERIFY(m_login->isVisible());
    // The "a" is added after the blanks already there, and Backspace takes only it away. OK must
    // follow the text in both directions, going on with the letter and off when just blanks
    // remain.
    QTest::keyClicks(m_login->passwordField(), QStringLiteral("a"));
    QVERIFY(m_login->okButton()->isEnabled());
    QTest::keyClick(m_login->passwordField(), Qt::Key_Backspace);
    QVERIFY(!m_login->okButton()->isEnabled());
}

void TestLoginWindows::unreadablePasswordFile_data() {
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fieldAfter");
    // A missing file counts as a wrong password: there is a warning and the field is emptied.
    // QString() compares equal to the field's empty text.
    QTest::newRow("missing file") << true << QByteArray() << ShellMsg::kWrongPassword << "warning"
                                  << QString();
    // X, Y and Z are not hexadecimal digits, so the stored value cannot be deciphered. That gives
    // a plain message instead of a warning, and the typed password stays in the field.
    QTest::newRow("not hexadecimal") << false << QByteArray("[Accesso]\r\nValore=XYZ123\r\n")
                                     << ShellMsg::kReadFailure << "plain"
                                     << "girasolebianco";
}

void TestLoginWindows::unreadablePasswordFile() {
    QFETCH(bool, missing);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, kind);
    QFETCH(QString, fieldAfter);
    if (missing)
        QVERIFY(QFile::remove(m_t->file(Password::kFileName)));
    else
        writePasswordFile(file);
    QVERIFY(!login(QStringLiteral("girasolebianco")));
    // Comparing the whole list also proves that no second message followed the first.
    QCOMPARE(m_t->messages.texts(), QStringList{message});
    QCOMPARE(m_t->messages.lastKind(), kind);
    // A reading failure leaves the window as it was.
    QCOMPARE(m_login->passwordField()->text(), fieldAfter);
    // The attempt must neither create a missing file nor remove an unreadable one.
    QCOMPARE(QFile::exists(m_t->file(Password::kFileName)), !missing);
}

void TestLoginWindows::exitEndsTheProgram() {
    int ended = 0;
    // The window only announces that the program should end, so the test can count the signal and
    // keep running.
    connect(m_login, &TfrmPassword::programEndRequested, this, [&ended] { ++ended; });
    m_login->show();
    m_login->findChild<QPushButton *>(QStringLiteral("cmdEsci"))->click();
    QCOMPARE(ended, 1);
    QVERIFY(!m_start->isVisible());
}

void TestLoginWindows::changeWindowOpensInPlaceOfTheLogin() {
    openChangeWindow();
    QVERIFY(m_change->isVisible());
    QVERIFY(!m_login->isVisible());
    QVERIFY(m_change->oldField()->text().isEmpty());
    QCOMPARE(m_change->windowTitle(), QStringLiteral(" Modifica Password"));
    // No close box on either window.
    QVERIFY(!(m_change->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(m_login->windowFlags() & Qt::WindowCloseButtonHint));

    // The three fields get text so that finding them empty after reopening shows they were really
    // cleared.
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    // Both windows have a button named cmdEsci. In this one it leads back to the login, whereas in
    // the login window it asks for the program to end.
    m_change->findChild<QPushButton *>(QStringLiteral("cmdEsci"))->click();
    QVERIFY(!m_change->isVisible());
    QVERIFY(m_login->isVisible());
    // Shown again, it starts empty.
    openChangeWindow();
    QVERIFY(m_change->oldField()->text().isEmpty());
    QVERIFY(m_change->newField()->text().isEmpty());
    QVERIFY(m_change->confirmField()->text().isEmpty());
}

void TestLoginWindows::successfulChange() {
    // Text left in the login field gives the later check something to detect: after a successful
    // change the field must be empty.
    type(m_login->passwordField(), QStringLiteral("qualcosa"));
    openChangeWindow();
    // The old password is accepted with a leading blank and in capitals. The new one has a
    // trailing blank that its confirmation lacks, and they still agree because outer blanks are
    // ignored.
    fillChange(QStringLiteral(" GIRASOLEBIANCO"), QStringLiteral("Mandorlo Fiorito "),
               QStringLiteral("Mandorlo Fiorito"));
    m_change->okButton()->click();
    QCOMPARE(m_t->messages.texts(),
             QStringList{QStringLiteral("Modifica della password completata con successo.")});
    QCOMPARE(m_t->messages.lastKind(), QStringLiteral("plain"));
    QVERIFY(!m_change->isVisible());
    QVERIFY(m_login->isVisible());
    QVERIFY(m_login->passwordField()->text().isEmpty());

    m_t->messages.clear();
    // The old password must stop working before the new one is tried. The new one is typed in
    // lower case, although it was set as "Mandorlo Fiorito".
    QVERIFY(!login(QStringLiteral("girasolebianco")));
    QCOMPARE(m_t->messages.last(), ShellMsg::kWrongPassword);
    QVERIFY(login(QStringLiteral("mandorlo fiorito")));
}

void TestLoginWindows::refusedChangesEmptyTheirFields_data() {
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // These two flags say which fields lose their text. The new password and its confirmation are
    // emptied together, so newEmptied covers both.
    QTest::addColumn<bool>("oldEmptied");
    QTest::addColumn<bool>("newEmptied");
    QTest::newRow("wrong old password") << "girasole"
                                        << "nuova"
                                        << "nuova" << ShellMsg::kOldWrong << true << false;
    // The confirmation is compared with regard to case, so "nuova" and "Nuova" do not agree, even
    // though a login would treat them alike.
    QTest::newRow("not confirmed") << "girasolebianco"
                                   << "nuova"
                                   << "Nuova" << ShellMsg::kNotConfirmed << false << true;
    // Cyrillic letters cannot be stored in the file. New password and confirmation are equal here,
    // so the refusal cannot come from a mismatch.
    QTest::newRow("foreign character") << "girasolebianco" << QStringLiteral("ключ") << QStringLiteral("ключ")
                                       << ShellMsg::kForeignCharacter << false << true;
}

void TestLoginWindows::refusedChangesEmptyTheirFields() {
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(bool, oldEmptied);
    QFETCH(bool, newEmptied);
    QFile f(m_t->file(Password::kFileName));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed so that the same object can be opened again at the end, when it reads the file afresh
    // from its start.
    f.close();

    openChangeWindow();
    fillChange(oldPassword, newPassword, confirmation);
    m_change->okButton()->click();
    QCOMPARE(m_t->messages.texts(), QStringList{message});
    QCOMPARE(m_t->messages.lastKind(), QStringLiteral("plain"));
    QVERIFY(message.startsWith(QStringLiteral("Attenzione: ")));
    QVERIFY(m_change->isVisible());
    // Comparing with the flag checks both directions: the fields to blame are emptied and the
    // others keep their text.
    QCOMPARE(m_change->oldField()->text().isEmpty(), oldEmptied);
    QCOMPARE(m_change->newField()->text().isEmpty(), newEmptied);
    QCOMPARE(m_change->confirmField()->text().isEmpty(), newEmptied);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestLoginWindows::unwritableFileKeepsTheOldPassword() {
    // The file stays readable, so the old password can still be checked and the change fails only
    // when it comes to writing.
    QVERIFY(QFile::setPermissions(m_t->file(Password::kFileName), QFile::ReadOwner | QFile::ReadGroup));
    openChangeWindow();
    fillChange(QStringLiteral("girasolebianco"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    m_change->okButton()->click();
    QCOMPARE(m_t->messages.texts(), QStringList{ShellMsg::kChangeFailure});
    QVERIFY(m_change->isVisible());
    // After a failed change the window stays open, so the test closes it and lets login() show the
    // login window again.
    m_change->close();
    m_t->messages.clear();
    QVERIFY(login(QStringLiteral("girasolebianco")));
}

void TestLoginWindows::changeFieldsReturnAndOk() {
    openChangeWindow();
    // QApplication::focusWidget() gives a widget only while one of the program's windows is
    // active, so the focus checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_change));
    QVERIFY(!m_change->okButton()->isEnabled());
    m_change->oldField()->setFocus();
    QTest::keyClicks(m_change->oldField(), QStringLiteral("girasolebianco"));
    QTest::keyClick(m_change->oldField(), Qt::Key_Return);
    // QTRY_COMPARE keeps events running while it waits, because the focus change may not be
    // finished when keyClick() returns.
    QTRY_COMPARE(QApplication::focusWidget(), m_change->newField());
    QTest::keyClicks(m_change->newField(), QStringLiteral("nuova"));
    QTest::keyClick(m_change->newField(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), m_change->confirmField());
    // Two of the three fields are filled, which is not enough. The blanks typed next do not count
    // as a confirmation either.
    QVERIFY(!m_change->okButton()->isEnabled());
    QTest::keyClicks(m_change->confirmField(), QStringLiteral("  "));
    QVERIFY(!m_change->okButton()->isEnabled());
    // The field now holds "  nuova", and OK is enabled because something other than blanks is
    // there.
    QTest::keyClicks(m_change->confirmField(), QStringLiteral("nuova"));
    QVERIFY(m_change->okButton()->isEnabled());
    // Return goes back to the first field and never presses OK.
    QTest::keyClick(m_change->confirmField(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), m_change->oldField());
    QVERIFY(m_t->messages.shown.isEmpty());
    QVERIFY(m_change->isVisible());
    // The highlight frame follows the focus.
    QTRY_VERIFY(m_change->findChild<QFrame *>(QStringLiteral("effPasswordOld"))->isVisible());
    QVERIFY(!m_change->findChild<QFrame *>(QStringLiteral("effPasswordNew"))->isVisible());
}

void TestLoginWindows::everyControlHasAnAccessibleName() {
    QVERIFY(controlsWithoutAccessibleName(m_login).isEmpty());
    QVERIFY(controlsWithoutAccessibleName(m_change).isEmpty());
    for (const char *name : {"lblRigo01", "lblRigo02", "lblRigo03", "lblRigo04", "lblRigo05"})
        QVERIFY2(m_login->findChild<QLabel *>(QString::fromLatin1(name)), name);
    // The label spells out the same password that init() stores from kFirstAccess, so changing one
    // without the other would mislead a new user.
    QCOMPARE(m_login->findChild<QLabel *>(QStringLiteral("lblRigo04"))->text(),
             QStringLiteral("usare la password \"girasolebianco\" (senza le virgolette)."));
    QVERIFY(m_login->findChild<QFrame *>(QStringLiteral("effPassword")));
    QVERIFY(m_login->windowTitle().startsWith(QStringLiteral(" Casalvo 2.0 - ")));
}

void TestLoginWindows::storedPasswordIsInNoWidget_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // A refused attempt is tried too, since the stored password has to be deciphered for the
    // comparison whether or not it matches.
    QTest::newRow("refused") << QStringLiteral("mandorlo") << false;
    QTest::newRow("accepted") << QStringLiteral("mandorlo fiorito") << true;
}

// What any accessibility client could read, or any widget still holds, after a login
// attempt: the deciphered stored password appears nowhere (it is not what was typed, which
// is lower case here and stays in the masked field on success).
void TestLoginWindows::storedPasswordIsInNoWidget() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // The password is set in mixed case but stored in capitals, which is the form searched for
    // below.
    writePasswordFile(Password::fileBytes(QStringLiteral("Mandorlo Fiorito")));
    QCOMPARE(login(typed), accepted);

    const QString secret = QStringLiteral("MANDORLO FIORITO");
    // The search respects case, so "mandorlo fiorito" in the login field is no match. It looks for
    // a part of the text, so the password would also be found inside a longer sentence.
    const auto holds = [&secret](const QString &text) { return text.contains(secret); };
    // This list takes in hidden windows and child widgets, so the change window is searched
    // although this test never opens it.
    for (QWidget *w : QApplication::allWidgets()) {
        const QString name = w->objectName();
        QVERIFY2(!holds(w->windowTitle()) && !holds(w->toolTip()) && !holds(w->whatsThis()) &&
                     !holds(w->accessibleName()) && !holds(w->accessibleDescription()),
                 qPrintable(name));
        if (auto *label = qobject_cast<QLabel *>(w))
            QVERIFY2(!holds(label->text()), qPrintable(name));
        if (auto *field = qobject_cast<QLineEdit *>(w))
            QVERIFY2(!holds(field->text()), qPrintable(name));
        // Properties attached at run time are not covered by the checks above, so each one is read
        // as text and searched too.
        for (const QByteArray &property : w->dynamicPropertyNames())
            QVERIFY2(!holds(w->property(property.constData()).toString()), qPrintable(name));
        // The query can return null for a widget without an accessible interface, and such a
        // widget is passed over.
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w)) {
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                  QAccessible::Accelerator})
                QVERIFY2(!holds(a->text(kind)), qPrintable(name));
        }
    }
}

// Because the widgets module is in use, this macro creates a QApplication, without which no window
// could be built.
QTEST_MAIN(TestLoginWindows)
#include "tst_loginwindows.moc"
