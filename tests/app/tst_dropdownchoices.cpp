#include "correspondence/core/letters.h"
#include "support/busevents.h"
#include "support/keydelivered.h"
#include "support/programwalk.h"
#include "ui/controltext.h"
#include "ui/reader/screenreader.h"
#include "ui/report/previewwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>

// Every drop-down of every window, secondary windows included, tells a screen reader each new
// choice once as the keys change it, closed and open, over the accessibility bus as a reader
// hears it: closed, one with an edit by its edit's new text, one without as a notice; open, by
// the list's line taking the focus; closed on a choice, by the drop-down taking the focus back.
// A choice told twice (the edit's new text and the list's line) is a fault, and so is a list
// opening on the line where the reader already is (it says nothing), and an edit's text that
// is one of its choices (an import's, a record's) the arrows do not go on from.
//
// The drop-downs are listed here, window by window: one the program gains or loses fails the
// test until the list says so, so that none goes untried. They are tried a group of windows a
// test function, each run by a ctest test of its own: every drop-down in one function took up
// to 506 s on a busy machine, near any limit a function can be given.
class TestDropDownChoices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void contractsAToC();
    void contractsDToZ();
    void lettersAToI();
    void lettersJToZ();
    void otherWindows();

private:
    void tryGroup(const QString &group);
};

