#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "ui/modalguard.h"
#include "ui/qtseams.h"
#include "ui/windowregistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

// Every modal child runs on its caller's stack, owned by the window it opens over, while an
// assistive tool can still press that window's buttons. Here each kind of child runs through
// the program's real runner and seams, and meanwhile its window's exit is pressed through
// the accessibility interface, or the window closed, or its destruction asked; then the
// child is ended. The window must neither take the child down with it nor lose anything.
class TestModalChildren : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowOutlastsItsModalChild_data();
    void windowOutlastsItsModalChild();
    void dialogUnderItsOwnMessageBox();
    void programDoesNotEndUnderAModalChild_data();
    void programDoesNotEndUnderAModalChild();
    void tilePressedUnderAModalChildOpensNothing();
    void guardHoldsOnlyWhileItsChildRuns();

private:
    // The program's real seams, runner and shared windows over a scratch program folder.
    struct Program {
        QTemporaryDir dir;
        QtMessageService messages;
        QtFileDialogService files;
        QtPrintDialogService printing;
        RecordingOpener opener;
        FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0))};
        WindowRegistry windows;
        ExecDialogRunner dialogs;
        ProgramSharedWindows shared;
        RecordingSound sound;
        AppContext context{messages, files,   printing, opener, clock, ProgramFolder(dir.path()),
                           windows,  dialogs, shared,   sound};
    };

    QWidget *open(const QString &name) {
        m_p->windows.showInstead(m_start, name);
        return m_p->windows.existing(name);
    }

    const WindowCatalog m_catalog = programCatalog();
    std::unique_ptr<Program> m_p;
    std::unique_ptr<Startup::WindowBuilder> m_builder;
    QWidget *m_start = nullptr;
    int m_programEnds = 0;
};

namespace {

// Destroys what the event loop would destroy once the code that asked has returned.
void letTheEventLoopRun() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An assistive tool's press: the accessibility interface's press action, which the toolkit
// carries out a moment later, on a turn of whatever event loop runs then.
bool pressThroughAccessibility(QWidget *control) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
    if (!a || !a->actionInterface() ||
        !a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

void endModalChildren() {
    for (int i = 0; i < 10; ++i) {
        QWidget *child = QApplication::activeModalWidget();
        if (!child)
            break;
        if (auto *dialog = qobject_cast<QDialog *>(child))
            dialog->done(QDialog::Rejected);
        else
            child->close();
    }
}

// What happened while a modal child ran.
struct ChildRun {
    QStringList children; // classes of the modal children running when the first showed, outermost first
    bool timedOut = false;
};

// A child shows, and settles, in well under a second; the limit is for a machine so busy that
// it takes many seconds.
constexpr int kChildLimit = 30000;

// What an act left to the event loop is done after a few turns of it (the poll below turns
// every 10 ms), counted as turns, not as time: a busy machine may let much time pass between
// two turns.
class Settling {
public:
    void start() { m_turns = 0; }
    bool started() const { return m_turns >= 0; }
    // Called once a turn: whether enough turns have passed since the start.
    bool done() { return started() && ++m_turns > 6; }

private:
    int m_turns = -1;
};

// Runs `open`, which returns once the modal child it opens has ended. Once a child shows,
// `meanwhile` runs on a turn of the child's own event loop; once `settled` holds (it is asked
// once a turn), or past the limit, every modal child is ended, innermost first.
ChildRun whileChildRuns(const std::function<void()> &open, const std::function<void()> &meanwhile,
                        const std::function<bool()> &settled) {
    ChildRun run;
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *child = QApplication::activeModalWidget();
        if (!child) {
            // A child that never shows is not waited for: whatever runs is ended.
            if (clock.elapsed() > kChildLimit)
                endModalChildren();
            return;
        }
        if (shownAt < 0) {
            for (QWidget *w = child; w; w = w->parentWidget()) {
                if (qobject_cast<QDialog *>(w))
                    run.children.prepend(QString::fromLatin1(w->metaObject()->className()));
            }
            shownAt = clock.elapsed();
            // On a turn of its own, so that a child opened meanwhile does not stop the poll.
            QTimer::singleShot(0, child, meanwhile);
            return;
        }
        const bool late = clock.elapsed() - shownAt > kChildLimit;
        if (!late && !settled())
            return;
        run.timedOut = late;
        endModalChildren();
    });
    poll.start();
    open();
    poll.stop();
    return run;
}

