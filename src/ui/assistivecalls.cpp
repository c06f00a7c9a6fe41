#include "ui/assistivecalls.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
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

// The insertions on their way whose length was past the end of their text: few, and the
// oldest go if the bridge drops some before they reach a field.
struct Insertion {
    QString text;
    qsizetype length = 0;
};

QList<Insertion> &insertions() {
    static QList<Insertion> list;
    return list;
}

void seen(const QDBusMessage &call) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (call.interface() == u"org.a11y.atspi.EditableText" && call.member() == u"InsertText") {
        const QVariantList arguments = call.arguments();
        if (arguments.size() != 3)
            return;
        const QString text = arguments.at(1).toString();
        const qsizetype length = arguments.at(2).toInt();
        if (length <= text.size())
            return;
        QList<Insertion> &list = insertions();
        if (list.size() >= 8)
            list.removeFirst();
        list.append({text, length});
    } else if (call.interface() == u"org.a11y.atspi.Text" && call.member() == u"GetBoundedRanges") {
        QDBusConnection(kBridge).send(call.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
            QStringLiteral("Gli intervalli di testo in un riquadro non sono disponibili.")));
    }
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

QString given(const QString &text) {
    QList<Insertion> &list = insertions();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (text.size() == list[i].length && text.startsWith(list[i].text))
            return list.takeAt(i).text;
    }
    return text;
}

} // namespace AssistiveCalls
