#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

// Whether a key's release has reached a control: a listening reader has the platform's bridge
// hold every key the user presses, ask the reader whether it takes it, and hand it on to the
// control afterwards, on a later turn of the event loop.
class KeyDelivered : public QObject {
public:
    KeyDelivered(QObject *to, int key) : m_key(key) { to->installEventFilter(this); }
    bool done = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == m_key)
            done = true;
        return false;
    }

private:
    int m_key;
};