QAbstractButton *buttonIn(QWidget *window, const QString &name) {
    return window ? window->findChild<QAbstractButton *>(name) : nullptr;
}

using Opener = std::function<void(AppContext &, QWidget *)>;

// Presses a button of the window, through the code its click runs.
Opener clicking(const char *name) {
    return [name = QString::fromLatin1(name)](AppContext &, QWidget *window) {
        if (QAbstractButton *b = buttonIn(window, name))
            b->click();
    };
}

struct ChildKind {
    const char *row;
    const char *window;
    Opener open;
    const char *childClass;
};

const QList<ChildKind> &childKinds() {
    static const QString f24 = QStringLiteral("frmModello_F24_Elide");
    static const QList<ChildKind> kinds{
        // The shared windows and the seams, over the F24 form.
        {"help", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             c.shared.help(c, w, QStringLiteral("Titolo."), QStringLiteral("Testo."));
         },
         "TfrmGuida"},
        {"help from its button", "frmModello_F24_Elide", clicking("cmdGuida"), "TfrmGuida"},
        {"information box", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.messages.information(w, QStringLiteral("Informazione.")); },
         "QMessageBox"},
        {"warning box", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.messages.warning(w, QStringLiteral("Attenzione.")); },
         "QMessageBox"},
        {"error box", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.messages.error(w, QStringLiteral("Errore.")); }, "QMessageBox"},
        {"plain box", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.messages.plain(w, QStringLiteral("Messaggio.")); }, "QMessageBox"},
        {"question", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.messages.question(w, QStringLiteral("Procedere?")); },
         "QMessageBox"},
        {"number prompt", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             int n = 0;
             c.messages.askInteger(w, QStringLiteral("Copie"), QStringLiteral("Numero di copie:"), 1, 1, 9,
                                   &n);
         },
         "QInputDialog"},
        {"text prompt", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             QString t;
             c.messages.askText(w, QStringLiteral("Nome"), QStringLiteral("Nome:"), QStringLiteral("a"), &t);
         },
         "QInputDialog"},
        {"file dialog", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             c.files.openFileName(w, QStringLiteral("Allega"), c.folder.path(), QStringLiteral("Tutti (*)"));
         },
         "QFileDialog"},
        {"print dialog", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             QPrinter printer;
             c.printing.choosePrinter(w, &printer);
         },
         "QPrintDialog"},
        {"print preview", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             QPrinter printer;
             c.printing.preview(
                 w, &printer, [](QPrinter *p) { QPainter(p).drawText(100, 100, QStringLiteral("x")); },
                 [](int) { return QStringList{QStringLiteral("x")}; });
         },
         "PreviewWindow"},
        {"tax-code check", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.shared.checkTaxCode(c, w, QStringLiteral("RSSMRA80A01H501U")); },
         "TfrmCodFisc"},
        {"VAT-number check", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.shared.checkVatNumber(c, w, QStringLiteral("01234567890")); },
         "TfrmPartitaIva"},
        {"expense picker", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.shared.pickExpenseItem(c, w, QStringLiteral("ric_art_01")); },
         "ExpensePicker"},
        {"logo", "frmModello_F24_Elide", [](AppContext &c, QWidget *w) { c.shared.editLogo(c, w); },
         "LogoDialog"},
        {"property search", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.shared.searchProperty(c, w, QStringLiteral("f24")); },
         "TfrmTrovaImmobili"},
        {"tenant search", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) { c.shared.searchTenant(c, w, QStringLiteral("f24")); },
         "TfrmTrovaConduttori"},
        {"list printout", "frmModello_F24_Elide",
         [](AppContext &c, QWidget *w) {
             c.shared.printList(c, w, QStringLiteral("Elenco"), {QStringLiteral("riga")});
         },
         "QPrintDialog"},
        // The windows' own secondary windows, opened by their buttons.
        {"F24 search", "frmModello_F24_Elide", clicking("cmdTrova"), "F24SearchWindow"},
        {"F24 export", "frmModello_F24_Elide", clicking("cmdExcel"), "F24ExportWindow"},
        {"F24 tax-code table", "frmModello_F24_Elide", clicking("impCodice01"), "F24TaxCodeWindow"},
        {"F24 preview", "frmModello_F24_Elide", clicking("cmdAnteprima"), "F24OutputWindow"},
        {"RLI search", "frmModello_RLI", clicking("cmdTrova"), "RliSearchWindow"},
        {"RLI export", "frmModello_RLI", clicking("cmdExcel"), "RliExportWindow"},
        {"receipt numbering", "frmRicevute", clicking("cmdNumerazione"), "NumberingDialog"},
        {"receipt search", "frmRicevute", clicking("cmdTrova"), "DocumentSearchWindow"},
        {"unpaid receipts", "frmRicevute", clicking("cmdSospese"), "UnpaidDocumentsWindow"},
        {"monthly summary", "frmRicevute", clicking("cmdRiepMensile"), "DocumentSummaryWindow"},
        {"receipt export", "frmRicevute", clicking("cmdEsporta"), "DocumentExportWindow"},
        {"receipt item picker", "frmRicevute", clicking("impMag01"), "ExpensePicker"},
        {"invoice contract data", "frmFatture", clicking("cmdDatiComputer"), "ContractDialog"},
        {"contract export", "frmCon_Abitativo", clicking("cmdEsporta"), "TfrmStampaContratto"},
        {"contract property import", "frmCon_Abitativo", clicking("cmdImporta"), "TfrmTrovaImmobili"},
        {"letter export", "frmCedolare", clicking("cmdEsporta"), "TfrmStampaLettera"},
        {"letter preview", "frmCedolare", clicking("cmdAnteprima"), "PreviewWindow"},
        {"letter information", "frmLocazione", clicking("cmdInfo"), "TfrmLocazioneInfo"},
        {"card attachments", "frmLocatori", clicking("cmdAllega"), "TfrmAllegaCartella"},
        {"card preview", "frmLocatori", clicking("cmdAnteprima"), "PreviewWindow"},
        {"card export", "frmLocatori", clicking("cmdExcel"), "TfrmExpLocatori"},
        {"card search", "frmLocatori", clicking("cmdTrova"), "TfrmTrovaLocatori"},
        {"scheduler search", "frmScadenzario", clicking("cmdTrova"), "TfrmTrovaScadenzario"},
        {"scheduler list", "frmScadenzario", clicking("cmdDaEffettuare"), "TfrmConfermati"},
        {"scheduler export", "frmScadenzario", clicking("cmdEsporta"), "ExportGridWindow"},
        {"year window help", "frmMenuRicevute", clicking("imgGuida"), "TfrmGuida"},
        {"tax-forms menu help", "frmMenuModelli", clicking("imgGuida"), "TfrmGuida"},
        {"letter menu help", "frmCorrispondenza", clicking("imgGuida"), "TfrmGuida"},
        {"statistics", "frmStatisticheRic", clicking("imgGuida"), "TfrmGuida"},
    };
    return kinds;
}

} // namespace

