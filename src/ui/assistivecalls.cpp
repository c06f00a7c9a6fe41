#include "ui/assistivecalls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

QT_BEGIN_NAMESPACE
// The toolkit's D-Bus library shows every call a program receives to the hooks added here,
// in the main thread, before the call is handled. It is exported, though no public header
// declares it.
extern Q_DBUS_EXPORT void qDBusAddSpyHook(void (*)(const QDBusMessage &));
QT_END_NAMESPACE

namespace {

// The connection the platform's bridge answers the accessibility bus on.
const QString kBridge = QStringLiteral("a11y");

// Gives the call other arguments before the bridge reads them. The hooks see the very
// message the bridge is handed next, and a message's arguments are shared by its copies
// (setting them does not detach), so the bridge reads these.
void rewrite(const QDBusMessage &call, const QVariantList &arguments) {
    const_cast<QDBusMessage &>(call).setArguments(arguments);
}

// The object a call is made on, as the bridge finds it: by the number at the end of its path.
QAccessibleInterface *target(const QDBusMessage &call) {
    const QString path = call.path();
    bool ok = false;
    const QAccessible::Id id = path.mid(path.lastIndexOf(u'/') + 1).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

void boundInsertion(const QDBusMessage &call) {
    QVariantList arguments = call.arguments();
    if (arguments.size() != 3)
        return;
    const qsizetype sent = arguments.at(1).toString().size();
    const qint64 length = arguments.at(2).toLongLong();
    if (length >= 0 && length <= sent)
        return;
    arguments[2] = int(qBound<qint64>(0, length, sent));
    rewrite(call, arguments);
}

void copyNothingOfASecret(const QDBusMessage &call, bool cut) {
    const QVariantList arguments = call.arguments();
    QAccessibleInterface *field = target(call);
    if (arguments.size() != 2 || !field || !field->state().passwordEdit)
        return;
    if (cut) {
        if (QAccessibleEditableTextInterface *editable = field->editableTextInterface())
            editable->deleteText(arguments.at(0).toInt(), arguments.at(1).toInt());
    }
    rewrite(call, {0, 0});
}

void seen(const QDBusMessage &call) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    AssistiveCalls::arrived(call);
}

} // namespace

namespace AssistiveCalls {

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qDBusAddSpyHook(seen);
}

void arrived(const QDBusMessage &call) {
    if (call.type() != QDBusMessage::MethodCallMessage)
        return;
    if (call.interface() == u"org.a11y.atspi.EditableText") {
        if (call.member() == u"InsertText")
            boundInsertion(call);
        else if (call.member() == u"CopyText" || call.member() == u"CutText")
            copyNothingOfASecret(call, call.member() == u"CutText");
    } else if (call.interface() == u"org.a11y.atspi.Text" && call.member() == u"GetBoundedRanges") {
        QDBusConnection(kBridge).send(call.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
            QStringLiteral("Gli intervalli di testo in un riquadro non sono disponibili.")));
    }
}

} // namespace AssistiveCalls
