#pragma once

#include "support/busclient.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QObject>
#include <QTest>

#include <memory>

// The events of the program as an assistive tool hears them on the accessibility bus: the
// signals the platform's bridge sends once a listener has registered for them, received on
// a second connection as another program's are. Each is noted as it arrives, with the name
// and role of the object it is about, looked up at once (a line's name is its text).
//
// The bus delivers one sender's signals in their order, so a mark sent after some keys
// arrives after every event those keys caused: `mark()` waits for it, however busy the
// machine, and returns the events heard since the mark before.
//
// Needs a screen with that bus (accessibility_bus.py) and the bridge joined to it.
class BusEvents : public QObject {
    Q_OBJECT
public:
    struct Heard {
        QString kind; // "object:state-changed:focused", "object:selection-changed", "focus:"...
        int detail1 = 0;
        QString data; // what the event carries, when it is text
        QString name; // the object's name as the event arrived
        QAccessible::Role role = QAccessible::NoRole;
        QObject *object = nullptr;
    };

    BusEvents() = default;
    ~BusEvents() override { QDBusConnection::disconnectFromBus(kName); }

    // Joins the bus as a listener of every object and focus event, and shows the field whose
    // text marks where the events of one step end. False, with the reason in `why`, on failure.
    bool listen(QString *why) {
        QDBusConnection bus = connectToAccessibilityBus(kName, why);
        if (!bus.isConnected())
            return false;
        for (const char *member : {"StateChanged", "SelectionChanged", "PropertyChange", "TextChanged",
                                   "ActiveDescendantChanged", "TextCaretMoved", "Announcement"}) {
            bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                        QLatin1String(member), this, SLOT(arrived(QDBusMessage)));
        }
        bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Focus"),
                    QStringLiteral("Focus"), this, SLOT(arrived(QDBusMessage)));
        for (const char *kind : {"object:", "focus:"}) {
            QDBusMessage reg = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
            reg.setArguments({QString::fromLatin1(kind), QStringList(), QString()});
            const QDBusMessage answer = bus.call(reg);
            if (answer.type() == QDBusMessage::ErrorMessage) {
                *why = answer.errorMessage();
                return false;
            }
        }
        m_marker = std::make_unique<QLineEdit>();
        m_marker->setAccessibleName(QStringLiteral("Segno"));
        m_marker->setGeometry(0, 0, 120, 24);
        m_marker->show();
        // The bridge learns of the listener through the registry, and tells nothing until then:
        // marks are sent until one is heard.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const QString token = nextMark();
            if (QTest::qWaitFor([this, &token] { return heardMark(token); }, 1000))
                break;
            if (waited.elapsed() > 60000) {
                *why = QStringLiteral("the program's events do not reach the bus");
                return false;
            }
        }
        m_heard.clear();
        return true;
    }

    // Waits (at most a minute, for a busy machine) until everything the program has told so
    // far has been heard, and returns what was heard since the last mark.
    QList<Heard> mark() {
        // What a key left for the event loop (a key handed on to a control later) is done first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QString token = nextMark();
        const bool heard = QTest::qWaitFor([this, &token] { return heardMark(token); }, 60000);
        QList<Heard> since;
        if (!heard) {
            m_failed = true;
            return since;
        }
        since.swap(m_heard);
        // The mark's own events are no step's.
        since.removeIf([this](const Heard &h) { return h.object == m_marker.get(); });
        return since;
    }

    // True once a mark was not heard within its time.
    bool failed() const { return m_failed; }

private slots:
    void arrived(const QDBusMessage &signal) {
        const QVariantList args = signal.arguments();
        if (args.size() < 4)
            return;
        Heard h;
        const QString kind = signal.interface() == u"org.a11y.atspi.Event.Focus" ? QStringLiteral("focus")
                                                                                 : QStringLiteral("object");
        h.kind = kind + u':' + camelToDashes(signal.member());
        const QString detail = args.at(0).toString();
        if (!detail.isEmpty())
            h.kind += u':' + detail;
        h.detail1 = args.at(1).toInt();
        const QVariant data = args.at(3).value<QDBusVariant>().variant();
        if (data.metaType().id() == QMetaType::QString)
            h.data = data.toString();
        bool ok = false;
        const QString path = signal.path();
        const QAccessible::Id id = path.mid(path.lastIndexOf(u'/') + 1).toUInt(&ok);
        if (QAccessibleInterface *object = ok ? QAccessible::accessibleInterface(id) : nullptr;
            object && object->isValid()) {
            h.name = object->text(QAccessible::Name);
            h.role = object->role();
            h.object = object->object();
        }
        m_heard.append(h);
    }

private:
    static inline const QString kName = QStringLiteral("assistive-listener");

    QString nextMark() { return QStringLiteral("segno %1").arg(++m_marks); }

    bool heardMark(const QString &token) {
        if (m_marker->text() != token)
            m_marker->setText(token);
        for (const Heard &h : std::as_const(m_heard)) {
            if (h.object == m_marker.get() && h.data.contains(token))
                return true;
        }
        return false;
    }

    // "StateChanged" is the event "state-changed".
    static QString camelToDashes(const QString &member) {
        QString out;
        for (const QChar c : member) {
            if (c.isUpper() && !out.isEmpty())
                out += u'-';
            out += c.toLower();
        }
        return out;
    }

    std::unique_ptr<QLineEdit> m_marker;
    QList<Heard> m_heard;
    int m_marks = 0;
    bool m_failed = false;
};