Q_DECLARE_METATYPE(Opener)

void TestModalChildren::initTestCase() {
    // A refused close brings the child forward, raising it, which the offscreen platform
    // cannot do and says so every time.
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text != QLatin1String("This plugin does not support raise()"))
                previous(type, context, text);
        });
}

void TestModalChildren::init() {
    m_p = std::make_unique<Program>();
    m_programEnds = 0;
    m_builder = std::make_unique<Startup::WindowBuilder>(m_p->context, m_catalog);
    Startup::connectProgramEnd(*m_builder, [this] { ++m_programEnds; });
    m_start = m_p->windows.window(QStringLiteral("frmAvvio"));
    QVERIFY(m_start);
    m_start->show();
}

void TestModalChildren::cleanup() {
    endModalChildren();
    m_builder.reset();
    m_p.reset();
    QVERIFY(!ModalGuard::anyRunning());
}

void TestModalChildren::windowOutlastsItsModalChild_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Opener>("openChild");
    QTest::addColumn<QString>("childClass");
    QTest::addColumn<QString>("action");
    for (const ChildKind &k : childKinds()) {
        for (const char *action : {"exit pressed", "closed", "destroyed"}) {
            QTest::addRow("%s, %s", k.row, action)
                << QString::fromLatin1(k.window) << k.open << QString::fromLatin1(k.childClass)
                << QString::fromLatin1(action);
        }
    }
}

