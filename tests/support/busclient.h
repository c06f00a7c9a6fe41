#pragma once

#include "support/waitlimit.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

// A connection named `name` to the accessibility bus, whose address the session bus gives.
// Not connected, with the reason in `why`, when either fails.
inline QDBusConnection connectToAccessibilityBus(const QString &name, QString *why) {
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    if (!address.isValid()) {
        *why = address.error().message();
        return QDBusConnection(name);
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), name);
    if (!bus.isConnected())
        *why = QStringLiteral("no connection to the accessibility bus");
    return bus;
}

// A second connection to the accessibility bus, as another program's (an assistive tool's):
// its calls reach the test program's objects through the platform's bridge, and the program
// answers them from its own event loop, which the test keeps turning while it waits. Needs a
// screen with that bus (accessibility_bus.py) and the bridge joined to it.
class BusClient {
public:
    ~BusClient() { QDBusConnection::disconnectFromBus(kName); }

    // Joins the bus and finds the program's own connection on it: the one of this process
    // that is not the tool's (the registry may list other programs of the same session).
    // False, with the reason in `why`, when either fails.
    bool join(QString *why) {
        if (!connectToAccessibilityBus(kName, why).isConnected())
            return false;
        if (!QTest::qWaitFor([this] { return findProgram(); }, kWaitLimit)) {
            *why = QStringLiteral("the program is not on the accessibility bus");
            return false;
        }
        return true;
    }

    // Where the bridge puts an object.
    static QString path(QAccessibleInterface *object) {
        return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(object));
    }

    // The program's answer to `method` of `interface` on the object at `path`: a reply or an
    // error, or an error named "no answer" when none came at all. A program that answers does
    // so at once; the limit is for a machine so busy that the answer is seconds late.
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const {
        QDBusMessage message = QDBusMessage::createMethodCall(m_program, path, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = connection().asyncCall(message, kWaitLimit);
        // Waited for in an event loop of its own, which the answer ends at once (a test wait
        // looks again only every few milliseconds, and a test of a thousand calls slept most
        // of its time).
        QDBusPendingCallWatcher answered(pending);
        QEventLoop wait;
        QObject::connect(&answered, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
        QTimer::singleShot(kWaitLimit + 5000, &wait, &QEventLoop::quit);
        if (!pending.isFinished())
            wait.exec();
        const bool finished = pending.isFinished();
        const QDBusMessage reply = pending.reply();
        // The bus says so itself when the limit passes without an answer.
        if (!finished || reply.errorName() == QDBusError::errorString(QDBusError::NoReply) ||
            reply.errorName() == QDBusError::errorString(QDBusError::Timeout))
            return QDBusMessage::createError(QStringLiteral("no answer"), QStringLiteral("no answer"));
        return reply;
    }

private:
    static inline const QString kName = QStringLiteral("assistive-tool");
    static QDBusConnection connection() { return QDBusConnection(kName); }

    bool findProgram() {
        QDBusMessage list = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        const QDBusReply<QStringList> names = connection().call(list);
        for (const QString &name : names.value()) {
            if (!name.startsWith(u':') || name == connection().baseService())
                continue;
            QDBusMessage pid = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
            pid.setArguments({name});
            const QDBusReply<uint> owner = connection().call(pid);
            if (owner.isValid() && qint64(owner.value()) == QCoreApplication::applicationPid())
                m_program = name;
        }
        return !m_program.isEmpty();
    }

    QString m_program; // the program's name on the bus
};
