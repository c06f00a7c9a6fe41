#include "app/programcatalog.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "support/textways.h"
#include "ui/checks/checkdialog.h"
#include "ui/screenreader.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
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
    const QString text = QStringLiteral(" a1,-b2\tc\u00e83 x");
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
                TextWays::put(edit, way, text);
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

QTEST_MAIN(TestTextIntoFields)
#include "tst_textintofields.moc"
