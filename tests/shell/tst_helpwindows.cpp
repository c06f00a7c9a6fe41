/*
 * Clicks through the guide, about and credits dialogs and checks what they show, how the link is
 * coloured and which target strings are passed on for opening. Each test builds its own
 * TestContext, constructs the dialogs from it and reads the outcome back from the list in
 * t.opener. The context is declared before the dialogs, so it is destroyed after them. Inner
 * controls are found by object name, so renaming one in a dialog breaks the test here.
 */
#include "shell/artwork.h"
#include "shell/secondarywindows.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/kit/clickablepicture.h"
#include "ui/qtseams.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

// The help, about and credits windows and the addresses their links hand to the desktop.
class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void helpShowsTheCallersTitleAndText();
    void manualLinkOpensGuidaFromTheProgramFolder();
    void linkColoursFollowTheMouse();
    void aboutLinkStartsAnEmail();
    void creditsLinkOpensTheWebPage();
    void closeButtonsAndNames();
};

void TestHelpWindows::helpShowsTheCallersTitleAndText() {
    TestContext t;
    TfrmGuida help(t.context);
    QCOMPARE(help.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
    QCOMPARE(help.title(), QStringLiteral("Argomento della guida."));
    const QString text = QStringLiteral("Primo paragrafo.\r\n\r\nSecondo paragrafo.");
    help.setHelp(QStringLiteral("Anagrafica Locatori."), text);
    QCOMPARE(help.title(), QStringLiteral("Anagrafica Locatori."));
    // text() must return the caller's string with its \r\n pairs, whereas the editor's
    // toPlainText() separates paragraphs with a single \n. The two are therefore compared with
    // different strings.
    QCOMPARE(help.text(), text);
    auto *body = help.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    QVERIFY(body->isReadOnly());
    QCOMPARE(body->toPlainText(), QStringLiteral("Primo paragrafo.\n\nSecondo paragrafo."));
    QVERIFY(!(help.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestHelpWindows::manualLinkOpensGuidaFromTheProgramFolder() {
    TestContext t;
    // The blanks in this path are the reason the target needs quotes: unquoted, a command line
    // would split it after "Programmi".
    const QString folder = t.dir.filePath(QStringLiteral("Programmi con spazi/Casalvo 2.0"));
    QVERIFY(QDir().mkpath(folder));
    // Everything except the program folder is borrowed from t, so the clicks below are still
    // recorded in t.opener.
    AppContext context{t.messages, t.files,   t.printing, t.opener, t.clock, ProgramFolder(folder),
                       t.windows,  t.dialogs, t.shared,   t.sound};
    TfrmGuida help(context);
    const QString expected = u'"' + folder + QStringLiteral("/Guida.pdf\"");

    help.link()->click();
    help.findChild<ClickablePicture *>(QStringLiteral("imgPDF"))->click();
    // The link and the picture beside it must each hand over the same target, hence two equal
    // entries.
    QCOMPARE(t.opener.opened, (QStringList{expected, expected}));
    // The quotes are the callers' shell quoting: the desktop gets the plain path.
    QCOMPARE(urlForTarget(expected), QUrl::fromLocalFile(folder + QStringLiteral("/Guida.pdf")));
}

void TestHelpWindows::linkColoursFollowTheMouse() {
    TestContext t;
    TfrmGuida help(t.context);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    LinkButton *link = help.link();
    QCOMPARE(link->colour(), LinkButton::kRestColour);
    // Press and release are sent separately because the pressed colour exists only between them.
    // The release over the link completes the click, which is why one target has been recorded
    // afterwards.
    QTest::mousePress(link, Qt::LeftButton);
    // The colours are written as numbers here to pin the constants. With kPressedColour alone, a
    // changed constant would go unnoticed.
    QCOMPARE(link->colour(), QColor(0xFF, 0xA5, 0x00));
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(link->colour(), QColor(0x00, 0x00, 0x8B));
    QCOMPARE(t.opener.opened.size(), 1);

    // The picture beside the link colours the link too.
    auto *pdf = help.findChild<ClickablePicture *>(QStringLiteral("imgPDF"));
    QTest::mousePress(pdf, Qt::LeftButton);
    QCOMPARE(link->colour(), LinkButton::kPressedColour);
    QTest::mouseRelease(pdf, Qt::LeftButton);
    QCOMPARE(link->colour(), LinkButton::kRestColour);
    // The count rises from 1 to 2, so the picture opens the target itself as well as colouring the
    // link.
    QCOMPARE(t.opener.opened.size(), 2);
}

void TestHelpWindows::aboutLinkStartsAnEmail() {
    TestContext t;
    TfrmInfo about(t.context);
    QCOMPARE(about.windowTitle(), QStringLiteral(" Informazioni su Casalvo 2.0"));
    QCOMPARE(about.link()->text(), QStringLiteral("info@example.com"));
    about.link()->click();
    about.findChild<ClickablePicture *>(QStringLiteral("imgEmail"))->click();
    // The target holds raw blanks inside its quotes; urlForTarget() has to drop the quotes and
    // still give a URL whose parts can be read separately.
    const QString expected = QStringLiteral(
        "\"mailto:info@example.com?subject=Software Casalvo 2.0&body=Salve, desidererei avere le seguenti "
        "informazioni sul software in oggetto:\"");
    QCOMPARE(t.opener.opened, (QStringList{expected, expected}));

    const QUrl url = urlForTarget(expected);
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("info@example.com"));
    const QUrlQuery query(url);
    // FullyDecoded undoes any percent-encoding, so the comparison holds however the blanks were
    // encoded in the URL.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Software Casalvo 2.0"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void TestHelpWindows::creditsLinkOpensTheWebPage() {
    TestContext t;
    TfrmSplash credits(t.context);
    QVERIFY(credits.windowTitle().startsWith(QStringLiteral(" Casalvo 2.0 - ")));
    QVERIFY(credits.windowTitle().contains(Art::kMaker));
    credits.link()->click();
    credits.findChild<ClickablePicture *>(QStringLiteral("imgWeb"))->click();
    // Unlike the guide and e-mail targets, the web address is handed over without quotes.
    QCOMPARE(t.opener.opened, (QStringList{QStringLiteral("https://www.example.com/"),
                                           QStringLiteral("https://www.example.com/")}));
}

void TestHelpWindows::closeButtonsAndNames() {
    TestContext t;
    TfrmGuida help(t.context);
    TfrmInfo about(t.context);
    TfrmSplash credits(t.context);
    // The list type is spelled out because the three addresses have different pointer types, from
    // which a braced list cannot deduce a common one.
    for (QDialog *dialog : std::initializer_list<QDialog *>{&help, &about, &credits}) {
        QVERIFY2(controlsWithoutAccessibleName(dialog).isEmpty(), qPrintable(dialog->windowTitle()));
        // A picture that repeats its link is for the mouse: Tab and a reader meet the link once.
        const QStringList alike = controlsNotToldApart(dialog);
        QVERIFY2(alike.isEmpty(), qPrintable(alike.join(u'\n')));
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("imgLogo")));
        // The dialog must be visible before the click, or the check that it is hidden afterwards
        // would prove nothing.
        dialog->show();
        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("btnChiudi"));
        QCOMPARE(close->text(), QStringLiteral("Chiudi"));
        close->click();
        QVERIFY(!dialog->isVisible());
        // A new QDialog has the result Rejected (0), so Accepted shows that the button went
        // through the accepting path and did not merely hide the window.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    QVERIFY(t.opener.opened.isEmpty());
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