namespace {

const QStringList kDropDowns = {
    "PreviewWindow: cboZoom",
    "frmAbitativo: txtProvDom",
    "frmAbitativo: txtProvRes",
    "frmAvvisi: txtBollo",
    "frmCedolare: txtProvDom",
    "frmCedolare: txtProvRes",
    "frmCertificato: txtProvDest",
    "frmCertificato: txtProvDom",
    "frmCertificato: txtProvLoc01",
    "frmCon_Abitativo: txtProvCon01",
    "frmCon_Abitativo: txtProvDom",
    "frmCon_Abitativo: txtProvImm",
    "frmCon_Abitativo: txtProvLoc01",
    "frmCon_Abitativo: txtProvRes",
    "frmCon_Autorimessa: txtProvCon01",
    "frmCon_Autorimessa: txtProvDom",
    "frmCon_Autorimessa: txtProvImm",
    "frmCon_Autorimessa: txtProvLoc01",
    "frmCon_Autorimessa: txtProvRes",
    "frmCon_Azienda: txtProvCon01",
    "frmCon_Azienda: txtProvDom",
    "frmCon_Azienda: txtProvImm",
    "frmCon_Azienda: txtProvLoc01",
    "frmCon_Azienda: txtProvRes",
    "frmCon_Cantina: txtProvCon01",
    "frmCon_Cantina: txtProvDom",
    "frmCon_Cantina: txtProvImm",
    "frmCon_Cantina: txtProvLoc01",
    "frmCon_Cantina: txtProvRes",
    "frmCon_Cedolare: txtProvCon01",
    "frmCon_Cedolare: txtProvDom",
    "frmCon_Cedolare: txtProvImm",
    "frmCon_Cedolare: txtProvLoc01",
    "frmCon_Cedolare: txtProvRes",
    "frmCon_Comodato: txtProvCon01",
    "frmCon_Comodato: txtProvDom",
    "frmCon_Comodato: txtProvImm",
    "frmCon_Comodato: txtProvLoc01",
    "frmCon_Comodato: txtProvRes",
    "frmCon_Concordato: txtProvCon01",
    "frmCon_Concordato: txtProvDom",
    "frmCon_Concordato: txtProvImm",
    "frmCon_Concordato: txtProvLoc01",
    "frmCon_Concordato: txtProvRes",
    "frmCon_Deposito: txtProvCon01",
    "frmCon_Deposito: txtProvDom",
    "frmCon_Deposito: txtProvImm",
    "frmCon_Deposito: txtProvLoc01",
    "frmCon_Deposito: txtProvRes",
    "frmCon_Diverso: txtProvCon01",
    "frmCon_Diverso: txtProvDom",
    "frmCon_Diverso: txtProvImm",
    "frmCon_Diverso: txtProvLoc01",
    "frmCon_Diverso: txtProvRes",
    "frmCon_Riconsegna: txtProvCon01",
    "frmCon_Riconsegna: txtProvDom",
    "frmCon_Riconsegna: txtProvImm",
    "frmCon_Riconsegna: txtProvLoc01",
    "frmCon_Riconsegna: txtProvRes",
    "frmCon_Risoluzione: txtProvCon01",
    "frmCon_Risoluzione: txtProvDom",
    "frmCon_Risoluzione: txtProvImm",
    "frmCon_Risoluzione: txtProvLoc01",
    "frmCon_Risoluzione: txtProvRes",
    "frmCon_Studenti: txtProvCon01",
    "frmCon_Studenti: txtProvDom",
    "frmCon_Studenti: txtProvImm",
    "frmCon_Studenti: txtProvLoc01",
    "frmCon_Studenti: txtProvRes",
    "frmCon_Transitorio: txtProvCon01",
    "frmCon_Transitorio: txtProvDom",
    "frmCon_Transitorio: txtProvImm",
    "frmCon_Transitorio: txtProvLoc01",
    "frmCon_Transitorio: txtProvRes",
    "frmCon_Turistico: txtProvCon01",
    "frmCon_Turistico: txtProvDom",
    "frmCon_Turistico: txtProvImm",
    "frmCon_Turistico: txtProvLoc01",
    "frmCon_Turistico: txtProvRes",
    "frmConduttori: txtProvCon01",
    "frmConduttori: txtProvRes",
    "frmDifetti: txtProv01",
    "frmDifetti: txtProvDest",
    "frmDifetti: txtProvDom",
    "frmDifetti: txtProvLoc01",
    "frmDifetti: txtUtilizzo",
    "frmDiniego: txtProvDom",
    "frmDiniego: txtProvRes",
    "frmDisdetta: txtProvDom",
    "frmDisdetta: txtProvRes",
    "frmEsposto: txtArea",
    "frmEsposto: txtProv01",
    "frmEsposto: txtProvDest",
    "frmEsposto: txtProvDom",
    "frmEsposto: txtProvLoc01",
    "frmEsposto: txtUtilizzo",
    "frmFatture: txtProvCliente",
    "frmFatture: txtProvDitta",
    "frmFumi: txtProvDom",
    "frmFumi: txtProvRes",
    "frmImmobili: txtPeriodicita",
    "frmImmobili: txtProv01",
    "frmImmobili: txtProvCon01",
    "frmImmobili: txtProvDom",
    "frmImmobili: txtProvLoc01",
    "frmImmobili: txtProvRes",
    "frmImmobili: txtTipologia",
    "frmImmobili: txtUtilizzo",
    "frmIstat: txtProvDom",
    "frmIstat: txtProvRes",
    "frmLocatori: txtProvDom",
    "frmLocatori: txtProvLoc01",
    "frmLocazione: txtProv01",
    "frmLocazione: txtProvDest",
    "frmLocazione: txtProvDom",
    "frmLocazione: txtProvLoc01",
    "frmLocazione: txtProvRes",
    "frmLocazione: txtUtilizzo",
    "frmNonAbitativo: txtProvDom",
    "frmNonAbitativo: txtProvRes",
    "frmNonLocazione: txtProv01",
    "frmNonLocazione: txtProvDest",
    "frmNonLocazione: txtProvDom",
    "frmNonLocazione: txtProvLoc01",
    "frmNonLocazione: txtUtilizzo",
    "frmPattuito: txtProvDom",
    "frmPattuito: txtProvRes",
    "frmPrelazione: txtProvDom",
    "frmPrelazione: txtProvRes",
    "frmRicevute: txtBollo",
    "frmRiepAnnuale: cboSelezione",
    "frmRiepAnnualeAvv: cboSelezione",
    "frmRiepAnnualeRic: cboSelezione",
    "frmRiepMensile: cboSelezione",
    "frmRiepMensileAvv: cboSelezione",
    "frmRiepMensileRic: cboSelezione",
    "frmRiepTrimestrale: cboSelezione",
    "frmRiepTrimestraleAvv: cboSelezione",
    "frmRiepTrimestraleRic: cboSelezione",
    "frmRiparazioni: txtProvDom",
    "frmRiparazioni: txtProvRes",
    "frmScadenzario: txtGiorno",
    "frmScadenzario: txtMese",
    "frmScadenzario: txtMinutiApp",
    "frmScadenzario: txtOreApp",
    "frmSfratto: txtProvDom",
    "frmSfratto: txtProvRes",
    "frmVisita: txtProvDom",
    "frmVisita: txtProvRes",
    "frmVisita: txtVisitatori",
};

// The group of windows a window's drop-downs are tried in: the contracts and the letters, each
// in two halves by the initial of the window's own name ("frmCon_Deposito" D, "frmLocazione"
// L), and every other window (registries, receipts, invoices, summaries, the scheduler, the
// print preview), a window the list does not know included.
QString groupOf(const QString &window) {
    const QString contract = QStringLiteral("frmCon_");
    if (window.startsWith(contract))
        return window.mid(contract.size(), 1) < u"D" ? QStringLiteral("contractsAToC")
                                                     : QStringLiteral("contractsDToZ");
    const QList<Letters::LetterDef> &letters = Letters::letters();
    if (std::any_of(letters.cbegin(), letters.cend(),
                    [&window](const Letters::LetterDef &l) { return l.instance == window; }))
        return window.mid(3, 1) < u"J" ? QStringLiteral("lettersAToI") : QStringLiteral("lettersJToZ");
    return QStringLiteral("otherWindows");
}

// A key, as the user presses it, to the control with the focus, waited for until it is there.
bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *to = QApplication::focusWidget();
    if (!to)
        return false;
    KeyDelivered delivered(to, key);
    const QPointer<QWidget> still(to);
    const QPointer<QWidget> window(to->window());
    QTest::keyClick(to, Qt::Key(key), modifiers);
    if (!QTest::qWaitFor([&] { return !still || delivered.done; }, 30000))
        return false;
    // A key that is a button's shortcut (the preview's page keys, with the focus on its zoom)
    // shows the button pressed for a moment and clicks it then, on a busy machine well after
    // the key: what the click tells is the key's, so the key is done once every button is up.
    return QTest::qWaitFor(
        [&] {
            if (!window)
                return true;
            const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
            return std::none_of(buttons.cbegin(), buttons.cend(),
                                [](const QAbstractButton *b) { return b->isDown(); });
        },
        30000);
}

