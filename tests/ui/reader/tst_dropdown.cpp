#include "ui/card/form.h"
#include "ui/controltext.h"
#include "ui/reader/dropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// The choice an editable drop-down stands on, which the arrows, the page keys and the wheel go
// on from: the one its text equals, however the text came there (written by the program as a
// record or an import is, or typed), and none where the text equals none of its choices
// (emptied, a code half typed): Down then gives the first choice, and Up nothing.
class TestDropDown : public QObject {
    Q_OBJECT
private slots:
    void theArrowsGoOnFromTheText_data();
    void theArrowsGoOnFromTheText();
    void aListOpensOnTheChoiceOfItsText_data();
    void aListOpensOnTheChoiceOfItsText();
};

namespace {

constexpr int kWheelDown = -1; // a turn of the wheel towards the user, as a key of the table

// The scheduler's hour as the program builds it: "00" to "23", two characters.
std::unique_ptr<QWidget> hourField(DropDown **box) {
    auto window = std::make_unique<QWidget>();
    FormField hour;
    hour.name = QStringLiteral("txtOreApp");
    hour.caption = QStringLiteral("Ore:");
    hour.width = 2;
    hour.kind = FormField::DropDown;
    for (int h = 0; h < 24; ++h)
        hour.items << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    *box = static_cast<DropDown *>(Form::makeControl(hour, window.get()));
    window->show();
    (*box)->setFocus();
    return window;
}

// The text written as a record puts it, then the keys typed ('\b' is Backspace).
void bringText(DropDown *box, const QString &written, const QString &typed) {
    ControlText::write(box, written);
    box->lineEdit()->end(false);
    for (const QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(box->lineEdit(), QString(c));
    }
}

} // namespace

void TestDropDown::theArrowsGoOnFromTheText_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("then");
    QTest::newRow("emptied, Down") << "00"
                                   << "\b\b" << int(Qt::Key_Down) << "00";
    QTest::newRow("emptied, PgDown") << "00"
                                     << "\b\b" << int(Qt::Key_PageDown) << "00";
    QTest::newRow("emptied, the wheel") << "00"
                                        << "\b\b" << kWheelDown << "00";
    QTest::newRow("emptied, Up") << "00"
                                 << "\b\b" << int(Qt::Key_Up) << "";
    QTest::newRow("emptied, PgUp") << "05"
                                   << "\b\b" << int(Qt::Key_PageUp) << "";
    QTest::newRow("half typed, Down") << "05"
                                      << "\b" << int(Qt::Key_Down) << "00";
    QTest::newRow("half typed, Up") << "05"
                                    << "\b" << int(Qt::Key_Up) << "0";
    QTest::newRow("written none, Down") << "7"
                                        << "" << int(Qt::Key_Down) << "00";
    QTest::newRow("written, Down") << "05"
                                   << "" << int(Qt::Key_Down) << "06";
    QTest::newRow("written, Up") << "05"
                                 << "" << int(Qt::Key_Up) << "04";
    QTest::newRow("written, the wheel") << "05"
                                        << "" << kWheelDown << "06";
    QTest::newRow("typed, Down") << ""
                                 << "12" << int(Qt::Key_Down) << "13";
    QTest::newRow("retyped, Up") << "05"
                                 << "\b\b12" << int(Qt::Key_Up) << "11";
    QTest::newRow("emptied, typed, Down") << "00"
                                          << "\b\b23" << int(Qt::Key_Down) << "23";
}

void TestDropDown::theArrowsGoOnFromTheText() {
    QFETCH(QString, written);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, then);
    DropDown *box = nullptr;
    const auto window = hourField(&box);
    bringText(box, written, typed);
    if (key == kWheelDown) {
        const QPointF at = QRectF(box->rect()).center();
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    } else {
        QTest::keyClick(box->lineEdit(), Qt::Key(key));
    }
    QCOMPARE(box->lineEdit()->text(), then);
    // Once on a choice, it stands there.
    if (!then.isEmpty() && box->findText(then) >= 0)
        QCOMPARE(box->currentIndex(), box->findText(then));
}

void TestDropDown::aListOpensOnTheChoiceOfItsText_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line"); // the list's marked line as it opens, or none
    QTest::newRow("written") << "05"
                             << ""
                             << "05";
    QTest::newRow("typed") << ""
                           << "12"
                           << "12";
    QTest::newRow("emptied") << "05"
                             << "\b\b"
                             << "";
    QTest::newRow("half typed") << "15"
                                << "\b"
                                << "";
}

// Alt+Down opens the list on the line of the text's choice, marked as the choice, and on no
// line where the text is none of them.
void TestDropDown::aListOpensOnTheChoiceOfItsText() {
    QFETCH(QString, written);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    DropDown *box = nullptr;
    const auto window = hourField(&box);
    bringText(box, written, typed);
    QAbstractItemView *list = box->view();
    QTest::keyClick(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(list->isVisible());
    QStringList marked;
    for (const QModelIndex &selected : list->selectionModel()->selectedIndexes())
        marked << selected.data().toString();
    QCOMPARE(marked, line.isEmpty() ? QStringList() : QStringList{line});
    QCOMPARE(list->currentIndex().data().toString(), line);
    box->hidePopup();
}

QTEST_MAIN(TestDropDown)
#include "tst_dropdown.moc"