void TestModalChildren::windowOutlastsItsModalChild() {
    QFETCH(QString, window);
    QFETCH(Opener, openChild);
    QFETCH(QString, childClass);
    QFETCH(QString, action);

    QPointer<QWidget> w = open(window);
    QVERIFY2(w && w->isVisible(), qPrintable(window));
    QAbstractButton *exit = buttonIn(w, QStringLiteral("cmdEsci"));
    if (!exit)
        exit = buttonIn(w, QStringLiteral("imgEsci"));
    QVERIFY(exit);
    QSignalSpy exitPressed(exit, &QAbstractButton::clicked);
    Settling afterAct;
    bool closeRefused = false;

    const ChildRun run = whileChildRuns([&] { openChild(m_p->context, w); },
                                        [&] {
                                            if (action == QLatin1String("exit pressed")) {
                                                QVERIFY(pressThroughAccessibility(exit));
                                            } else if (action == QLatin1String("closed")) {
                                                closeRefused = !w->close();
                                                afterAct.start();
                                            } else {
                                                w->deleteLater();
                                                afterAct.start();
                                            }
                                        },
                                        [&] {
                                            // The press lands on a later turn.
                                            if (!exitPressed.isEmpty() && !afterAct.started())
                                                afterAct.start();
                                            // A few turns of the child's loop, for whatever the act left to
                                            // the event loop.
                                            return afterAct.done();
                                        });

    QVERIFY2(run.children.contains(childClass), qPrintable(run.children.join(u',')));
    QVERIFY(!run.timedOut);
    QVERIFY(!ModalGuard::anyRunning());
    if (action == QLatin1String("destroyed")) {
        // Destroyed once the event loop runs after the child, not under it.
        QVERIFY(w);
        letTheEventLoopRun();
        QVERIFY(!w);
        return;
    }
    if (action == QLatin1String("exit pressed"))
        QCOMPARE(exitPressed.count(), 1);
    else
        QVERIFY(closeRefused);
    // Refused: the window is open, registered and in front as before.
    letTheEventLoopRun();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(m_p->windows.existing(window), w.data());
    QVERIFY(!m_start->isVisible());

    // Once the child has ended, the exit works as ever.
    exit->click();
    QVERIFY(m_start->isVisible());
    letTheEventLoopRun();
    QVERIFY(!w || !w->isVisible());
}

