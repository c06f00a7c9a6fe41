#include "app/programcatalog.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "support/textways.h"
#include "ui/checks/checkdialog.h"
#include "ui/fieldrule.h"
#include "ui/reader/screenreader.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

// Text put into any field of the program, by any way, leaves what typing it would leave:
// every field of every window, as the program builds them.
class TestTextIntoFields : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theFieldsTakeWhatTheirKeysTake_data();
    void theFieldsTakeWhatTheirKeysTake();
    void everyFieldOfEveryWindow();
    void aMenuOpenedFromAFieldDoesNotLeaveIt_data();
    void aMenuOpenedFromAFieldDoesNotLeaveIt();

private:
    std::unique_ptr<TestContext> m_program;
    std::unique_ptr<WindowCatalog> m_catalog;
    std::unique_ptr<Startup::WindowBuilder> m_builder;
};

namespace {

QLineEdit *fieldOf(QWidget *window, const QString &name) {
    QWidget *control = window->findChild<QWidget *>(name);
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

} // namespace

void TestTextIntoFields::initTestCase() {
    ScreenReader::install([](QAccessibleEvent *) {});
    m_program = std::make_unique<TestContext>();
    m_catalog = std::make_unique<WindowCatalog>(programCatalog());
    m_builder = std::make_unique<Startup::WindowBuilder>(m_program->context, *m_catalog);
    m_builder->buildAll();
}

// The fields that took whatever an assistive tool gave them, and kept it.
void TestTextIntoFields::theFieldsTakeWhatTheirKeysTake_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    const struct {
        const char *what;
        const char *window;
        const char *field;
        const char *text;
        const char *left;
    } fields[] = {
        {"receipts year", "frmMenuRicevute", "txtAnnoFatture", "ab", ""},
        {"receipt amount", "frmRicevute", "txtImporto01", "12a,5b", "12,5"},
        {"invoice quantity", "frmFatture", "txtQuant01", "ab3,5x", "3,5"},
        {"notice days", "frmScadenzario", "txtAvviso", "1a2", "12"},
        {"scheduler's month", "frmScadenzario", "txtMese", "maggio", ""},
        {"landlord's tax code", "frmLocatori", "txtCodFiscLoc01", "rssmra80a01h501u", "RSSMRA80A01H501U"},
        {"landlord's province", "frmLocatori", "txtProvDom", "rm", "RM"},
        {"F24 amount", "frmModello_F24_Elide", "txtImporto01", "1.250,5-", "1250,5"},
    };
    for (const auto &f : fields) {
        for (const QString &way : TextWays::all()) {
            QTest::addRow("%s by %s", f.what, qPrintable(way))
                << QString::fromLatin1(f.window) << QString::fromLatin1(f.field) << way
                << QString::fromLatin1(f.text) << QString::fromLatin1(f.left);
        }
    }
}

void TestTextIntoFields::theFieldsTakeWhatTheirKeysTake() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QWidget *w = m_program->windows.window(window);
    QVERIFY(w);
    QLineEdit *edit = fieldOf(w, field);
    QVERIFY2(edit, qPrintable(field));
    edit->setText(way == u"assistive set text" || way == u"assistive replace text" ? QStringLiteral("1")
                                                                                   : QString());
    TextWays::put(edit, way, text);
    QCOMPARE(edit->text(), left);
}