// Where the keyboard is, for a fault's words: the control with the focus and its window.
QString focusNow() {
    const QWidget *focus = QApplication::focusWidget();
    const QWidget *active = QApplication::activeWindow();
    return QStringLiteral("the focus on %1 in %2, %3 active")
        .arg(focus ? focus->objectName() : QStringLiteral("nothing"),
             focus ? focus->window()->objectName() : QStringLiteral("no window"),
             active ? active->objectName() : QStringLiteral("no window"));
}

QChar firstLetter(const QString &text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QChar() : trimmed.front().toLower();
}

QString keyName(int key) {
    return QKeySequence(key).toString();
}

// Where a reader is, as it follows the events it hears: the object that last took the focus,
// or the field whose cursor moved while it had the focus. A reader says an object taking the
// focus only where it is not already: a list opening on the line it is on says nothing.
// Of several objects taking the focus at once it says the last.
struct ReaderPlace {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QObject *object = nullptr;

    static QObject *controlOf(QObject *object) {
        auto *edit = qobject_cast<QLineEdit *>(object);
        auto *box = edit ? qobject_cast<QComboBox *>(edit->parentWidget()) : nullptr;
        return box && box->lineEdit() == edit ? box : object;
    }
    static bool isLine(QAccessible::Role role) {
        return role == QAccessible::ListItem || role == QAccessible::Cell;
    }
    // A line is known by its text (its object is its list's); anything else by its object.
    bool isAt(const BusEvents::Heard &h) const {
        if (isLine(h.role))
            return isLine(role) && name == h.name;
        return !isLine(role) && object && object == controlOf(h.object);
    }
    void moveTo(const BusEvents::Heard &h) {
        role = h.role;
        name = h.name;
        object = controlOf(h.object);
    }
    static bool takesFocus(const BusEvents::Heard &h) {
        return h.kind == u"object:state-changed:focused" && h.detail1 == 1;
    }
    // The last object of `heard` taking the focus, or nothing.
    static const BusEvents::Heard *lastFocus(const QList<BusEvents::Heard> &heard) {
        const BusEvents::Heard *last = nullptr;
        for (const BusEvents::Heard &h : heard) {
            if (takesFocus(h))
                last = &h;
        }
        return last;
    }
    void follow(const QList<BusEvents::Heard> &heard) {
        for (const BusEvents::Heard &h : heard) {
            if (takesFocus(h) || (h.kind == u"object:text-caret-moved" && h.object &&
                                  h.object->isWidgetType() && static_cast<QWidget *>(h.object)->hasFocus()))
                moveTo(h);
        }
    }
};

