#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The objects of the program that hold the focused state, as the platform's bridge hands them
// to an assistive tool: every object reached from the application's own through the children
// each gives (the windows that are not pop-ups, their controls, a drop-down's list and edit, a
// list's lines), each with its state as the bridge reads it. A tool asking "what has the focus"
// takes any of them for the answer: there must be one, the one the keyboard is in.
namespace FocusedObjects {

inline void collect(QAccessibleInterface *at, QList<QAccessibleInterface *> &focused, int depth) {
    if (!at || !at->isValid() || depth > 64)
        return;
    if (at->state().focused)
        focused << at;
    const int count = at->childCount();
    for (int i = 0; i < count; ++i)
        collect(at->child(i), focused, depth + 1);
}

// Every window's, or with `Windows::Shown` only those of the windows on the screen (the rest
// are many, and hold the focus only where something is amiss in them).
enum class Windows { All, Shown };

inline QList<QAccessibleInterface *> all(Windows windows = Windows::All) {
    QList<QAccessibleInterface *> focused;
    QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
    if (program->state().focused)
        focused << program;
    const int count = program->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *window = program->child(i);
        QObject *object = window ? window->object() : nullptr;
        if (windows == Windows::Shown && object && object->isWidgetType() &&
            !static_cast<QWidget *>(object)->isVisible())
            continue;
        collect(window, focused, 1);
    }
    return focused;
}

// The view a line or cell belongs to, or null for anything else.
inline QAbstractItemView *viewOf(QAccessibleInterface *object) {
    QAccessibleTableCellInterface *cell = object->tableCellInterface();
    QAccessibleInterface *table = cell ? cell->table() : nullptr;
    return table ? qobject_cast<QAbstractItemView *>(table->object()) : nullptr;
}

// Whether `object` is where the keyboard is: the widget with the keyboard focus, or the
// current line (cell) of the list (grid) with the keyboard focus.
inline bool isTheKeyboards(QAccessibleInterface *object) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (QAbstractItemView *view = viewOf(object)) {
        if (view != focus || !view->currentIndex().isValid())
            return false;
        const QRect current = view->visualRect(view->currentIndex());
        return object->rect() == QRect(view->viewport()->mapToGlobal(current.topLeft()), current.size());
    }
    // A part the widget itself hands out as the one the keyboard is on (a chart's figure).
    if (!object->object()) {
        QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(focus);
        return widget && widget->focusChild() == object;
    }
    // A drop-down with an edit passes its keys to the edit, which has the caret and holds the
    // focus.
    if (auto *box = qobject_cast<QComboBox *>(focus); box && box->lineEdit())
        return object->object() == box->lineEdit();
    return object->object() == focus;
}

inline QString describe(QAccessibleInterface *object) {
    QString what = QString::fromLatin1(qAccessibleRoleString(object->role()));
    what += QStringLiteral(" \"%1\"").arg(object->text(QAccessible::Name).left(40));
    QObject *o = object->object();
    if (QAbstractItemView *view = viewOf(object))
        o = view;
    if (o) {
        what += QStringLiteral(" (%1%2").arg(QString::fromLatin1(o->metaObject()->className()),
                                             o->objectName().isEmpty() ? QString() : u' ' + o->objectName());
        if (o->isWidgetType()) {
            // A drop-down's list lives in a window of its own, named by its drop-down.
            const QWidget *window = static_cast<QWidget *>(o)->window();
            if (window->windowType() == Qt::Popup && window->parentWidget()) {
                what += QStringLiteral(" of %1").arg(window->parentWidget()->objectName());
                window = window->parentWidget()->window();
            }
            what += QStringLiteral(" in %1").arg(window->objectName().isEmpty()
                                                     ? QString::fromLatin1(window->metaObject()->className())
                                                     : window->objectName());
        }
        what += u')';
    }
    return what;
}

// What is wrong with the focused state now: nothing, or why, naming the objects that hold it.
inline QString fault(Windows windows = Windows::All) {
    const QList<QAccessibleInterface *> focused = all(windows);
    if (focused.size() == 1 && isTheKeyboards(focused.front()))
        return {};
    QStringList held;
    for (QAccessibleInterface *object : focused)
        held << describe(object);
    QWidget *focus = QApplication::focusWidget();
    return QStringLiteral("%1 objects focused (%2), the keyboard in %3")
        .arg(focused.size())
        .arg(held.join(QStringLiteral(", ")),
             focus ? QStringLiteral("%1 %2").arg(QString::fromLatin1(focus->metaObject()->className()),
                                                 focus->objectName())
                   : QStringLiteral("nothing"));
}

} // namespace FocusedObjects
