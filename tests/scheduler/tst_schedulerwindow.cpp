/*
 * Drives the scheduler window through its own click handlers and form, against a temporary folder
 * and a fixture that records messages, sounds, printing and opened windows instead of performing
 * them. The alarm tests lay down an archive and a sound file first, because the check runs when
 * the window is shown. The other tests open a year before touching the card, since that selects
 * the archive which saving and loading use. Today is 12/12/2026 for the alarm and the printout
 * alike.
 */
#include "fixture.h"

#include "common/messages.h"
#include "support/pdftext.h"
#include "ui/fieldbehaviour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The scheduler window: the alarm with its sound, opening a year, saving, duplicating,
// the drop-downs, the import key and the card printout.
class TestSchedulerWindow : public QObject {
    Q_OBJECT
private slots:
    void alarm_data();
    void alarm();
    void soundOncePerShowingAndStoppedOnClosing();
    void unreadableArchiveLeavesTheIndicatorSilently_data();
    void unreadableArchiveLeavesTheIndicatorSilently();
    void yearMustBeFourDigits();
    void saveAppendsOnceThenUpdates();
    void impossibleDateIsAPlainMessage();
    void duplicate();
    void dropDownsKeepOnlyTheirItems();
    void loadKeepsABoxOnAForeignFlag();
    void importAndPrint();
    void builtSoundIsMpegAudio();

private:
    // findChild returns null for an unknown name and the callers use the result at once, so the
    // name must be one the window really gives to a label.
    static QLabel *label(TfrmScadenzario *w, const char *name) {
        return w->findChild<QLabel *>(QString::fromLatin1(name));
    }
};

// A due date is imminent once today has reached the date less its notice. For 14/12 with 5 days
// that is 09/12, already past; for 20/12 with 5 days it is 15/12, still to come. A notice of 0
// gives the alarm on the day itself.
void TestSchedulerWindow::alarm_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<bool>("soundFile");
    QTest::addColumn<bool>("imminent");
    QTest::addColumn<int>("played");
    // Today is 12/12/2026.
    QTest::newRow("within notice") << "14/12/2026"
                                   << "5"
                                   << "No" << true << true << 1;
    QTest::newRow("paid still counts") << "12/12/2026"
                                       << "0"
                                       << "Sì" << true << true << 1;
    QTest::newRow("not yet") << "20/12/2026"
                             << "5"
                             << "No" << true << false << 0;
    QTest::newRow("sound file missing") << "14/12/2026"
                                        << "5"
                                        << "No" << false << true << 0;
    // Thirty days before 03/01/2027 is 04/12/2026, so the notice alone would raise the alarm. It
    // does not, because the record lies in the 2027 archive and the check looks at this year's.
    QTest::newRow("next January is another archive") << "03/01/2027"
                                                     << "30"
                                                     << "No" << true << false << 0;
}