class DropDownWalk : public ProgramWalk {
public:
    // Tries the drop-downs of the windows of `group`; the walk goes through every window, as
    // the program's own presses leave them, but tries no other.
    DropDownWalk(TestContext &t, BusEvents &bus, const QString &group)
        : ProgramWalk(t), m_bus(bus), m_group(group) {}

    QStringList tried;
    QStringList faults;
    QMap<QString, QMap<QString, QStringList>> named; // window, name a reader says, drop-downs

    // Tries every drop-down of the window not tried yet, shown or in a page or section of it not
    // shown now (the user shows it first, by a section's button or a page's tab).
    void tryAll(QWidget *window, const QString &name) {
        const QPointer<QWidget> keep(window);
        QList<QPointer<QComboBox>> boxes;
        for (QComboBox *box : window->findChildren<QComboBox *>())
            boxes << box;
        for (const QPointer<QComboBox> &box : boxes) {
            if (!keep)
                return;
            if (!box || box->isHidden())
                continue;
            const QString where = name + QStringLiteral(": ") + box->objectName();
            if (box->window() != window || tried.contains(where) || !box->isEnabled())
                continue;
            tried << where;
            // What a reader calls it, which tells it apart from the window's other drop-downs.
            if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box))
                named[name][spoken->text(QAccessible::Name).trimmed()] << box->objectName();
            const QList<QPointer<QWidget>> shown = showSection(box, window);
            tryDropDown(window, box, where);
            hideSection(shown);
        }
    }