// Every field of every window takes, by every way, what its keys take from the same text.
void TestTextIntoFields::everyFieldOfEveryWindow() {
    // A tab that comes in with a text is a blank, as if the space bar had typed it.
    const QString text = QStringLiteral(" a1,-b2\tc\u00e83 x");
    QString asTyped = text;
    asTyped.replace(u'\t', u' ');
    int fields = 0;
    QStringList faults;
    for (const QString &name : Startup::creationOrder()) {
        QWidget *window = m_program->windows.window(name);
        if (!window)
            continue;
        for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
            // The toolkit's own number boxes (a calendar's year) keep their own rules.
            if (edit->isReadOnly() || !edit->isEnabled() ||
                qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                continue;
            ++fields;
            const QString held = edit->text();
            QString typed;
            for (const QString &way : TextWays::all()) {
                edit->setText(QString());
                TextWays::put(edit, way, way == u"keys" ? asTyped : text);
                if (way == u"keys")
                    typed = edit->text();
                else if (edit->text() != typed)
                    faults << QStringLiteral("%1 %2 by %3: \"%4\", typed \"%5\"")
                                  .arg(name, edit->objectName(), way, edit->text(), typed);
            }
            edit->setText(held);
        }
    }
    qInfo("%d fields", fields);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A field tidied when it is left is not left when a menu opens from it: the context menu,
// by the mouse or by the menu key, and the paste chosen in it reach the field as it was.
void TestTextIntoFields::aMenuOpenedFromAFieldDoesNotLeaveIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("clipboard"); // pasted from the menu; none: the menu is closed
    QTest::addColumn<QString>("shown");     // while the focus is back in the field
    QTest::addColumn<QString>("left");      // once the field is left
    const struct {
        const char *what;
        const char *window;
        const char *field;
        const char *held;
        const char *clipboard;
        const char *shown;
        const char *left;
    } fields[] = {
        {"scheduler's amount", "frmScadenzario", "txtCosto", "", "12,5", "12,5", "12,50"},
        {"receipt amount", "frmRicevute", "txtImporto01", "3", "", "3", "3,00"},
        {"tenant's e-mail", "frmConduttori", "txtEmailCon01", " a@b.it ", "", " a@b.it ", "a@b.it"},
        {"scheduler's month", "frmScadenzario", "txtMese", "magg", "", "magg", ""},
    };
    for (const auto &f : fields) {
        for (const char *by : {"mouse", "menu key"}) {
            QTest::addRow("%s by the %s", f.what, by)
                << QString::fromLatin1(f.window) << QString::fromLatin1(f.field)
                << QString::fromLatin1(f.held) << QString::fromLatin1(f.clipboard)
                << QString::fromLatin1(f.shown) << QString::fromLatin1(f.left);
        }
    }
}

void TestTextIntoFields::aMenuOpenedFromAFieldDoesNotLeaveIt() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, held);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    QWidget *w = m_program->windows.window(window);
    QVERIFY(w);
    QLineEdit *edit = fieldOf(w, field);
    QVERIFY2(edit, qPrintable(field));
    QWidget *keys = FieldRule::keysOf(edit);
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (window == u"frmScadenzario" && !edit->isVisible()) { // its fields show once a year is open
        w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        w->findChild<QPushButton *>(QStringLiteral("btnApri"))->click();
        QVERIFY(edit->isVisible());
    }
    keys->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(keys->hasFocus());
    edit->setText(held);
    QGuiApplication::clipboard()->setText(clipboard);
    if (QString::fromLatin1(QTest::currentDataTag()).endsWith(u"mouse")) {
        // Through the window, which turns the right button into the menu's request.
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {},
                          edit->mapTo(w, QPoint(4, edit->height() / 2)));
    } else {
        // The menu key, as the screen's system gives it to the window: the window asks the
        // field that has the focus for its menu.
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(w->windowHandle(), &asked);
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(edit->text(), held);
    // Where the menu takes the keyboard as a window of its own, the window is told it is no
    // longer the active one: that is no leaving either.
    QFocusEvent inactive(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(keys, &inactive);
    QCOMPARE(edit->text(), held);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    if (!clipboard.isEmpty())
        paste->trigger();
    menu->close();
    QTRY_VERIFY(keys->hasFocus());
    QCOMPARE(edit->text(), shown);
    QTest::keyClick(keys, Qt::Key_Tab);
    QVERIFY(!keys->hasFocus());
    QCOMPARE(edit->text(), left);
    w->hide();
}

QTEST_MAIN(TestTextIntoFields)
#include "tst_textintofields.moc"
