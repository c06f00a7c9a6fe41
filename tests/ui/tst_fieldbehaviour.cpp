#include "ui/fieldbehaviour.h"
#include "ui/keyrules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

class TestFieldBehaviour : public QObject {
    Q_OBJECT
private slots:
    void highlightFollowsFocus();
    void returnMovesInOrder();
    void filtersAndCase();
    void accessibleNames();
};

void TestFieldBehaviour::highlightFollowsFocus() {
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    b->move(0, 40);
    auto *frame = new HighlightFrame(a, QStringLiteral("effA"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    a->setFocus();
    QTRY_VERIFY(frame->isVisible());
    b->setFocus();
    QTRY_VERIFY(!frame->isVisible());
    QCOMPARE(w.findChild<QFrame *>(QStringLiteral("effA")), frame);
}

void TestFieldBehaviour::returnMovesInOrder() {
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    auto *c = new QLineEdit(&w);
    setReturnOrder({a, c, b});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Enter);
    QTRY_COMPARE(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), a);
}

void TestFieldBehaviour::filtersAndCase() {
    QLineEdit code, digits, amount;
    KeyRules::trimUpperOnRelease(&code);
    setDigitsOnly(&digits);
    setDigitsOnly(&amount, true);
    QTest::keyClicks(&code, QStringLiteral(" rssmra80 "));
    QCOMPARE(code.text(), QStringLiteral("RSSMRA80"));
    // Only A-Z are upper-cased.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("è"));
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("è"));
    QApplication::sendEvent(&code, &accented);
    QApplication::sendEvent(&code, &released);
    QCOMPARE(code.text(), QStringLiteral("RSSMRA80è"));
    QTest::keyClicks(&digits, QStringLiteral("1a2,3-"));
    QCOMPARE(digits.text(), QStringLiteral("123"));
    QTest::keyClicks(&amount, QStringLiteral("1a2,3-"));
    QCOMPARE(amount.text(), QStringLiteral("12,3"));
}

void TestFieldBehaviour::accessibleNames() {
    QWidget w;
    auto *label = new QLabel(QStringLiteral("Cognome:"), &w);
    auto *edit = new QLineEdit(&w);
    label->setBuddy(edit);
    auto *status = new QLabel(&w);
    auto *picture = new QToolButton(&w);
    StatusHints hints(&w, status);
    hints.add(picture, QStringLiteral("Salva la scheda corrente."));
    auto *plain = new QLineEdit(&w);
    applyAccessibleNames(&w);
    QCOMPARE(edit->accessibleName(), QStringLiteral("Cognome:"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Salva la scheda corrente."));
    QCOMPARE(controlsWithoutAccessibleName(&w), QList<QWidget *>{plain});

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(picture, &enter);
    QCOMPARE(status->text(), QStringLiteral("Salva la scheda corrente."));
    QApplication::sendEvent(&w, &enter);
    QCOMPARE(status->text(), QString());
}

QTEST_MAIN(TestFieldBehaviour)
#include "tst_fieldbehaviour.moc"