private:
    // A window is tried when first met; met again after its presses, only while it is shown
    // (one its Esci closed is done with).
    void look(QWidget *window, const QString &name) override {
        const bool first = !m_met.contains(name);
        m_met.insert(name);
        if ((first || window->isVisible()) && groupOf(name) == m_group)
            tryAll(window, name);
    }

    // The pages and sections holding `box` that are not shown now, shown; returned to be hidden
    // again.
    static QList<QPointer<QWidget>> showSection(QWidget *box, QWidget *window) {
        QList<QPointer<QWidget>> shown;
        for (QWidget *w = box->parentWidget(); w && w != window; w = w->parentWidget()) {
            if (w->isHidden()) {
                w->show();
                shown << w;
            }
        }
        return shown;
    }

    static void hideSection(const QList<QPointer<QWidget>> &shown) {
        for (const QPointer<QWidget> &w : shown) {
            if (w)
                w->hide();
        }
    }

    // A window is made, shown and given the keyboard; the event loop this takes may close
    // and destroy a window an earlier press left closing, this one too.
    static bool bringUp(const QPointer<QWidget> &window) {
        window->show();
        for (int tries = 0; tries < 15 && window; ++tries) {
            window->raise();
            window->activateWindow();
            if (QTest::qWaitFor([&window] { return !window || QApplication::activeWindow() == window; },
                                2000))
                return window;
        }
        return false;
    }

    void tryDropDown(QWidget *window, QComboBox *box, const QString &where) {
        const QPointer<QWidget> keep(window);
        const QPointer<QComboBox> still(box);
        if (!bringUp(keep) || !still) {
            faults << where + QStringLiteral(": its window does not come up");
            return;
        }
        const int original = box->currentIndex();
        const QString originalText = box->currentText();
        box->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([&still] { return !still || still->hasFocus(); }, 30000) || !still) {
            faults << where + QStringLiteral(": takes no focus");
            return;
        }
        // The reader is on the drop-down, as the focus came to it.
        m_place = ReaderPlace();
        m_place.object = box;
        m_bus.mark();
        if (still && box->count() >= 2) {
            closed(box, where);
            if (still && box->isEditable())
                written(box, where);
            if (still)
                open(box, where);
        }
        if (still) {
            box->setCurrentIndex(original);
            if (box->isEditable())
                ControlText::write(box, originalText);
        }
        m_bus.mark();
    }

    // The keys that change a closed drop-down's choice; a key that changes nothing (Home on
    // the first line, an editable one's Home and End, which move its caret) is not judged.
    void closed(QComboBox *box, const QString &where) {
        QList<int> keys{Qt::Key_Home, Qt::Key_Down, Qt::Key_Down,     Qt::Key_Up,
                        Qt::Key_End,  Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp};
        const int changes = judge(box, keys, where, QStringLiteral("closed"));
        // A typed letter: the first of a line other than the choice, whose first letter differs.
        const QChar now = firstLetter(box->currentText());
        for (int i = 0; i < box->count(); ++i) {
            const QChar first = firstLetter(box->itemText(i));
            if (first.isLetterOrNumber() && first != now && first.unicode() < 128 && !box->isEditable()) {
                judge(box, {QKeySequence(QString(first))[0].key()}, where, QStringLiteral("closed"));
                break;
            }
        }
        if (changes == 0)
            faults << where + QStringLiteral(" (closed): no key changed the choice (%1)").arg(focusNow());
    }

    // A choice's text written into the edit, as an import or a record puts it there: the
    // drop-down stands on that choice, and Down goes on to the next.
    void written(QComboBox *box, const QString &where) {
        if (!ready(box, where))
            return;
        // A line with another after it; the drop-down on another line before.
        const int choice = int(box->count() - 1) / 2;
        box->setCurrentIndex(int(box->count()) - 1);
        ControlText::write(box, box->itemText(choice));
        m_place.follow(m_bus.mark());
        if (box->currentIndex() != choice) {
            faults << where + QStringLiteral(" (written \"%1\"): stands on line %2, not on its choice %3")
                                  .arg(box->itemText(choice))
                                  .arg(box->currentIndex())
                                  .arg(choice);
            return;
        }
        judge(box, {Qt::Key_Down}, where, QStringLiteral("written"));
        if (box->currentIndex() != choice + 1)
            faults << where + QStringLiteral(" (written \"%1\"), Down: goes to line %2, not %3")
                                  .arg(box->itemText(choice))
                                  .arg(box->currentIndex())
                                  .arg(choice + 1);
    }

    // Opened with Alt+Down, the list tells itself and its line; the keys move the line, and
    // Return closes it on the line, which is then the choice.
    void open(QComboBox *box, const QString &where) {
        if (!ready(box, where))
            return;
        box->setCurrentIndex(0);
        m_place.follow(m_bus.mark());
        const ReaderPlace before = m_place;
        press(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *view = box->view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); }, 30000)) {
            faults << where + QStringLiteral(" (open): Alt+Down opens no list (%1)").arg(focusNow());
            return;
        }
        const QList<BusEvents::Heard> opening = m_bus.mark();
        const BusEvents::Heard *line = ReaderPlace::lastFocus(opening);
        if (m_bus.failed())
            faults << where + QStringLiteral(" (open), Alt+Down: the bus did not answer in time");
        else if (!line || !ReaderPlace::isLine(line->role) ||
                 line->name.trimmed() != box->currentText().trimmed())
            faults << where +
                          QStringLiteral(" (open), Alt+Down: the list's line \"%1\" is not told (heard: %2)")
                              .arg(box->currentText(), heardWords(opening));
        else if (before.isAt(*line))
            faults << where + QStringLiteral(" (open), Alt+Down: the reader is on the line \"%1\" already, "
                                             "and says nothing as the list opens")
                                  .arg(line->name);
        m_place.follow(opening);
        const QList<int> keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                              Qt::Key_End,  Qt::Key_Home, Qt::Key_PageDown};
        int changes = 0;
        for (int key : keys) {
            const QModelIndex before = view->currentIndex();
            press(key);
            const QList<BusEvents::Heard> heard = m_bus.mark();
            const QModelIndex after = view->currentIndex();
            if (after == before || !after.isValid()) {
                m_place.follow(heard);
                continue;
            }
            ++changes;
            check(heard, box, after.data().toString(), where + QStringLiteral(" (open), ") + keyName(key));
        }
        if (changes == 0)
            faults << where + QStringLiteral(" (open): no key moved the line");
        // Return takes the line and closes the list, the drop-down taking the focus back.
        const QString taken = view->currentIndex().data().toString();
        press(Qt::Key_Return);
        if (!QTest::qWaitFor([view] { return !view->isVisible(); }, kWaitLimit)) {
            faults << where + QStringLiteral(" (open): the list stays open");
            box->hidePopup();
            m_place.follow(m_bus.mark());
            return;
        }
        const QList<BusEvents::Heard> heard = m_bus.mark();
        if (box->currentText() != taken)
            faults << where + QStringLiteral(" (open), Return: the choice is \"%1\", not the line \"%2\"")
                                  .arg(box->currentText(), taken);
        else
            check(heard, box, taken, where + QStringLiteral(" (open), Return"));
    }

    // The drop-down has the keyboard, its window active. On a busy machine a window the walk
    // showed a moment before may come to the front late and take the keyboard with it: the
    // drop-down's window is brought up again, and what that tells is not counted.
    bool ready(QComboBox *box, const QString &where) {
        if (box->hasFocus() && QApplication::activeWindow() == box->window())
            return true;
        const QPointer<QComboBox> still(box);
        if (bringUp(QPointer<QWidget>(box->window())) && still) {
            box->setFocus(Qt::TabFocusReason);
            if (QTest::qWaitFor([&still] { return !still || still->hasFocus(); }, kWaitLimit) && still) {
                m_bus.mark();
                m_place = ReaderPlace();
                m_place.object = box;
                return true;
            }
        }
        faults << where + QStringLiteral(": the keyboard does not come back to it (%1)").arg(focusNow());
        return false;
    }

    int judge(QComboBox *box, const QList<int> &keys, const QString &where, const QString &state) {
        int changes = 0;
        for (int key : keys) {
            if (!ready(box, where))
                break;
            const int before = box->currentIndex();
            if (!press(key))
                faults << QStringLiteral("%1 (%2), %3: the key never arrived (%4)")
                              .arg(where, state, keyName(key), focusNow());
            const QList<BusEvents::Heard> heard = m_bus.mark();
            if (box->currentIndex() == before || box->currentIndex() < 0) {
                m_place.follow(heard);
                continue;
            }
            ++changes;
            check(heard, box, box->currentText(),
                  QStringLiteral("%1 (%2), %3").arg(where, state, keyName(key)));
        }
        return changes;
    }

    static QString heardWords(const QList<BusEvents::Heard> &heard) {
        QStringList got;
        for (const BusEvents::Heard &h : heard)
            got << QStringLiteral("%1 %2 \"%3\" \"%4\"").arg(h.kind).arg(h.detail1).arg(h.name, h.data);
        return got.join(u'|');
    }

    // The new choice must reach a reader once, in one of the ways a reader says it: the object
    // taking the focus where the reader is not (the list's line named by it, or the drop-down
    // itself, said with its choice), the drop-down's edit given its text, or a notice of it.
    void check(const QList<BusEvents::Heard> &heard, QComboBox *box, const QString &choice,
               const QString &where) {
        if (m_bus.failed()) {
            faults << where + QStringLiteral(": the bus did not answer in time");
            return;
        }
        const QString said = choice.trimmed();
        QStringList ways;
        if (const BusEvents::Heard *focus = ReaderPlace::lastFocus(heard); focus && !m_place.isAt(*focus)) {
            if (ReaderPlace::isLine(focus->role) && focus->name.trimmed() == said)
                ways << QStringLiteral("the line taking the focus");
            else if (ReaderPlace::controlOf(focus->object) == box && box->currentText().trimmed() == said)
                ways << QStringLiteral("the drop-down taking the focus");
        }
        for (const BusEvents::Heard &h : heard) {
            if (h.kind == u"object:text-changed:insert" && h.object && box->lineEdit() == h.object &&
                h.data.trimmed() == said)
                ways << QStringLiteral("its edit's new text");
            if (h.kind == u"object:state-changed:showing" && h.detail1 == 1 &&
                h.role == QAccessible::Notification && h.name.trimmed() == said)
                ways << QStringLiteral("a notice");
        }
        m_place.follow(heard);
        if (ways.size() == 1)
            return;
        if (ways.isEmpty())
            faults
                << QStringLiteral("%1: \"%2\" is not told (heard: %3)").arg(where, choice, heardWords(heard));
        else
            faults << QStringLiteral("%1: \"%2\" is told %3 times: %4 (heard: %5)")
                          .arg(where, choice)
                          .arg(ways.size())
                          .arg(ways.join(QStringLiteral(", ")), heardWords(heard));
    }

    BusEvents &m_bus;
    QString m_group;
    QSet<QString> m_met;
    ReaderPlace m_place;
};

