#include "common/archivefile.h"
#include "common/messages.h"
#include "support/recorders.h"
#include "ui/card/cardwindow.h"
#include "ui/editor/editorframe.h"
#include "ui/positionlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// The frame of the record editors with a table of two fields: its save runs the checks in
// their order, its toolbar browses and duplicates, its position label is spoken with the
// position it shows.
class TestEditorFrame : public QObject {
    Q_OBJECT
private slots:
    void checksRunInOrder_data();
    void checksRunInOrder();
    void browsingDuplicatingAndTheSpokenPosition();
};

namespace {

const QString kMissingName = QStringLiteral("Attenzione: manca il nome.");
const QString kMissingDate = QStringLiteral("Attenzione: manca la data.");
const QString kBadDate = QStringLiteral("Attenzione: la data non esiste.");
const QString kBadBirth = QStringLiteral("Attenzione: la data di nascita non esiste.");
const QString kNotStored = QStringLiteral("Attenzione: la scheda non è in archivio.");
const QString kDuplicated = QStringLiteral("Scheda duplicata.");
constexpr int kNameWidth = 20;
constexpr int kDateWidth = 10;

// A tiny editor: name, date and an optional birth date, a tax code with its check picture.
struct TinyEditor {
    TestContext t;
    QWidget window;
    Form *form = nullptr;
    EditorFrame *frame = nullptr;
    int steps = 0;

    TinyEditor() {
        form = new Form(&window, {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), kNameWidth},
                                  {QStringLiteral("txtData"), QStringLiteral("Data:"), kDateWidth},
                                  {QStringLiteral("txtNascita"), QStringLiteral("Nascita:"), kDateWidth},
                                  {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), 20}});
        frame = new EditorFrame(&window, t.context, *form);
        frame->makeStatus(QStringLiteral("Pronto."));
        QVBoxLayout *layout = frame->makeLayout(&window);
        using Tool = Form::Tool;
        layout->addWidget(
            frame->makeToolbar(CardWindow::recordTools() + CardWindow::browseTools() +
                                   QList<Tool>{{QStringLiteral("cmdDuplica"), QStringLiteral("Duplica."),
                                                QStringLiteral("nuovo")}} +
                                   CardWindow::closingTools(),
                               {{QStringLiteral("cmdDuplica"), [this] {
                                     frame->duplicate(
                                         kNotStored,
                                         [this] {
                                             form->setText(QStringLiteral("txtData"), {});
                                             return true;
                                         },
                                         kDuplicated);
                                 }}}));
        auto *grid = new QGridLayout;
        int row = 0;
        for (const FormField &f : form->fields())
            grid->addWidget(form->makeControl(f.name, &window), row++, 0);
        QToolButton *check = frame->fieldButton(QStringLiteral("btnCodFisc"), EditorFrame::kTaxCodeHint,
                                                QStringLiteral("codfisc"), 20, Qt::NoFocus, &window);
        frame->checksTaxCode(check, QStringLiteral("txtCodFisc"));
        grid->addWidget(check, row - 1, 1);
        layout->addLayout(grid);
        layout->addWidget(frame->makeStatusBar(&window));
        form->applyRules();

        ArchiveBinding::Def def;
        def.path = [this] { return t.file(QStringLiteral("Prove.pro")); };
        def.recordSize = kNameWidth + kDateWidth;
        def.write = [this] {
            return (form->text(QStringLiteral("txtNome")).toLatin1().leftJustified(kNameWidth, ' ') +
                    form->text(QStringLiteral("txtData")).toLatin1().leftJustified(kDateWidth, ' '));
        };
        def.read = [this](const QByteArray &bytes) {
            form->setText(QStringLiteral("txtNome"), QString::fromLatin1(bytes.left(kNameWidth)).trimmed());
            form->setText(QStringLiteral("txtData"), QString::fromLatin1(bytes.mid(kNameWidth)).trimmed());
        };
        frame->bind(def, {
                             EditorFrame::step([this] { return ++steps > 0; }),
                             frame->filled(QStringLiteral("txtNome"), kMissingName),
                             frame->filled(QStringLiteral("txtData"), kMissingDate),
                             frame->validDate(QStringLiteral("txtData"), kBadDate),
                             frame->validDate(QStringLiteral("txtNascita"), kBadBirth, true),
                         });
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the editor did not become active");
    }
    void click(const char *button) { window.findChild<QToolButton *>(QLatin1String(button))->click(); }
    QString spokenPosition() const {
        return QAccessible::queryAccessibleInterface(frame->position())->text(QAccessible::Name);
    }
    qint64 stored() const { return QFileInfo(t.file(QStringLiteral("Prove.pro"))).size(); }
};

} // namespace

