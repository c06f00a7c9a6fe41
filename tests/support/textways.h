#pragma once

#include "ui/fieldrule.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

// Every way text reaches a field: the keys, the three pastes, a drop, an input method's
// commit and an assistive tool's set, insert and replace (the assistive ones through the
// field's accessible interface, as the platform's bridge calls them).
namespace TextWays {

// Puts `text` into `edit` by `way`, as a user or an assistive tool would.
inline void put(QLineEdit *edit, const QString &way, const QString &text) {
    QWidget *keys = FieldRule::keysOf(edit);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit);
    if (way == u"keys") {
        // As a keyboard gives them: a tab and a line break are the keys that make them.
        for (const QChar c : text) {
            const Qt::Key key = c == u'\t'   ? Qt::Key_Tab
                                : c == u'\n' ? Qt::Key_Return
                                             : Qt::Key(c.toUpper().unicode());
            const QString typed = c == u'\t' || c == u'\n' ? QString() : QString(c);
            QTest::sendKeyEvent(QTest::Press, keys, key, typed, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, keys, key, typed, Qt::NoModifier);
        }
    } else if (way == u"Ctrl+V") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"menu") {
        // Where the pointer asks for it: the edit, or the drop-down it belongs to.
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &asked);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                paste = action;
        }
        if (!paste) {
            menu->close();
            QVERIFY2(edit->isReadOnly(), "no paste in the menu"); // a read-only field offers none
            return;
        }
        paste->trigger();
        menu->close();
    } else if (way == u"drop") {
        QMimeData dragged;
        dragged.setText(text);
        // Dragged in first: a drop goes where the drag was taken.
        QDragEnterEvent entered(QPoint(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &entered);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    } else if (way == u"input method") {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(keys, &composed);
    } else if (way == u"assistive set text") {
        field->setText(QAccessible::Value, text);
    } else if (way == u"assistive insert text") {
        field->editableTextInterface()->insertText(int(edit->text().size()), text);
    } else if (way == u"assistive replace text") {
        field->editableTextInterface()->replaceText(0, int(edit->text().size()), text);
    } else {
        QFAIL(qPrintable(way));
    }
}

inline const QStringList &all() {
    static const QStringList ways = {
        QStringLiteral("keys"),
        QStringLiteral("Ctrl+V"),
        QStringLiteral("Shift+Insert"),
        QStringLiteral("menu"),
        QStringLiteral("drop"),
        QStringLiteral("input method"),
        QStringLiteral("assistive set text"),
        QStringLiteral("assistive insert text"),
        QStringLiteral("assistive replace text"),
    };
    return ways;
}

} // namespace TextWays