void TestSchedulerWindow::alarm() {
    QFETCH(QString, date);
    QFETCH(QString, notice);
    QFETCH(QString, paid);
    QFETCH(bool, soundFile);
    QFETCH(bool, imminent);
    QFETCH(int, played);
    SchedulerFixture f;
    Document d = SchedulerFixture::due(date, notice);
    d.set(QStringLiteral("chkEffettuata"), paid);
    // The last four characters of the date choose the archive, so "03/01/2027" goes to 2027.
    f.store(d, date.right(4));
    // A due date long past is present in every row, and must not raise the alarm by itself. It
    // also gives the 2027 row an archive for 2026.
    f.store(SchedulerFixture::due(QStringLiteral("01/03/2026")));
    // The file is closed at the end of this block, before the window is shown and looks for it.
    if (soundFile) {
        QFile sound(f.t.file(QStringLiteral("Avviso.mp3")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write("ID3");
    }
    f.window->show();
    // isHidden reports whether the label itself was hidden, whatever the state of its parents, so
    // it suits a picture on a page that may not be visible.
    QCOMPARE(!label(f.window, "imgPresenti")->isHidden(), imminent);
    QCOMPARE(!label(f.window, "imgAssenti")->isHidden(), !imminent);
    QCOMPARE(f.window->findChild<QPushButton *>(QStringLiteral("btnOK"))->isEnabled(), imminent);
    QCOMPARE(f.t.sound.played.size(), played);
    // first() must not be called on an empty list, hence the guard for the rows that play nothing.
    if (played)
        QCOMPARE(f.t.sound.played.first(), f.t.file(QStringLiteral("Avviso.mp3")));
    QVERIFY(f.t.messages.shown.isEmpty());
}

void TestSchedulerWindow::soundOncePerShowingAndStoppedOnClosing() {
    SchedulerFixture f;
    // Due today with no notice, so both showings below find an alarm.
    f.store(SchedulerFixture::due(QStringLiteral("12/12/2026"), QStringLiteral("0")));
    QFile sound(f.t.file(QStringLiteral("Avviso.mp3")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    f.window->show();
    f.window->close();
    // Closing stops the sound and brings the start window back. The second showing then plays
    // again, which makes two plays in all.
    QCOMPARE(f.t.sound.stops, 1);
    QVERIFY(f.t.windows.window(QStringLiteral("frmAvvio"))->isVisible());
    f.window->show();
    QCOMPARE(f.t.sound.played.size(), 2);
    QCOMPARE(f.window->windowTitle(), DueDate::kCaption);
}

// What the check meets in this year's archive, laid down after any earlier showing.
enum class Damage { ImpossibleDate, NotADate, NoticeNotANumber, FolderInItsPlace, ShorterThanARecord };

void TestSchedulerWindow::unreadableArchiveLeavesTheIndicatorSilently_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("shownBefore"); // a showing that found an imminent due date came first
    QTest::addColumn<bool>("noRecord");    // what is left holds no record: the banner says so
    const QList<std::pair<const char *, Damage>> damages{
        {"31/02/2026", Damage::ImpossibleDate},
        {"abc", Damage::NotADate},
        {"notice x", Damage::NoticeNotANumber},
        {"folder", Damage::FolderInItsPlace},
        {"shorter than a record", Damage::ShorterThanARecord}};
    for (const auto &[name, damage] : damages) {
        // Only the short archive counts as readable and empty. The other four cases leave the
        // check without an answer, so the indicator may not change.
        const bool noRecord = damage == Damage::ShorterThanARecord;
        QTest::addRow("%s, first showing", name) << damage << false << noRecord;
        QTest::addRow("%s, after an alarm", name) << damage << true << noRecord;
    }
}

// A record no save writes, or an archive that cannot be read: no message, no sound, and the
// pictures and the button as they were (as designed on the first showing). An archive too
// short to hold a record holds none, and says so.
void TestSchedulerWindow::unreadableArchiveLeavesTheIndicatorSilently() {
    QFETCH(Damage, damage);
    QFETCH(bool, shownBefore);
    QFETCH(bool, noRecord);
    SchedulerFixture f;
    QFile sound(f.t.file(QStringLiteral("Avviso.mp3")));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    const QString archive = f.t.file(QStringLiteral("2026.sca"));
    // This earlier showing finds an alarm and leaves the matching picture on, which gives the
    // second showing a state to preserve.
    if (shownBefore) {
        f.store(SchedulerFixture::due(QStringLiteral("13/12/2026")));
        f.window->show();
        f.window->close();
    }
    switch (damage) {
    case Damage::ImpossibleDate:
        f.store(SchedulerFixture::due(QStringLiteral("31/02/2026")));
        break;
    case Damage::NotADate:
        f.store(SchedulerFixture::due(QStringLiteral("abc")));
        break;
    case Damage::NoticeNotANumber:
        f.store(SchedulerFixture::due(QStringLiteral("14/12/2026"), QStringLiteral("x")));
        break;
    case Damage::FolderInItsPlace:
        // The file of an earlier showing has to go first, because a folder cannot be made under a
        // name already taken. On a first showing there is nothing to remove, so the result is not
        // checked.
        QFile::remove(archive);
        QVERIFY(QDir(f.t.dir.path()).mkdir(QStringLiteral("2026.sca")));
        break;
    case Damage::ShorterThanARecord: {
        QFile::remove(archive);
        QFile shortFile(archive);
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // One byte less than a record, so the archive holds no complete one. The braces of this
        // case close the file before the window reads it.
        QCOMPARE(shortFile.write(QByteArray(DueDate::archive().recordSize() - 1, '\x05')),
                 qint64(DueDate::archive().recordSize() - 1));
        break;
    }
    }
    // A valid imminent record behind the damaged one shows that the check gives up at the damage
    // instead of skipping it: a first showing still raises no alarm. The grid of imminent dates,
    // by contrast, skips such a record.
    if (damage != Damage::FolderInItsPlace && damage != Damage::ShorterThanARecord)
        f.store(SchedulerFixture::due(QStringLiteral("13/12/2026"))); // imminent, after the bad one
    // Counted just before the showing, since an earlier alarm has already played once in half of
    // the rows.
    const qsizetype played = f.t.sound.played.size();
    f.window->show();
    // The alarm picture survives only if an earlier showing set it and the archive was unreadable.
    // An archive without records switches it off.
    const bool alarm = shownBefore && !noRecord;
    QCOMPARE(!label(f.window, "imgPresenti")->isHidden(), alarm);
    QCOMPARE(!label(f.window, "imgAssenti")->isHidden(), !alarm);
    // On a first showing the button stays enabled although the alarm picture is hidden, because
    // that is its designed state. Only an archive known to hold no record disables it.
    QCOMPARE(f.window->findChild<QPushButton *>(QStringLiteral("btnOK"))->isEnabled(), !noRecord);
    QCOMPARE(f.t.sound.played.size(), played);
    QCOMPARE(f.t.messages.texts(), QStringList{});
}

void TestSchedulerWindow::yearMustBeFourDigits() {
    SchedulerFixture f;
    f.openYear(QStringLiteral("26"));
    QCOMPARE(f.t.messages.last(), Msg::kYearFourDigits);
    // A refused year leaves the window on its first page, so the second attempt starts from there.
    QVERIFY(!f.window->showingRecordPage());
    f.openYear(QStringLiteral("2025"));
    QVERIFY(f.window->showingRecordPage());
    QCOMPARE(f.window->archivePath(), f.t.file(QStringLiteral("2025.sca")));
    QCOMPARE(f.window->windowTitle(), QStringLiteral(" Casalvo 2.0 - Scadenzario pagamenti anno 2025"));
    QCOMPARE(f.window->form().text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
    QCOMPARE(f.window->form().text(QStringLiteral("txtOreApp")), QStringLiteral("00"));
    // Opening a year without an archive shows an empty card but creates no file.
    QVERIFY(!QFile::exists(f.t.file(QStringLiteral("2025.sca"))));
    QCOMPARE(controlsWithoutAccessibleName(f.window), QList<QWidget *>{});
}

void TestSchedulerWindow::saveAppendsOnceThenUpdates() {
    SchedulerFixture f;
    f.openYear();
    f.fill(SchedulerFixture::due(QStringLiteral("10/03/2026")));
    // Typed without decimals on purpose: the save turns "7" into "7,00", both on the form and in
    // the archive.
    f.window->form().setText(QStringLiteral("txtCosto"), QStringLiteral("7"));
    f.window->cmdSalvaClick();
    QCOMPARE(f.t.messages.last(), DueDate::kAppended);
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.window->form().text(QStringLiteral("txtCosto")), QStringLiteral("7,00"));
    // The first save gave the card position 1, and a card with a position is updated, so the count
    // stays at 1.
    f.window->cmdSalvaClick();
    QCOMPARE(f.t.messages.last(), Msg::kUpdated);
    QCOMPARE(f.count(), 1);

    const std::optional<Document> stored =
        DocumentArchive::load(DueDate::archive(), f.t.file(QStringLiteral("2026.sca")), 1);
    // Stops the test before the optional is dereferenced, should the record not load.
    QVERIFY(stored);
    // The date and time boxes of the card are stored joined, as one date and one time field.
    QCOMPARE(stored->value(QStringLiteral("lblData")), QStringLiteral("10/03/2026"));
    QCOMPARE(stored->value(QStringLiteral("lblOra")), QStringLiteral("09:15"));
    QCOMPARE(stored->value(QStringLiteral("txtCosto")), QStringLiteral("7,00"));
    QCOMPARE(stored->value(QStringLiteral("chkEffettuata")), QStringLiteral("No"));
}

void TestSchedulerWindow::impossibleDateIsAPlainMessage() {
    SchedulerFixture f;
    f.openYear();
    // April has 30 days, so each box holds a valid item and only the combination is wrong.
    f.fill(SchedulerFixture::due(QStringLiteral("31/04/2026")));
    f.window->cmdSalvaClick();
    QCOMPARE(f.t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(f.t.messages.last(),
             QStringLiteral("Attenzione: la data 31/04/2026 non esiste.\n\r\n\rPer poter "
                            "salvare la scheda è necessario indicare una data valida."));
    // The focus may sit on the box itself or on a widget inside it, such as the line edit of an
    // editable combo box.
    QVERIFY(f.window->control(QStringLiteral("txtGiorno"))->hasFocus() ||
            f.window->control(QStringLiteral("txtGiorno"))->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(f.count(), 0);
}

void TestSchedulerWindow::duplicate() {
    SchedulerFixture f;
    f.openYear();
    f.fill(SchedulerFixture::due(QStringLiteral("10/03/2026")));
    f.window->form().setChecked(QStringLiteral("chkEffettuata"), true);
    // The card has no position yet, and only a saved record can be duplicated, so this is refused
    // with a warning.
    f.window->cmdDuplicaClick();
    QCOMPARE(f.t.messages.lastKind(), QStringLiteral("warning"));
    QCOMPARE(f.t.messages.last(), DueDate::kDuplicateRefused);
    f.window->cmdSalvaClick();
    f.window->cmdDuplicaClick();
    QCOMPARE(f.t.messages.last(), DueDate::kDuplicated);
    // Duplicating detaches the card from record 1: position and day are emptied and the hour
    // returns to 00, while the paid tick is kept. The empty position is what makes the next save
    // append.
    QCOMPARE(f.position(), QString());
    QCOMPARE(f.window->form().text(QStringLiteral("txtGiorno")), QString());
    QCOMPARE(f.window->form().text(QStringLiteral("txtOreApp")), QStringLiteral("00"));
    QVERIFY(f.window->form().isChecked(QStringLiteral("chkEffettuata")));
    // Day and month are all that has to be entered again for the copy to be accepted as record 2.
    f.window->form().setText(QStringLiteral("txtGiorno"), QStringLiteral("10"));
    f.window->form().setText(QStringLiteral("txtMese"), QStringLiteral("Aprile"));
    f.window->cmdSalvaClick();
    QCOMPARE(f.t.messages.last(), DueDate::kAppended);
    QCOMPARE(f.count(), 2);
    QCOMPARE(f.position(), QStringLiteral("2"));
}

void TestSchedulerWindow::dropDownsKeepOnlyTheirItems() {
    SchedulerFixture f;
    f.openYear();
    // Focus changes reach the boxes only in an active window, and the checks on leaving a box
    // depend on them.
    QApplication::setActiveWindow(f.window);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    auto *day = qobject_cast<QComboBox *>(f.window->control(QStringLiteral("txtGiorno")));
    auto *notice = qobject_cast<QLineEdit *>(f.window->control(QStringLiteral("txtAvviso")));
    day->setFocus();
    QTest::keyClicks(day->lineEdit(), QStringLiteral("12"));
    // Typed keys are ignored, although the combo box has a line edit.
    QCOMPARE(day->currentText(), QString());
    // setEditText gets past the key filter, so the check made on leaving the box is tested by
    // itself: "1" is not an item and is cleared, "12" is one and stays.
    day->setEditText(QStringLiteral("1"));
    notice->setFocus();
    QCOMPARE(day->currentText(), QString());
    day->setFocus();
    day->setEditText(QStringLiteral("12"));
    notice->setFocus();
    QCOMPARE(day->currentText(), QStringLiteral("12"));
    // Letters are dropped as they are typed, so "1a5" leaves "15".
    QTest::keyClicks(notice, QStringLiteral("1a5"));
    QCOMPARE(notice->text(), QStringLiteral("15"));
    auto *code = qobject_cast<QLineEdit *>(f.window->control(QStringLiteral("txtCodFisc")));
    code->setFocus();
    // The tax code drops the space and turns letters into capitals during typing.
    QTest::keyClicks(code, QStringLiteral(" rss"));
    QCOMPARE(code->text(), QStringLiteral("RSS"));
}

void TestSchedulerWindow::loadKeepsABoxOnAForeignFlag() {
    SchedulerFixture f;
    Document d = SchedulerFixture::due(QStringLiteral("10/03/2026"));
    // "Si" without the accent is not a value the box knows, whereas "Sì" is.
    d.set(QStringLiteral("chkEffettuata"), QStringLiteral("Si"));
    d.set(QStringLiteral("chkDaConfermare"), QStringLiteral("Sì"));
    f.store(d);
    f.openYear();
    // Ticked before loading, so a load that treated the unknown value as "No" would clear the box
    // and fail the check.
    f.window->form().setChecked(QStringLiteral("chkEffettuata"), true);
    f.window->findChild<QToolButton *>(QStringLiteral("cmdUltimo"))->click();
    QCOMPARE(f.position(), QStringLiteral("1"));
    QVERIFY(f.window->form().isChecked(QStringLiteral("chkEffettuata")));
    QVERIFY(f.window->form().isChecked(QStringLiteral("chkDaConfermare")));
    QCOMPARE(f.window->form().text(QStringLiteral("txtDettagli")), QStringLiteral("Affitto"));
}

void TestSchedulerWindow::importAndPrint() {
    SchedulerFixture f;
    f.openYear();
    f.fill(SchedulerFixture::due(QStringLiteral("10/03/2026")));
    // Tags in a note must be printed as typed, not taken as formatting; the page text is searched
    // for them below.
    f.window->form().setText(QStringLiteral("txtNote"), QStringLiteral("<b>non grassetto</b>"));
    f.window->cmdImportaClick();
    // No real windows are connected here, so the request is only recorded, with the window asked
    // for and the caller's key.
    QCOMPARE(f.t.shared.opened.last().window, QStringLiteral("propertySearch"));
    QCOMPARE(f.t.shared.opened.last().key, QStringLiteral("scadenzario"));

    f.t.printing.outputPdf = f.t.file(QStringLiteral("scheda.pdf"));
    f.window->cmdStampaClick();
    QCOMPARE(f.t.printing.printAsked, 1);
    // Reading the page needs an external tool. The checks above have already run by then, so a
    // skip loses only those on the printed text.
    if (!havePdfToText())
        QSKIP("pdftotext is missing");
    const QString page = pdfPages(f.t.printing.outputPdf).join(QString());
    QVERIFY(page.contains(QStringLiteral("SCHEDA SCADENZA PAGAMENTO")));
    // The printout writes the month in words, unlike the stored 10/03/2026.
    QVERIFY(page.contains(QStringLiteral("10 Marzo 2026")));
    QVERIFY(page.contains(QStringLiteral("<b>non grassetto</b>")));
    QVERIFY(page.contains(QStringLiteral("Stampa eseguita in data 12/12/2026")));
}

void TestSchedulerWindow::builtSoundIsMpegAudio() {
    // The macro is a string literal joined to the file name at compile time, so the test needs the
    // program folder to be built already.
    QFile file(QStringLiteral(CASALVO_PROGRAM_FOLDER "/Avviso.mp3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(4);
    // An MPEG-1 layer III frame begins with its sync word (11 set bits) and layer bits 01.
    QCOMPARE(uchar(head[0]), uchar(0xFF));
    // The mask keeps the top three bits, which with the eight of the first byte make the 11 of the
    // sync word. A file opening with a tag instead of a frame fails here.
    QCOMPARE(uchar(head[1]) & 0xE0, 0xE0);
    // For a second byte of 0xFB, shifting right by one and keeping two bits gives 01.
    QCOMPARE((uchar(head[1]) >> 1) & 0x03, 0x01);
    // A lower limit on size, so that a bare frame header does not pass as a sound.
    QVERIFY(file.size() > 4000);
}

QTEST_MAIN(TestSchedulerWindow)
#include "tst_schedulerwindow.moc"