void TestEditorFrame::checksRunInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("warning"); // "" when the record is stored
    QTest::addColumn<QString>("focus");
    QTest::newRow("everything missing: the first check speaks") << ""
                                                                << ""
                                                                << "" << kMissingName << "txtNome";
    QTest::newRow("no date") << "Rossi"
                             << " "
                             << "" << kMissingDate << "txtData";
    QTest::newRow("a date that does not exist") << "Rossi"
                                                << "31/02/2026"
                                                << "" << kBadDate << "txtData";
    QTest::newRow("a short date") << "Rossi"
                                  << "1/2/2026"
                                  << "" << kBadDate << "txtData";
    QTest::newRow("a blank birth date passes") << "Rossi"
                                               << "01/02/2026"
                                               << ""
                                               << ""
                                               << "";
    QTest::newRow("a birth date that does not exist") << "Rossi"
                                                      << "01/02/2026"
                                                      << "30/02/1970" << kBadBirth << "txtNascita";
}

void TestEditorFrame::checksRunInOrder() {
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, birth);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    TinyEditor e;
    e.form->setText(QStringLiteral("txtNome"), name);
    e.form->setText(QStringLiteral("txtData"), date);
    e.form->setText(QStringLiteral("txtNascita"), birth);
    e.click("cmdSalva");
    QCOMPARE(e.steps, 1); // the step runs first, once
    if (warning.isEmpty()) {
        QCOMPARE(e.t.messages.texts(), QStringList{Msg::kAppended});
        QCOMPARE(e.stored(), kNameWidth + kDateWidth);
        QCOMPARE(e.frame->position()->text(), QStringLiteral("1"));
    } else {
        QCOMPARE(e.t.messages.texts(), QStringList{warning});
        QCOMPARE(e.t.messages.lastKind(), QStringLiteral("warning"));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(e.stored(), 0);
        QCOMPARE(e.frame->position()->text(), QString());
    }

    // A step that fails stops the save without a word of the frame's own.
    e.t.messages.clear();
    e.steps = -10;
    e.click("cmdSalva");
    QVERIFY(e.t.messages.shown.isEmpty());
}

void TestEditorFrame::browsingDuplicatingAndTheSpokenPosition() {
    TinyEditor e;
    QCOMPARE(e.spokenPosition(), QStringLiteral("Posizione in archivio"));
    e.click("cmdDuplica"); // nothing stored yet to duplicate
    QCOMPARE(e.t.messages.texts(), QStringList{kNotStored});
    e.t.messages.clear();

    for (const char *name : {"Rossi", "Bianchi", "Verdi"}) {
        e.frame->binding().setPosition(0);
        e.form->setText(QStringLiteral("txtNome"), QLatin1String(name));
        e.form->setText(QStringLiteral("txtData"), QStringLiteral("01/02/2026"));
        e.click("cmdSalva");
    }
    QCOMPARE(e.spokenPosition(), QStringLiteral("Posizione in archivio: 3"));
    // Every move changes what is spoken with what is shown.
    const struct {
        const char *button;
        const char *name;
        const char *position;
    } moves[] = {{"cmdPrimo", "Rossi", "1"},
                 {"cmdAvanti", "Bianchi", "2"},
                 {"cmdUltimo", "Verdi", "3"},
                 {"cmdIndietro", "Bianchi", "2"}};
    for (const auto &m : moves) {
        e.click(m.button);
        QCOMPARE(e.form->text(QStringLiteral("txtNome")), QLatin1String(m.name));
        QCOMPARE(e.frame->position()->text(), QLatin1String(m.position));
        QCOMPARE(e.spokenPosition(),
                 PositionLabel::kSpokenName + QStringLiteral(": ") + QLatin1String(m.position));
    }

    e.t.messages.clear();
    e.click("cmdDuplica");
    QCOMPARE(e.t.messages.texts(), QStringList{kDuplicated});
    QCOMPARE(e.frame->position()->text(), QString());
    QCOMPARE(e.spokenPosition(), QStringLiteral("Posizione in archivio"));
    QCOMPARE(e.form->text(QStringLiteral("txtNome")), QStringLiteral("Bianchi"));
    QCOMPARE(e.form->text(QStringLiteral("txtData")), QString());

    // The tax-code picture checks the trimmed code; the status line shows its hint.
    e.form->setText(QStringLiteral("txtCodFisc"), QStringLiteral(" RSSMRA80A01H501U "));
    e.click("btnCodFisc");
    QCOMPARE(e.t.shared.opened.size(), 1);
    QCOMPARE(e.t.shared.opened[0].window, QStringLiteral("taxCode"));
    QCOMPARE(e.t.shared.opened[0].key, QStringLiteral("RSSMRA80A01H501U"));
    QCOMPARE(e.window.findChild<QToolButton *>(QStringLiteral("btnCodFisc"))->accessibleName(),
             EditorFrame::kTaxCodeHint);

    e.click("cmdEsci");
    QVERIFY(!e.window.isVisible());
}

QTEST_MAIN(TestEditorFrame)
#include "tst_editorframe.moc"