// A secondary window closed under its own message box, over an editor: the search refuses
// its close box, and its own "Chiudi" hides it but leaves the box running; the editor under
// both refuses to close and waits to be destroyed until both have ended.
void TestModalChildren::dialogUnderItsOwnMessageBox() {
    QPointer<QWidget> editor = open(QStringLiteral("frmModello_F24_Elide"));
    QVERIFY(editor);
    QAbstractButton *editorExit = buttonIn(editor, QStringLiteral("cmdEsci"));
    QVERIFY(editorExit);
    QSignalSpy editorExitPressed(editorExit, &QAbstractButton::clicked);
    QPointer<QDialog> search;
    QPointer<QWidget> box;
    bool boxShown = false;
    bool searchCloseRefused = false;
    bool searchClosePressed = false;
    bool boxOutlivedSearch = false;
    bool editorStood = false;
    int stage = 0;
    Settling settling;

    const ChildRun run =
        whileChildRuns([&] { m_p->shared.searchProperty(m_p->context, editor, QStringLiteral("f24")); },
                       [&] {
                           search = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                           QVERIFY(search);
                           // The box over the search; the rest happens on turns of the box's own loop.
                           QTimer::singleShot(50, search, [&] {
                               box = QApplication::activeModalWidget();
                               boxShown = box && box != search;
                               searchCloseRefused = !search->close();
                               QVERIFY(pressThroughAccessibility(editorExit));
                               stage = 1;
                           });
                           m_p->messages.warning(search, QStringLiteral("Nessuna scheda trovata."));
                       },
                       [&] {
                           // Each press lands on a later turn; what it did is looked at a few
                           // turns after it has.
                           if (stage == 1) {
                               if (!editorExitPressed.isEmpty() && !settling.started())
                                   settling.start();
                               if (!settling.done())
                                   return false;
                               editorStood = editor && editor->isVisible();
                               // The search's own close button, pressed under its box.
                               QAbstractButton *close = buttonIn(search, QStringLiteral("btnAnnulla"));
                               searchClosePressed = close && pressThroughAccessibility(close);
                               editor->deleteLater();
                               stage = 2;
                               settling = {};
                           } else if (stage == 2) {
                               if ((!search || !search->isVisible()) && !settling.started())
                                   settling.start();
                               if (!settling.done())
                                   return false;
                               boxOutlivedSearch = box && box->isVisible() && search && !search->isVisible();
                               return true;
                           }
                           return false;
                       });

    QCOMPARE(run.children, QStringList{QStringLiteral("TfrmTrovaImmobili")});
    QVERIFY(!run.timedOut);
    QVERIFY(boxShown);
    QVERIFY(searchCloseRefused);
    QVERIFY(searchClosePressed);
    QVERIFY(editorStood);
    QVERIFY(boxOutlivedSearch);
    QVERIFY(!search); // gone with its caller's frame once both ended
    QVERIFY(editor);
    letTheEventLoopRun();
    QVERIFY(!editor);
}

void TestModalChildren::programDoesNotEndUnderAModalChild_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<Opener>("openChild");
    QTest::addColumn<QString>("childClass");
    QTest::newRow("start window, about") << "frmAvvio"
                                         << "imgEsci" << clicking("imgInfo") << "TfrmInfo";
    QTest::newRow("start window, credits") << "frmAvvio"
                                           << "imgEsci" << clicking("imgCopyright") << "TfrmSplash";
    QTest::newRow("start window, help") << "frmAvvio"
                                        << "imgEsci" << clicking("imgGuida") << "TfrmGuida";
    QTest::newRow("login, message box") << "frmPassword"
                                        << "cmdEsci" << Opener([](AppContext &c, QWidget *w) {
                                               c.messages.warning(w, QStringLiteral("Password errata."));
                                           })
                                        << "QMessageBox";
}

