/*
 * Gives buttons shortcut keys from one table and lets the focus walk between a window's fields,
 * toolbars and picture buttons. toolbar() gives the buttons their keys by object name and
 * registers them as a stop of the window's Ring, which is made on the first such call and works
 * out its stops afresh at every F6. forField() ties a button to a field, either at once through a
 * FieldKey that turns F4 into a click, or by a name the Ring resolves later. ButtonAccessible
 * reads the same key back from the button for assistive technology.
 */
#include "ui/keys/toolkeys.h"

#include "ui/fieldbehaviour.h"
#include "ui/reader/accessiblefactory.h"
#include "ui/reader/fieldnews.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace ToolKeys {

namespace {

// Names of dynamic properties. One that was never set reads as an invalid QVariant, which converts
// to false, an empty string or a null pointer, so the code below reads them without asking whether
// they are there.
const char *const kStop = "toolKeysStop";           // a button of a registered toolbar
const char *const kField = "toolKeysField";         // the field a button acts for
const char *const kTwin = "toolKeysTwin";           // the control a picture repeats
const char *const kFieldName = "toolKeysFieldName"; // the name of that field, until it is found
const char *const kAs = "toolKeysAs";               // the table's button whose key a button has

// Also takes a bare key such as Qt::Key_F1, which converts to a combination without modifiers.
QKeySequence keys(QKeyCombination key) {
    return QKeySequence(key);
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Each
// entry has a key of its own, and a new one needs a key not yet used here: when two enabled
// shortcuts of a window share a key, Qt reports the press as ambiguous and activated() is not
// emitted.
const QList<Key> &table() {
    // The desktop's own keys where it has them; the rest chosen among the keys the desktop gives
    // no meaning of its own (a one-line field takes Ctrl+E, Ctrl+U, Ctrl+D and Ctrl+K here, and
    // Ctrl+Home, Ctrl+End, Ctrl+Left and Ctrl+Right everywhere; Ctrl+I is italics).
    static const QList<Key> keys_{
        {QStringLiteral("Nuovo"), keys(Qt::CTRL | Qt::Key_N), {QStringLiteral("cmdNuovo")}},
        {QStringLiteral("Salva"), keys(Qt::CTRL | Qt::Key_S), {QStringLiteral("cmdSalva")}},
        {QStringLiteral("Trova"), keys(Qt::CTRL | Qt::Key_F), {QStringLiteral("cmdTrova")}},
        {QStringLiteral("Stampa"), keys(Qt::CTRL | Qt::Key_P), {QStringLiteral("cmdStampa")}},
        {QStringLiteral("Anteprima di stampa"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         {QStringLiteral("cmdAnteprima")}},
        {QStringLiteral("PDF"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S), {QStringLiteral("cmdPDF")}},
        {QStringLiteral("Esporta"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
         {QStringLiteral("cmdEsporta"), QStringLiteral("cmdExcel")}},
        {QStringLiteral("Importa"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_I), {QStringLiteral("cmdImporta")}},
        {QStringLiteral("Duplica"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_D), {QStringLiteral("cmdDuplica")}},
        {QStringLiteral("Allega"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_L), {QStringLiteral("cmdAllega")}},
        {QStringLiteral("Non saldati"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
         {QStringLiteral("cmdSospese")}},
        {QStringLiteral("Numerazione"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
         {QStringLiteral("cmdNumerazione")}},
        {QStringLiteral("Riepilogo mensile"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
         {QStringLiteral("cmdRiepMensile")}},
        {QStringLiteral("Riepilogo trimestrale"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
         {QStringLiteral("cmdRiepTrimestrale")}},
        {QStringLiteral("Riepilogo annuale"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Y),
         {QStringLiteral("cmdRiepAnnuale")}},
        // The scheduler's lists: appointments to confirm, payments to make, payments made.
        {QStringLiteral("Da confermare"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         {QStringLiteral("cmdDaConfermare")}},
        {QStringLiteral("Da effettuare"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
         {QStringLiteral("cmdDaEffettuare")}},
        {QStringLiteral("Effettuati"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
         {QStringLiteral("cmdEffettuate")}},
        {QStringLiteral("Prima scheda"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp),
         {QStringLiteral("cmdPrimo")}},
        {QStringLiteral("Scheda precedente"),
         keys(Qt::CTRL | Qt::Key_PageUp),
         {QStringLiteral("cmdIndietro")}},
        {QStringLiteral("Scheda successiva"),
         keys(Qt::CTRL | Qt::Key_PageDown),
         {QStringLiteral("cmdAvanti")}},
        {QStringLiteral("Ultima scheda"),
         keys(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown),
         {QStringLiteral("cmdUltimo")}},
        {QStringLiteral("Pagina precedente"),
         keys(Qt::ALT | Qt::Key_PageUp),
         {QStringLiteral("imgIndietro_*")}},
        {QStringLiteral("Pagina successiva"),
         keys(Qt::ALT | Qt::Key_PageDown),
         {QStringLiteral("imgAvanti_*")}},
        {QStringLiteral("Quadro A"), keys(Qt::ALT | Qt::Key_A), {QStringLiteral("cmdQuadroA_Blu")}},
        {QStringLiteral("Quadro B"), keys(Qt::ALT | Qt::Key_B), {QStringLiteral("cmdQuadroB_Blu")}},
        {QStringLiteral("Quadro C"), keys(Qt::ALT | Qt::Key_C), {QStringLiteral("cmdQuadroC_Blu")}},
        {QStringLiteral("Quadro D"), keys(Qt::ALT | Qt::Key_D), {QStringLiteral("cmdQuadroD_Blu")}},
        {QStringLiteral("Quadro E"), keys(Qt::ALT | Qt::Key_E), {QStringLiteral("cmdQuadroE_Blu")}},
        {QStringLiteral("Guida"),
         keys(Qt::Key_F1),
         {QStringLiteral("cmdGuida"), QStringLiteral("imgGuida"), QStringLiteral("icoGuida")}},
        // A window's close button, "Esci" or "Chiudi" (the dialogs, lists and searches).
        {QStringLiteral("Esci"),
         keys(Qt::CTRL | Qt::Key_W),
         {QStringLiteral("cmdEsci"), QStringLiteral("imgEsci"), QStringLiteral("icoEsci"),
          QStringLiteral("btnEsci"), QStringLiteral("btnChiudi")}},
    };
    return keys_;
}

// Goes through the table in order and returns the first match, so the earlier entry wins if a name
// fits two. An empty sequence means no key, and callers test for it with isEmpty().
QKeySequence keyOf(const QString &objectName) {
    for (const Key &k : table()) {
        for (const QString &name : k.names) {
            // With a star at the end the rest is a prefix: "imgIndietro_*" matches
            // "imgIndietro_2". Without one the whole name must match, case included.
            if (name.endsWith(u'*') ? objectName.startsWith(name.chopped(1)) : objectName == name)
                return k.key;
        }
    }
    return {};
}

namespace {

// isVisibleTo() asks whether the button would show if the window did, so the ring can be worked
// out before the window is on screen. The window() test drops the buttons of a dialog parented to
// this window, which findChildren() returns too. Names starting with "qt_" are those of Qt's
// internal parts.
bool pressable(const QAbstractButton *b, const QWidget *window) {
    return b && b->window() == window && b->isVisibleTo(window) && b->isEnabled() &&
           !b->objectName().startsWith(QLatin1String("qt_"));
}

// Reading order: top to bottom, and left to right along a row (buttons whose middles fall
// within the first one's height).
QList<QAbstractButton *> inReadingOrder(QList<QAbstractButton *> buttons, QWidget *window) {
    // Mapped to the window because the buttons may have different parents, whose own coordinates
    // cannot be compared.
    const auto top = [window](QAbstractButton *b) { return b->mapTo(window, QPoint(0, 0)); };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](QAbstractButton *a, QAbstractButton *b) { return top(a).y() < top(b).y(); });
    QList<QAbstractButton *> out;
    qsizetype rowStart = 0;
    // The topmost button not yet placed opens a row, and its height alone decides which ones join.
    // With the first at y 10 and 24 high, the limit is 34: a button at y 14 and 30 high has its
    // middle at 29 and joins, while one at y 30 and 24 high has it at 42 and opens the next row.
    while (rowStart < buttons.size()) {
        const QPoint first = top(buttons[rowStart]);
        const int bottom = first.y() + buttons[rowStart]->height();
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < buttons.size() && top(buttons[rowEnd]).y() + buttons[rowEnd]->height() / 2 < bottom)
            ++rowEnd;
        QList<QAbstractButton *> row = buttons.mid(rowStart, rowEnd - rowStart);
        // The row is still ordered by height here; without this sort a button two pixels higher
        // would come before its left neighbour.
        std::stable_sort(row.begin(), row.end(),
                         [&](QAbstractButton *a, QAbstractButton *b) { return top(a).x() < top(b).x(); });
        out << row;
        rowStart = rowEnd;
    }
    return out;
}

// The F6 ring of one window: its registered toolbars, then the body's other picture buttons.
class Ring : public QObject {
public:
    // The window owns the ring and both shortcuts, so they end with it. The shortcuts keep Qt's
    // default context and answer whichever widget of the window has the focus. The filter on the
    // window is there for its Show event.
    explicit Ring(QWidget *window) : QObject(window), m_window(window) {
        // Ring has no Q_OBJECT, so findChild() in of() cannot tell it from another QObject by
        // type. This name identifies it, and no other direct child of the window may take it.
        setObjectName(QStringLiteral("toolKeysRing"));
        auto *forward = new QShortcut(QKeySequence(Qt::Key_F6), window);
        auto *backward = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
        connect(forward, &QShortcut::activated, this, [this] { step(true); });
        connect(backward, &QShortcut::activated, this, [this] { step(false); });
        window->installEventFilter(this);
    }

    static Ring *of(QWidget *window, bool create) {
        if (!window)
            return nullptr;
        // Direct children only, so that the ring of a dialog further down is not taken for this
        // window's. With create false a window without a ring gives null, and merely asking does
        // not add F6 to it.
        auto *ring = window->findChild<Ring *>(QStringLiteral("toolKeysRing"), Qt::FindDirectChildrenOnly);
        if (!ring && create)
            ring = new Ring(window);
        return ring;
    }

    // QPointer turns null when a button is deleted before the ring, and pressable() then drops it.
    // The kStop mark keeps these buttons out of the body's stop, which would otherwise list a
    // second time those that Tab does not reach.
    void addStop(const QList<QAbstractButton *> &buttons) {
        QList<QPointer<QAbstractButton>> stop;
        for (QAbstractButton *b : buttons) {
            b->setProperty(kStop, true);
            watch(b);
            stop.append(b);
        }
        m_stops.append(stop);
    }

    // Computed from the widgets' present state, so a button hidden, disabled or deleted since the
    // last call drops out, and its toolbar with it once none is left. An index into one result
    // therefore means nothing in a later one.
    QList<QList<QAbstractButton *>> stops() const {
        QList<QList<QAbstractButton *>> out;
        for (const QList<QPointer<QAbstractButton>> &stop : m_stops) {
            QList<QAbstractButton *> shown;
            for (const QPointer<QAbstractButton> &b : stop) {
                if (pressable(b, m_window))
                    shown << b;
            }
            if (!shown.isEmpty())
                out << inReadingOrder(shown, m_window);
        }
        QList<QAbstractButton *> body;
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>()) {
            // The body's stop takes what the keyboard reaches in no other way: not by Tab, not in
            // a toolbar, not by F4 from a field, and not through a twin control. fieldOf()
            // resolves pending names on the way, so a button named for a field is left out even
            // before the window is shown.
            if (pressable(b, m_window) && !(b->focusPolicy() & Qt::TabFocus) &&
                !b->property(kStop).toBool() && !fieldOf(b) && !twinOf(b))
                body << b;
        }
        if (!body.isEmpty())
            out << inReadingOrder(body, m_window);
        return out;
    }

    // The buttons named for a field by name find their fields.
    void findFields() const {
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>()) {
            const QString name = b->property(kFieldName).toString();
            if (name.isEmpty() || b->window() != m_window)
                continue;
            // Cleared before forField() is called, because that asks fieldOf(), which comes back
            // here while a name is pending and would recurse without end. A name thus gets one
            // lookup, whether or not a field is found.
            b->setProperty(kFieldName, QVariant());
            if (QWidget *field = m_window->findChild<QWidget *>(name))
                forField(b, field);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The filter sits on the window and on the watched buttons. The window's events all pass
        // on; of the buttons' events, only the navigation keys below are consumed.
        if (watched == m_window) {
            if (event->type() == QEvent::Show)
                findFields();
            return false;
        }
        // The focus may also arrive by a click or by Tab, and the frame is wanted then as well.
        if (event->type() == QEvent::FocusIn) {
            frame(qobject_cast<QAbstractButton *>(watched));
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key with Ctrl, Shift, Alt or Meta is left to others. The keypad flag is masked out
        // because the keypad's own arrows, Home and End carry it.
        if (!button || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        const QList<QAbstractButton *> stop = stopOf(button);
        if (stop.isEmpty())
            return false;
        const qsizetype at = stop.indexOf(button);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            enter(stop[qMax<qsizetype>(0, at - 1)]);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            // The index is held within the stop, so the arrows halt at the ends and do not wrap:
            // in a stop of four, Right on the last gives min(3, 4) = 3 and the focus stays.
            enter(stop[qMin(stop.size() - 1, at + 1)]);
            return true;
        case Qt::Key_Home:
            enter(stop.first());
            return true;
        case Qt::Key_End:
            enter(stop.last());
            return true;
        case Qt::Key_Escape:
            back();
            return true;
        // Other keys, Space among them, go on to the button, which does its own pressing.
        default:
            return false;
        }
    }

private:
    QList<QAbstractButton *> stopOf(QAbstractButton *button) const {
        for (const QList<QAbstractButton *> &stop : stops()) {
            if (stop.contains(button))
                return stop;
        }
        return {};
    }

    // With two toolbars and a body stop, F6 from a field goes to 0, 1 and 2, and the next target,
    // 3, is past the end and leads back to the field. Shift+F6 starts at 2 and leaves after 0, at
    // -1. A round thus ends in the fields and does not jump from the last stop to the first.
    void step(bool forward) {
        const QList<QList<QAbstractButton *>> all = stops();
        if (all.isEmpty())
            return;
        QWidget *focus = QApplication::focusWidget();
        qsizetype current = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].contains(focus))
                current = i;
        }
        qsizetype target;
        // The origin is set on entering the ring and left alone between stops, so the field is
        // remembered for the whole round. If the focus is nowhere or in another window, the
        // earlier origin stands.
        if (current < 0) {
            if (focus && focus->window() == m_window)
                m_origin = focus;
            target = forward ? 0 : all.size() - 1;
        } else {
            target = forward ? current + 1 : current - 1;
        }
        if (target < 0 || target >= all.size())
            back();
        else
            enter(all[target].first());
    }

    // Toolbar buttons are watched from their registration, body buttons from the first time the
    // ring enters them.
    void watch(QAbstractButton *button) {
        if (!button->property("toolKeysWatched").toBool()) {
            button->setProperty("toolKeysWatched", true);
            button->installEventFilter(this);
        }
    }

    // The yellow frame the fields show around the one with the focus, around a button of the
    // ring that has it; made the first time it is needed, on the button's edge (a toolbar
    // without margins would cut off a frame standing out of it).
    static void frame(QAbstractButton *button) {
        if (!button || button->property("toolKeysFramed").toBool())
            return;
        // Never reset, so a button gets one frame however often enter() and FocusIn ask for it.
        button->setProperty("toolKeysFramed", true);
        auto *frame = new HighlightFrame(button, QStringLiteral("eff") + button->objectName(), 0);
        // On FocusIn the button already counts as focused, so the new frame is shown here. When
        // enter() makes the frame, the focus usually comes afterwards.
        if (button->hasFocus())
            frame->show();
    }

    // The filter and the frame are put in place first, so that both are there when setFocus()
    // sends its FocusIn. setFocus() works whatever the focus policy, which is how a button outside
    // the Tab order can have the focus at all.
    void enter(QAbstractButton *button) {
        watch(button);
        frame(button);
        // Drawn as focused by the keyboard, as Tab would have.
        m_window->setAttribute(Qt::WA_KeyboardFocusChange);
        // ClickablePicture counts this reason as keyboard focus and draws its ring for it; with
        // OtherFocusReason it would not.
        button->setFocus(Qt::ShortcutFocusReason);
    }

    // Back to the field the ring was entered from, its cursor where it was; or, where that
    // has gone, to the first stop of the Tab order.
    void back() {
        if (m_origin && m_origin->isVisibleTo(m_window) && m_origin->isEnabled()) {
            m_origin->setFocus(Qt::OtherFocusReason);
            return;
        }
        QWidget *w = m_window->nextInFocusChain();
        // The focus chain is circular, so meeting the window again means that no widget was fit to
        // take the focus, which then stays where it is.
        while (w && w != m_window) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(m_window) && w->isEnabled() &&
                w->window() == m_window) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
            w = w->nextInFocusChain();
        }
    }

    QWidget *m_window;
    // In order of registration, which is the order F6 visits them. Hidden and disabled buttons
    // stay listed here and are filtered out in stops().
    QList<QList<QPointer<QAbstractButton>>> m_stops;
    // Turns null when the field is deleted, and back() then falls through to the Tab order.
    QPointer<QWidget> m_origin;
};

// F4 in a field presses its picture button; what the button puts in the field is told by
// the button itself, however it is pressed.
class FieldKey : public QObject {
public:
    // Owned by the field, so the filter goes with it. Qt runs the filter installed last first, and
    // this one consumes F4, so of two buttons given to one field the later one answers.
    FieldKey(QAbstractButton *button, QWidget *field) : QObject(field), m_button(button) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // F4 with a modifier passes on, so Alt+F4 keeps the desktop's meaning.
        if (key->key() != Qt::Key_F4 || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // A held F4 clicks once. Its repeats, and an F4 whose button is hidden, disabled or gone,
        // are still consumed below, so the field does not act on them.
        if (m_button && m_button->isVisible() && m_button->isEnabled() && !key->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QPointer<QAbstractButton> m_button;
};

QString stripAmpersands(QString text) {
    // Removing the ampersand moves the next character to place i, and ++i then steps over it:
    // "&Salva" becomes "Salva" and "A && B" becomes "A & B".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&')
            text.remove(i, 1); // "&&" keeps the second
    }
    return text;
}

// A push or tool button as the toolkit presents it, with its key told as a reader reads it.
class ButtonAccessible : public QAccessibleWidget {
public:
    // The widget must be a QAbstractButton, because button() casts to it without a check.
    // installAccessible() registers this class for button types alone.
    explicit ButtonAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}

    // A menu outranks being checkable. A checkable button that is auto-exclusive is told as a
    // radio button, since checking it unchecks its siblings.
    QAccessible::Role role() const override {
        if (menu())
            return isSplit() ? QAccessible::ButtonDropDown : QAccessible::ButtonMenu;
        if (button()->isCheckable())
            return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (button()->isCheckable())
            state.checkable = true;
        if (button()->isChecked())
            state.checked = true;
        if (button()->isDown())
            state.pressed = true;
        // A picture button outside the Tab order still takes the focus from the F6 ring.
        if (button()->hasFocus())
            state.focusable = true;
        if (auto *push = qobject_cast<QPushButton *>(button()); push && push->isDefault())
            state.defaultButton = true;
        if (menu())
            state.hasPopup = true;
        return state;
    }

    // An accessible name wins over the caption. Whatever is still empty at the end is asked of
    // QAccessibleWidget, so a button without a key from here gets the toolkit's answer.
    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Name) {
            str = widget()->accessibleName();
            if (str.isEmpty())
                str = stripAmpersands(button()->text());
        } else if (t == QAccessible::Accelerator && !keyOf(button()).isEmpty()) {
            str = keyOf(button()).toString(QKeySequence::NativeText);
        }
        return str.isEmpty() ? QAccessibleWidget::text(t) : str;
    }

    // Offers one main action, chosen in the order menu, toggle, press, as role() ranks them, and
    // none while the button is disabled.
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            if (menu())
                names << showMenuAction();
            else if (button()->isCheckable())
                names << toggleAction();
            else
                names << pressAction();
        }
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override {
        // Asked again here, as the button may have been disabled since the reader fetched the
        // action names.
        if (!widget()->isEnabled())
            return;
        if (name == pressAction()) {
            button()->animateClick();
        } else if (name == toggleAction()) {
            // toggle() emits toggled but not clicked, so whatever must follow a change made
            // through a reader has to listen to toggled.
            button()->toggle();
        } else if (name == showMenuAction()) {
            if (auto *tool = qobject_cast<QToolButton *>(button()))
                tool->showMenu();
            else if (auto *push = qobject_cast<QPushButton *>(button()))
                push->showMenu();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    // The three names stand for the button's one main action, so they share its binding. Without a
    // key the list is empty, not a list holding an empty string.
    QStringList keyBindingsForAction(const QString &name) const override {
        if (name == pressAction() || name == toggleAction() || name == showMenuAction()) {
            const QString binding = keyBinding(button());
            return binding.isEmpty() ? QStringList() : QStringList{binding};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    QMenu *menu() const {
        if (auto *tool = qobject_cast<QToolButton *>(button()))
            return tool->menu();
        if (auto *push = qobject_cast<QPushButton *>(button()))
            return push->menu();
        return nullptr;
    }
    // MenuButtonPopup gives the menu an arrow of its own, and the rest of the button keeps its
    // separate action.
    bool isSplit() const {
        auto *tool = qobject_cast<QToolButton *>(button());
        return tool && tool->popupMode() == QToolButton::MenuButtonPopup;
    }
};

} // namespace

void giveKey(QAbstractButton *button) {
    giveKey(button, button->objectName());
}

// Falls back to the object name whether or not the table has a key for it, so a result here does
// not prove that the button has a key.
QString keyedAs(const QAbstractButton *button) {
    const QString as = button->property(kAs).toString();
    return as.isEmpty() ? button->objectName() : as;
}

void giveKey(QAbstractButton *button, const QString &as) {
    if (!button)
        return;
    const QKeySequence key = keyOf(as);
    // A name the table lacks changes nothing, so a key given earlier stays. A button that already
    // has this key is left alone too, as a second shortcut would make the key ambiguous.
    if (key.isEmpty() || keyOf(button) == key)
        return;
    if (as != button->objectName())
        button->setProperty(kAs, as);
    giveKey(button, key);
}

void giveKey(QAbstractButton *button, const QKeySequence &key) {
    if (!button || key.isEmpty() || keyOf(button) == key)
        return;
    // A shortcut of the button's own, not the button's shortcut, which a new caption resets.
    // Like the button's, it answers only while the button is on screen and enabled, in its
    // window; pressed as the toolkit presses a button for its key, seen going down.
    auto *shortcut = new QShortcut(key, button);
    // keyOf() finds the shortcut again by this name among the button's direct children.
    shortcut->setObjectName(QStringLiteral("toolKey"));
    // Holding the key down presses the button once.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->animateClick();
    });
}

// The child shortcut is the record of a button's key; nothing else stores it. A null button gives
// an empty sequence.
QKeySequence keyOf(const QAbstractButton *button) {
    const auto *shortcut =
        button ? button->findChild<QShortcut *>(QStringLiteral("toolKey"), Qt::FindDirectChildrenOnly)
               : nullptr;
    return shortcut ? shortcut->key() : QKeySequence();
}

void toolbar(const QList<QAbstractButton *> &buttons) {
    if (buttons.isEmpty())
        return;
    for (QAbstractButton *b : buttons)
        giveKey(b);
    // The ring goes on the window the first button is in at this moment, so the buttons must
    // already be in their final window. One that moves to another window later fails the window
    // test in pressable().
    Ring::of(buttons.first()->window(), true)->addStop(buttons);
}

// Takes the buttons the bar holds now, at any depth. One added later is not part of this stop.
void toolbar(QWidget *bar) {
    toolbar(bar->findChildren<QAbstractButton *>());
}

void forField(QAbstractButton *button, QWidget *field) {
    // A drop-down's F4 opens its list.
    if (!button || !field || qobject_cast<QComboBox *>(field) || fieldOf(button) == field)
        return;
    button->setProperty(kField, QVariant::fromValue<QObject *>(field));
    new FieldKey(button, field);
    // Today's date, an item chosen from a table: a reader is told what the button put there.
    FieldNews::tells(button, field);
    // A tooltip "Calendario" on a button without an accessible name gives the field the
    // description "F4: Calendario". A description the field already has is kept.
    const QString name = button->accessibleName().isEmpty() ? button->toolTip() : button->accessibleName();
    if (field->accessibleDescription().isEmpty() && !name.isEmpty())
        field->setAccessibleDescription(QStringLiteral("F4: ") + name);
}

// Just notes the name. The lookup comes with the window's Show or with the first fieldOf(), and
// both need the window to have a Ring.
void forField(QAbstractButton *button, const QString &field) {
    button->setProperty(kFieldName, field);
}

void repeats(QAbstractButton *picture, QWidget *twin) {
    picture->setProperty(kTwin, QVariant::fromValue<QObject *>(twin));
}

// Does not create a ring, so a window without a registered toolbar gives an empty list.
QList<QList<QAbstractButton *>> ring(QWidget *window) {
    const Ring *r = Ring::of(window, false);
    return r ? r->stops() : QList<QList<QAbstractButton *>>{};
}

QWidget *fieldOf(const QAbstractButton *button) {
    // A name still pending is resolved first, and with it those of the window's other buttons.
    // Without a Ring the name stays pending and the result is whatever field was set directly, or
    // null.
    if (!button->property(kFieldName).toString().isEmpty()) {
        if (const Ring *r = Ring::of(button->window(), false))
            r->findFields();
    }
    return qobject_cast<QWidget *>(button->property(kField).value<QObject *>());
}

QWidget *twinOf(const QAbstractButton *button) {
    return qobject_cast<QWidget *>(button->property(kTwin).value<QObject *>());
}

QString acceleratorOf(const QKeySequence &key) {
    if (key.isEmpty())
        return {};
    // Only the first combination of the sequence is told; the table's keys have just one.
    const QKeyCombination combination = key[0];
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    QString out;
    if (mods & Qt::ShiftModifier)
        out += QStringLiteral("<Shift>");
    if (mods & Qt::ControlModifier)
        out += QStringLiteral("<Control>");
    if (mods & Qt::AltModifier)
        out += QStringLiteral("<Alt>");
    if (mods & Qt::MetaModifier)
        out += QStringLiteral("<Super>");
    const Qt::Key k = combination.key();
    // Letters come out in lower case, Shift being told by its own tag: S is 18 places after A, so
    // Ctrl+S gives "<Control>s".
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return out + QChar(u'a' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return out + QChar(u'0' + (k - Qt::Key_0));
    // The function keys are numbered in a row, so F12 is 11 places after F1 and the added 1 gives
    // "F12".
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35)
        return out + QStringLiteral("F%1").arg(k - Qt::Key_F1 + 1);
    // Qt's portable text for some of these differs from the desktop's key names, such as "PgUp"
    // for "Page_Up" and "+" for "plus", so they are spelled out before the default falls back on
    // it.
    switch (k) {
    case Qt::Key_PageUp:
        return out + QStringLiteral("Page_Up");
    case Qt::Key_PageDown:
        return out + QStringLiteral("Page_Down");
    case Qt::Key_Home:
        return out + QStringLiteral("Home");
    case Qt::Key_End:
        return out + QStringLiteral("End");
    case Qt::Key_Plus:
        return out + QStringLiteral("plus");
    case Qt::Key_Minus:
        return out + QStringLiteral("minus");
    default:
        return out + QKeySequence(k).toString(QKeySequence::PortableText);
    }
}

// The two semicolons leave the mnemonic and the sequence empty: Ctrl+S gives ";;<Control>s".
QString keyBinding(const QAbstractButton *button) {
    const QKeySequence key = keyOf(button);
    return key.isEmpty() ? QString() : QStringLiteral(";;") + acceleratorOf(key);
}

void installAccessible() {
    installAccessibleInterface<QToolButton, ButtonAccessible>();
    installAccessibleInterface<QPushButton, ButtonAccessible>();
    // The program's own picture buttons (the shell's pictures and links).
    installAccessibleInterface<QAbstractButton, ButtonAccessible>();
}

} // namespace ToolKeys