// The print preview, which the walk's print prompts never open: its zoom.
void tryPreview(DropDownWalk &walk) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    PreviewWindow preview(
        &printer,
        [](QPrinter *to) {
            QPainter painter(to);
            for (int page = 1; page <= 3; ++page) {
                painter.drawText(100, 100, QStringLiteral("Pagina %1").arg(page));
                if (page < 3)
                    to->newPage();
            }
        },
        [](int page) { return QStringList{QStringLiteral("Pagina %1").arg(page + 1)}; },
        [](QWidget *, QPrinter *) { return false; });
    walk.tryAll(&preview, QStringLiteral("PreviewWindow"));
}

} // namespace

void TestDropDownChoices::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 30000);
    ScreenReader::install();
}

void TestDropDownChoices::contractsAToC() {
    tryGroup(QStringLiteral("contractsAToC"));
}

void TestDropDownChoices::contractsDToZ() {
    tryGroup(QStringLiteral("contractsDToZ"));
}

void TestDropDownChoices::lettersAToI() {
    tryGroup(QStringLiteral("lettersAToI"));
}

void TestDropDownChoices::lettersJToZ() {
    tryGroup(QStringLiteral("lettersJToZ"));
}

void TestDropDownChoices::otherWindows() {
    tryGroup(QStringLiteral("otherWindows"));
}