// The exit of the start window or of the login, pressed under a modal child, leaves the
// program running; pressed again once the child has ended, it ends the program.
void TestModalChildren::programDoesNotEndUnderAModalChild() {
    QFETCH(QString, window);
    QFETCH(QString, exit);
    QFETCH(Opener, openChild);
    QFETCH(QString, childClass);

    QWidget *w = m_p->windows.window(window);
    QVERIFY(w);
    w->show();
    QAbstractButton *exitButton = buttonIn(w, exit);
    QVERIFY(exitButton);
    QSignalSpy exitPressed(exitButton, &QAbstractButton::clicked);
    Settling afterPress;
    bool closeRefused = false;

    const ChildRun run = whileChildRuns([&] { openChild(m_p->context, w); },
                                        [&] {
                                            QVERIFY(pressThroughAccessibility(exitButton));
                                            closeRefused = !w->close();
                                        },
                                        [&] {
                                            if (!exitPressed.isEmpty() && !afterPress.started())
                                                afterPress.start();
                                            return afterPress.done();
                                        });

    QCOMPARE(run.children, QStringList{childClass});
    QVERIFY(!run.timedOut);
    QCOMPARE(exitPressed.count(), 1);
    QVERIFY(closeRefused);
    QCOMPARE(m_programEnds, 0);
    QVERIFY(w->isVisible());

    exitButton->click();
    QCOMPARE(m_programEnds, 1);
}

// A tile of the start window pressed under its about box opens nothing and leaves the
// start window in place; pressed again afterwards, it opens its window as ever.
void TestModalChildren::tilePressedUnderAModalChildOpensNothing() {
    QAbstractButton *tile = nullptr;
    for (QAbstractButton *b : m_start->findChildren<QAbstractButton *>()) {
        if (b->accessibleName() == QLatin1String("LOCATORI") || b->text() == QLatin1String("LOCATORI"))
            tile = b;
    }
    QVERIFY(tile);
    QSignalSpy tilePressed(tile, &QAbstractButton::clicked);
    Settling afterPress;
    const ChildRun run = whileChildRuns([&] { clicking("imgInfo")(m_p->context, m_start); },
                                        [&] { QVERIFY(pressThroughAccessibility(tile)); },
                                        [&] {
                                            if (!tilePressed.isEmpty() && !afterPress.started())
                                                afterPress.start();
                                            return afterPress.done();
                                        });
    QCOMPARE(run.children, QStringList{QStringLiteral("TfrmInfo")});
    QCOMPARE(tilePressed.count(), 1);
    QVERIFY(m_start->isVisible());
    const QWidget *card = m_p->windows.existing(QStringLiteral("frmLocatori"));
    QVERIFY(!card || !card->isVisible());

    tile->click();
    QVERIFY(!m_start->isVisible());
    card = m_p->windows.existing(QStringLiteral("frmLocatori"));
    QVERIFY(card && card->isVisible());
}

// Nothing is held once every child has ended, nested ones included: a window closes and
// is destroyed as before.
void TestModalChildren::guardHoldsOnlyWhileItsChildRuns() {
    QPointer<QWidget> editor = open(QStringLiteral("frmModello_F24_Elide"));
    QVERIFY(editor);
    QWidget *inner = editor->findChild<QAbstractButton *>(QStringLiteral("cmdEsci"));
    {
        const ModalGuard outer(inner);
        QVERIFY(ModalGuard::anyRunning());
        QVERIFY(ModalGuard::runsOver(editor));
        QVERIFY(ModalGuard::runsOver(inner));
        QVERIFY(!ModalGuard::runsOver(m_start));
        {
            const ModalGuard nested(editor);
            editor->deleteLater();
            letTheEventLoopRun();
            QVERIFY(editor);
        }
        // Still under the outer child.
        letTheEventLoopRun();
        QVERIFY(editor);
        QVERIFY(!editor->close());
        m_p->windows.showInstead(editor, QStringLiteral("frmAvvio"));
        QVERIFY(editor->isVisible());
        QVERIFY(!m_start->isVisible());
    }
    QVERIFY(!ModalGuard::anyRunning());
    QVERIFY(!ModalGuard::runsOver(editor));
    letTheEventLoopRun();
    QVERIFY(!editor);
}

QTEST_MAIN(TestModalChildren)
#include "tst_modalchildren.moc"