void TestDropDownChoices::tryGroup(const QString &group) {
    BusEvents bus;
    QString why;
    QVERIFY2(bus.listen(&why), qPrintable(why));
    TestContext t;
    DropDownWalk walk(t, bus, group);
    walk.walkProgram();
    if (groupOf(QStringLiteral("PreviewWindow")) == group)
        tryPreview(walk);
    // The listed drop-downs of the group's windows; a group of none tries nothing.
    QStringList listed;
    for (const QString &where : kDropDowns) {
        if (groupOf(where.section(QStringLiteral(": "), 0, 0)) == group)
            listed << where;
    }
    QVERIFY2(!listed.isEmpty(), qPrintable(QStringLiteral("no drop-down listed in the group ") + group));
    QStringList tried = walk.tried;
    listed.sort();
    tried.sort();
    if (listed != tried) {
        QStringList lines;
        for (const QString &where : std::as_const(tried))
            lines << QStringLiteral("    \"%1\",").arg(where);
        qWarning().noquote() << "The drop-downs tried:\n" + lines.join(u'\n');
    }
    // Two drop-downs of one window that a reader calls alike ("Prov." of two addresses).
    for (auto window = walk.named.cbegin(); window != walk.named.cend(); ++window) {
        for (auto name = window->cbegin(); name != window->cend(); ++name) {
            if (name->size() > 1)
                walk.faults << QStringLiteral("%1: %2 are all named \"%3\"")
                                   .arg(window.key(), name->join(QStringLiteral(", ")), name.key());
        }
    }
    // Every fault, one a line: a test's own message is cut short.
    for (const QString &fault : std::as_const(walk.faults))
        qWarning().noquote() << fault;
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, above").arg(walk.faults.size())));
    QCOMPARE(tried, listed);
}

QTEST_MAIN(TestDropDownChoices)
#include "tst_dropdownchoices.moc"
